#!/bin/sh
# Stands in for a makebank that fails half way: a partial file and an error.
printf 'half' > "$1"
echo "makebank: disk full" >&2
exit 1
