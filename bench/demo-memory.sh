#!/usr/bin/env bash
# The resident memory of the built client left running on the demo site, as an operator leaves it: a fresh
# application folder, an X server with a window manager, the first administrator registered at the keyboard, then
# nothing but the demo's own alarms, calls and requests. VmRSS is sampled every few seconds; the report gives the
# memory at the start, after the warm-up and at the end, and the growth a minute over the first and the second
# half of what follows the warm-up (least squares), so that a plateau shows as a second half near zero. The same is
# given for the anonymous part (RssAnon): VmRSS also counts the pages of mapped files (the executable, libraries,
# fonts), which the kernel drops and reads again as other programs need memory, by megabytes either way.
#
#   bench/demo-memory.sh [--bin build/release/bin] [--minutes 30] [--warmup 5] [--every 10] [--speed 1]
#                        [--display :41] [--out samples.tsv] [--wrap "heaptrack -o /tmp/demo"]
#   bench/demo-memory.sh --report samples.tsv [--minutes 30] [--warmup 5] [--speed 1]
#
# --speed k runs the demo's schedules k times as fast: every Every= and Ring= of the folder's copy of the demo site
# is divided by k (at least a second); the client and its other timers are untouched. --wrap starts the client under
# another program (heaptrack, valgrind); the memory read is then that of the client's own process. The display is
# used as it is when a server already answers on it; otherwise Xvfb and openbox are started there and ended after,
# which ends every other client on it too: runs side by side share a server started beforehand. --report prints the
# report of samples already taken. The client's output is kept beside the samples (<out>.client.log).
set -euo pipefail
# shellcheck source=bench/desktop.sh
. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

bin=build/release/bin
minutes=30
warmup=5
every=10
speed=1
display=${DISPLAY:-:41}
out=""
wrap=""
report=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --bin) bin=$2; shift 2 ;;
        --minutes) minutes=$2; shift 2 ;;
        --warmup) warmup=$2; shift 2 ;;
        --every) every=$2; shift 2 ;;
        --speed) speed=$2; shift 2 ;;
        --display) display=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --wrap) wrap=$2; shift 2 ;;
        --report) report=$2; shift 2 ;;
        *) echo "usage: $0 [--bin DIR] [--minutes M] [--warmup M] [--every S] [--speed K] [--display :N]" \
                "[--out FILE] [--wrap CMD] | --report FILE" >&2
           exit 2 ;;
    esac
done
# The report of a samples file: least-squares slope (MiB a minute) over [from, to] seconds, the first sample at or
# after a time.
report() {
    awk -F'\t' -v warm=$((warmup * 60)) -v total=$((minutes * 60)) -v speed="$speed" '
    BEGIN { n = 0 }
    NR == 1 { next }
    { t[n] = $1; r[n] = $2 / 1024; c[n] = $3; a[n] = $4 / 1024; anon = anon || $4 != ""; n++ }
    function at(s,   i) { for (i = 0; i < n; i++) if (t[i] >= s) return i; return n - 1 }
    function slope(v, from, to,   i, k, st, sr, stt, str) {
        for (i = 0; i < n; i++) if (t[i] >= from && t[i] <= to) {
            k++; st += t[i]; sr += v[i]; stt += t[i] * t[i]; str += t[i] * v[i]
        }
        if (k < 2 || k * stt == st * st) return 0
        return (k * str - st * sr) / (k * stt - st * st) * 60
    }
    function growth(what, v) {
        printf "%s at start %.1f MiB, after the %d min warm-up %.1f MiB, at the end (%d min) %.1f MiB\n",
               what, v[0], warm / 60, v[w], t[e] / 60, v[e]
        printf "%s growth after the warm-up: first half %.3f MiB/min, second half %.3f MiB/min (%.2f MiB in all over" \
               " its %.1f min) (speed %s)\n", what, slope(v, warm, mid), slope(v, mid, total),
               slope(v, mid, total) * (total - mid) / 60, (total - mid) / 60, speed
    }
    END {
        mid = warm + (total - warm) / 2
        w = at(warm); e = n - 1
        growth("RSS", r)
        if (anon) growth("RssAnon", a)
        printf "processor: %.1f %% of one core over the run\n", (c[e] - c[0]) / (t[e] - t[0] + 1e-9) * 100
        printf "TABLE|Demo site, %d min at speed %s|%.1f / %.1f / %.1f MiB; %.3f then %.3f MiB/min|-|-|second half near 0\n",
               total / 60, speed, r[0], r[w], r[e], slope(r, warm, mid), slope(r, mid, total)
    }' "$1"
}

if [[ -n "$report" ]]; then
    report "$report"
    exit
fi
for tool in xdotool Xvfb openbox xprop perl; do
    command -v "$tool" >/dev/null || { echo "demo-memory: $tool is missing" >&2; exit 1; }
