#!/bin/sh
# The peak memory (maximum resident set size) of drvbank import on large
# files: a CSV of ROWS questions (about 100 bytes each), the same with every
# row refused, and the same questions as JSON. Not part of `make test`; run
# by `make bench-import` (ROWS=1000000 unless given).
#   bench/importmemory.sh DRVBANK [ROWS]
set -eu
drvbank=$1
rows=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v rows="$rows" 'BEGIN {
    print "id,chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,picture"
    for (i = 1; i <= rows; i++)
        printf "%d,%d,choice,机动车在道路上行驶时第%d题应当怎样做？,左侧通行,右侧通行,中间通行,自由选择,B,3,\n", i, i % 4 + 1, i
}' >"$work/questions.csv"
# Every row refused: an answer that is no letter.
sed '2,$ s/,B,3,$/,Z,3,/' "$work/questions.csv" >"$work/refused.csv"
awk -v rows="$rows" 'BEGIN {
    print "["
    for (i = 1; i <= rows; i++)
        printf "  {\"id\": %d, \"chapter\": %d, \"kind\": \"choice\", \"question\": \"机动车在道路上行驶时第%d题应当怎样做？\", \"options\": [\"左侧通行\", \"右侧通行\", \"中间通行\", \"自由选择\"], \"answer\": \"B\", \"frequency\": 3, \"picture\": \"\"}%s\n", i, i % 4 + 1, i, (i < rows ? "," : "")
    print "]"
}' >"$work/questions.json"

printf '%-28s %10s %12s %8s\n' "import of $rows rows" "file MB" "peak MB" "seconds"
for file in questions.csv refused.csv questions.json; do
    size=$(($(stat -c %s "$work/$file") / 1048576))
    /usr/bin/time -f '%M %e' -o "$work/time" "$drvbank" import "$work/$file" -o "$work/out.db" \
        >/dev/null 2>"$work/err" || true
    read -r kb seconds <<EOT
$(tail -n 1 "$work/time")
EOT
    printf '%-28s %10s %12s %8s\n' "$file" "$size" "$((kb / 1024))" "$seconds"
    rm -f "$work/out.db"
done
