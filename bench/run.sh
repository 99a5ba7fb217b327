#!/usr/bin/env bash
# Runs every benchmark executable (tessel_bench_*) in the given folder, one after another.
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
for bench in "$folder"/tessel_bench_*; do
    [[ -f "$bench" && -x "$bench" ]] || continue
    found=1
    echo "== $(basename "$bench")"
    "$bench" "$@" || status=1
done

if [[ $found -eq 0 ]]; then
    echo "no tessel_bench_* executable in $folder" >&2
    exit 1
fi
exit $status