done
[[ -x "$bin/Tessel" ]] || { echo "demo-memory: no client at $bin/Tessel (build the release preset)" >&2; exit 1; }
bin=$(readlink -f "$bin")

folder=$(mktemp -d "${TMPDIR:-/tmp}/tessel-demo-memory-XXXXXX")
[[ -n "$out" ]] || out="$folder.tsv"
server="" manager="" wrapper="" client=""
cleanup() {
    # The client first: a wrapper such as heaptrack's script does not end the program it started.
    for pid in "$client" "$wrapper" "$manager" "$server"; do
        if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$folder"
}
trap cleanup EXIT

# The folder as the client ships: the executable and plug-ins linked, the runtime files copied.
for file in Tessel ModulePlugin.so SimDevicePlugin.so SimQueltPlugin.so; do
    ln "$bin/$file" "$folder/$file" 2>/dev/null || cp "$bin/$file" "$folder/$file"
done
for file in Plugin.xml SimSite.xml client.log4cxx.properties checkport.bat maintain plugins ChannelCapture \
            ChannelPicture; do
    cp -r "$bin/$file" "$folder/$file"
done
mkdir -p "$folder/runtime" "$folder/config" "$folder/tmp"
chmod 700 "$folder/runtime"
if [[ "$speed" != 1 ]]; then
    SPEED=$speed perl -0pi -e \
        's/\b(Every|Ring)="(\d+)"/my $v = int($2 \/ $ENV{SPEED} + 0.5); $v = 1 if $v < 1; "$1=\"$v\""/ge' \
        "$folder/SimSite.xml"
fi

export DISPLAY=$display
if ! xprop -root >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    start_window_manager
fi

# No session bus: the D-Bus library would launch one.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/no-bus"
(
    cd "$folder"
    export XDG_RUNTIME_DIR=$folder/runtime XDG_CONFIG_HOME=$folder/config TMPDIR=$folder/tmp QT_QPA_PLATFORM=xcb
    # shellcheck disable=SC2086
    exec $wrap "$folder/Tessel" >"${out%.tsv}.client.log" 2>&1
) &
wrapper=$!

# The client's own process: the wrapper itself, or its descendant that runs the executable.
find_client() {
    local pid
    if [[ "$(cat "/proc/$wrapper/comm" 2>/dev/null)" == Tessel ]]; then
        echo "$wrapper"
        return
    fi
    for pid in /proc/[0-9]*; do
        pid=${pid#/proc/}
        [[ "$(cat "/proc/$pid/comm" 2>/dev/null)" == Tessel ]] || continue
        local up=$pid
        while [[ -n "$up" && "$up" -gt 1 ]]; do
            [[ "$up" == "$wrapper" ]] && { echo "$pid"; return; }
            up=$(awk '{ print $4 }' "/proc/$up/stat" 2>/dev/null || true)
        done
    done
}

# A visible window of this client with that exact title: other clients may share the display.
wait_window() {
    local title=$1 seconds=$2 id
    for _ in $(seq $((seconds * 5))); do
        id=$(xdotool search --all --onlyvisible --pid "$client" --name "^$title\$" 2>/dev/null | head -n 1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        kill -0 "$wrapper" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

for _ in $(seq 600); do
    client=$(find_client)
    [[ -n "$client" ]] && break
    kill -0 "$wrapper" 2>/dev/null || break
    sleep 0.1
done
[[ -n "$client" ]] || { echo "demo-memory: the client's process is not found" >&2; exit 1; }
id=$(wait_window "Register Administrator" 180) || { echo "demo-memory: no registration window" >&2; exit 1; }
xdotool windowactivate --sync "$id"
for field in admin Demo.Admin-2031x Demo.Admin-2031x; do
    xdotool windowactivate --sync "$id" type --delay 30 "$field"
    xdotool key Tab
done
xdotool key Return
wait_window "Tessel" 180 >/dev/null || { echo "demo-memory: no main window after registration" >&2; exit 1; }
xdotool mousemove 5 5

ticks=$(getconf CLK_TCK)
start=$(date +%s)
end=$((start + minutes * 60))
echo -e "seconds\trss_kib\tcpu_s\tanon_kib" >"$out"
echo "demo-memory: client $client, speed $speed, $minutes min, a sample every $every s into $out"
while :; do
    now=$(date +%s)
    memory=$(awk '/^VmRSS:/ { rss = $2 } /^RssAnon:/ { anon = $2 } END { if (rss != "") print rss, anon }' \
             "/proc/$client/status" 2>/dev/null || true)
    [[ -n "$memory" ]] || { echo "demo-memory: the client ended after $((now - start)) s" >&2; exit 1; }
    read -r rss anon <<<"$memory"
    cpu=$(awk -v t="$ticks" '{ printf "%.1f", ($14 + $15) / t }' "/proc/$client/stat")
    echo -e "$((now - start))\t$rss\t$cpu\t$anon" >>"$out"
    [[ $now -ge $end ]] && break
    sleep "$every"
done

report "$out"
