#!/bin/sh
# Stands in for makebank: writes a bank file at the path given.
printf 'demo bank\n' > "$1"
