#!/bin/sh
# Builds the demo bank the way a maintainer builds any bank, with the tools of
# a build folder: makebank writes the questions in the open text format and
# draws their pictures, drvbank import builds the bank and stores the pictures
# through the picture import's own routine, and drvbank check must find the
# bank sound before it takes its place.
#
# usage: demobank.sh BUILD_DIR OUTPUT.db
set -eu
build=$1
output=$2
work=$(mktemp -d "$(dirname "$output")/.demobank.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/tools/makebank/makebank" --rows "$work/rows.csv" --pictures "$work/pictures" >/dev/null
"$build/tools/drvbank/drvbank" import "$work/rows.csv" --pictures "$work/pictures" \
    -o "$work/drv2013.db" >/dev/null
"$build/tools/drvbank/drvbank" check "$work/drv2013.db" >/dev/null
mv "$work/drv2013.db" "$output"
echo "$output: demo bank written"
