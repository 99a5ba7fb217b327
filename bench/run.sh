#!/usr/bin/env bash
# Runs every benchmark executable (tessel_bench_*) in the given folder, one after another, then prints one
# table of their figures: each figure, its raw baseline measured in the same run, the ratio and the goal.
# Further arguments go to each benchmark (for example --benchmark_filter=Insert).
set -euo pipefail

if [[ $# -lt 1 || ! -d "$1" ]]; then
    echo "usage: $0 <bench-folder> [benchmark arguments...]" >&2
    exit 2
fi
folder="$1"
shift

status=0
found=0
rows=$(mktemp)
out=$(mktemp)
trap 'rm -f "$rows" "$out"' EXIT
for bench in "$folder"/tessel_bench_*; do
    [[ -f "$bench" && -x "$bench" ]] || continue
    found=1
    echo "== $(basename "$bench")"
    # Each benchmark ends with its table lines (TABLE|what|figure|baseline|ratio|goal). -a: a stray byte
    # in the output must not turn the file into "binary" and drop its lines.
    code=0
    "$bench" "$@" >"$out" 2>&1 || code=$?
    grep -av 'TABLE|' "$out" || true
    grep -ao 'TABLE|.*' "$out" >>"$rows" || true
    # One that was killed, crashed or failed says so in the table instead of leaving its rows out.
    if [[ $code -ne 0 ]]; then
        status=1
        if [[ $code -gt 128 ]]; then
            why="killed by signal $((code - 128)), figures missing"
        else
            why="exit status $code, figures may be missing"
        fi
        echo "TABLE|$(basename "$bench")|$why|-|-|-" >>"$rows"
    fi
done

if [[ $found -eq 0 ]]; then
    echo "no tessel_bench_* executable in $folder" >&2
    exit 1
fi

echo
echo "== Figures ($(uname -n), $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'))"
awk -F'|' '
    BEGIN { n = 0; w[1] = 9; w[2] = 6; w[3] = 8; w[4] = 5; w[5] = 4 }
    $1 == "TABLE" {
        n++
        for (i = 2; i <= 6; i++) { cell[n, i - 1] = $i; if (length($i) > w[i - 1]) w[i - 1] = length($i) }
    }
    END {
        split("Benchmark|Figure|Baseline|Ratio|Goal", head, "|")
        line = ""
        for (i = 1; i <= 5; i++) line = line sprintf("%-*s  ", w[i], head[i])
        print line
        line = ""
        for (i = 1; i <= 5; i++) { dash = sprintf("%*s", w[i], ""); gsub(/ /, "-", dash); line = line dash "  " }
        print line
        for (r = 1; r <= n; r++) {
            line = ""
            for (i = 1; i <= 5; i++) line = line sprintf("%-*s  ", w[i], cell[r, i])
            print line
        }
    }' "$rows"
exit $status
