#!/bin/sh
# Builds a demo bank the way a maintainer builds any bank, with the tools of
# a build folder: makebank writes the questions in the open text format, draws
# their pictures and writes the bank's tb_info rows, drvbank import builds the
# bank and stores the pictures through the picture import's own routine, and
# drvbank check must find the bank sound before it takes its place. Without
# SUBJECT, subject one's bank; with 4, subject four's.
#
# usage: demobank.sh BUILD_DIR OUTPUT.db [SUBJECT]
set -eu
build=$1
output=$2
subject=${3:-1}
work=$(mktemp -d "$(dirname "$output")/.demobank.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/tools/makebank/makebank" --subject "$subject" --rows "$work/rows.csv" \
    --pictures "$work/pictures" --info "$work/info.csv" >/dev/null
"$build/tools/drvbank/drvbank" import "$work/rows.csv" --pictures "$work/pictures" \
    --info "$work/info.csv" -o "$work/bank.db" >/dev/null
"$build/tools/drvbank/drvbank" check "$work/bank.db" >/dev/null
mv "$work/bank.db" "$output"
echo "$output: demo bank written"
