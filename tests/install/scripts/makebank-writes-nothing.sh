#!/bin/sh
# Stands in for a makebank that reports success but writes no file.
exit 0
