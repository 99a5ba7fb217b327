#!/usr/bin/env bash
# The start-up benchmark's report over fixed figures (no client, no X server): medians, ranges, the ratio to the
# client without the module plug-in, a run above twice the median marked, a figure without runs shown as failed,
# and each step's end and own share.
set -euo pipefail
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/startup-report-XXXXXX")
trap 'rm -rf "$work"' EXIT
tab=$'\t'
{
    for v in 2.0 2.1 2.2 2.3 5.0; do echo "login${tab}modules${tab}return_to_main${tab}$v"; done
    for v in 1.4 1.0 1.2 1.1 1.3; do echo "login${tab}nomodules${tab}return_to_main${tab}$v"; done
    for v in 190.5 187.5; do echo "login${tab}modules${tab}rss_mib${tab}$v"; done
} >"$work/results.tsv"
{
    echo "login${tab}modules${tab}1:login or registration${tab}0.010"
    echo "login${tab}modules${tab}2:splash pause 1, base loops${tab}0.510"
    echo "login${tab}modules${tab}1:login or registration${tab}0.020"
    echo "login${tab}modules${tab}2:splash pause 1, base loops${tab}0.530"
} >"$work/steps.tsv"
out=$(bash "$script" --report "$work")
fail=0
expect() {
    if ! grep -qF -- "$1" <<<"$out"; then
        echo "missing: $1" >&2
        fail=1
    fi
}
expect "TABLE|Start-up: Return to the main window painted and idle|2.20 s (5 runs, 2.00 to 5.00), a run above twice the median|1.20 s (5 runs, 1.00 to 1.40) without the module plug-in|1.83|"
expect "TABLE|Start-up: resident memory 20 s after the main window|189.00 MiB (2 runs, 187.50 to 190.50)|failed: no run without the module plug-in|-|<= 190 MiB"
expect "TABLE|Start-up: registration, Return to the main window idle|failed: no run|failed: no run without the module plug-in|-|"
expect "splash pause 1, base loops                    0.520, 0.505"
if [[ $fail -ne 0 ]]; then
    echo "$out" >&2
    exit 1
fi
echo "the report holds every expected line"
