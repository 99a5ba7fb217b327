#!/usr/bin/env bash
# The start-up of the built client on the demo site, as an operator meets it: an X server with a window manager,
# the client started in an application folder, the password typed at the keyboard. Each run starts a client of
# its own and reads the client's start-up probe (TESSEL_STARTUP_PROBE: the first paint of each window and every
# stretch in which the GUI thread answered no event for more than 50 ms). Per run it reports
#   login     a used folder: process start to the Login window painted; Return in the password field to the main
#             window painted and idle (the end of the last stretch of more than 50 ms before a second without
#             any); the resident memory (VmRSS) 20 s after the main window was painted;
#   register  a fresh folder: Return in the registration window to the main window painted and idle;
#   auto      a used folder with automatic login on: process start to the main window painted and idle;
# each once with the folder's Plugin.xml as it ships and once without the module plug-in's entry, the two taking
# turns, so that the modules' share is a ratio measured in the same run. The table rows give the medians and the
# range of the runs.
#
#   bench/startup.sh [--bin build/release/bin] [--runs 5] [--display :N] [--keep DIR]
#   bench/startup.sh --report DIR
#
# The display is used as it is when a server already answers on it; without --display a server of its own is
# started on a free display (Xvfb -displayfd) with openbox, and both are ended after. --keep leaves each run's
# folder, probe and client output under DIR, and the figures (results.tsv, steps.tsv), which --report reports
# again.
set -euo pipefail
# shellcheck source=bench/desktop.sh
. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

bin=build/release/bin
runs=${TESSEL_BENCH_STARTUP_RUNS:-5}
display=""
keep=""
report=""
rss_after=20
while [[ $# -gt 0 ]]; do
    case "$1" in
        --bin) bin=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --display) display=$2; shift 2 ;;
        --keep) keep=$2; shift 2 ;;
        --report) report=$2; shift 2 ;;
        *) echo "usage: $0 [--bin DIR] [--runs N] [--display :N] [--keep DIR] | --report DIR" >&2; exit 2 ;;
    esac
done
# The report of a run's figures: every run, where the time goes, and the table rows. A run kept with --keep can be
# reported again with --report DIR.
summarize() {
    local results=$1 steps=$2
    echo
    echo "startup: every run (seconds; MiB)"
    sort -k1,1 -k3,3 -k2,2 -s "$results" | awk -F'\t' '
        { key = $1 " " $3 " " $2; v[key] = v[key] " " $4 }
        END { for (k in v) print k ":" v[k] }' | sort

    # Where the time goes: per start-up and variant, the median time at which each step ended and the median of each
    # step's own share (its end less the previous step's end, run by run).
    echo
    echo "startup: where the time goes (medians over the runs; seconds after Return, after the process start for auto)"
    sort -t $'\t' -k1,1 -k3,3n -s "$steps" | awk -F'\t' '
        function median(list, n,   a, i, j, t) {
            for (i = 1; i <= n; i++) a[i] = list[i]
            for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        {
            kind = $1; variant = $2; step = $3
            if (!(kind in kinds)) { kinds[kind] = 1; kindorder[++nk] = kind }
            if (!((kind, step) in steps)) { steps[kind, step] = 1; stepof[kind, ++ns[kind]] = step }
            k = kind SUBSEP step SUBSEP variant
            at[k, ++n[k]] = $4
            run[kind, variant]++
        }
        END {
            for (a = 1; a <= nk; a++) {
                kind = kindorder[a]
                printf "  %s%-40s  %-22s  %-22s\n", kind, "", "modules: at, own", "without: at, own"
                for (v = 1; v <= 2; v++) prev[v] = ""
                for (b = 1; b <= ns[kind]; b++) {
                    step = stepof[kind, b]
                    line = sprintf("    %-44s", substr(step, index(step, ":") + 1))
                    for (v = 1; v <= 2; v++) {
                        variant = v == 1 ? "modules" : "nomodules"
                        k = kind SUBSEP step SUBSEP variant
                        if (!(k in n)) { line = line sprintf("  %-22s", "-"); continue }
                        for (i = 1; i <= n[k]; i++) list[i] = at[k, i]
                        m = median(list, n[k])
                        own = ""
                        if (prev[v] != "" && n[prev[v]] == n[k]) {
                            for (i = 1; i <= n[k]; i++) list[i] = at[k, i] - at[prev[v], i]
                            own = sprintf("%.3f", median(list, n[k]))
                        }
                        line = line sprintf("  %-22s", sprintf("%.3f, %s", m, own == "" ? "-" : own))
                        prev[v] = k
                    }
                    print line
                }
            }
        }'

    # Median, range and the worst run against twice the median, per figure and variant; then the table rows.
    awk -F'\t' '
        function median(list, n,   a, i, j, t) {
            for (i = 1; i <= n; i++) a[i] = list[i]
            for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
            lo = a[1]; hi = a[n]
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        { k = $1 "|" $3 "|" $2; n[k]++; val[k, n[k]] = $4 }
        function cell(kind, figure, variant, unit,   k, i, list, m) {
            k = kind "|" figure "|" variant
            if (!(k in n)) { med[variant] = ""; return "failed: no run" }
            for (i = 1; i <= n[k]; i++) list[i] = val[k, i]
            m = median(list, n[k])
            med[variant] = m; worst[variant] = hi
            return sprintf("%.2f %s (%s runs, %.2f to %.2f)", m, unit, n[k], lo, hi)
        }
        function row(what, kind, figure, unit, goal,   a, b, ratio) {
            a = cell(kind, figure, "modules", unit)
            b = cell(kind, figure, "nomodules", unit)
            ratio = (med["modules"] != "" && med["nomodules"] > 0) ? sprintf("%.2f", med["modules"] / med["nomodules"]) : "-"
            if (med["modules"] != "" && unit == "s" && worst["modules"] > 2 * med["modules"]) a = a ", a run above twice the median"
            printf "TABLE|%s|%s|%s without the module plug-in|%s|%s\n", what, a, b, ratio, goal
        }
        END {
            row("Start-up: process start to the Login window", "login", "start_to_login", "s", "-")
            row("Start-up: Return to the main window painted", "login", "return_to_paint", "s", "-")
            row("Start-up: Return to the main window painted and idle", "login", "return_to_main", "s", "<= 2.7 s, no run above twice the median")
            row("Start-up: registration, Return to the main window idle", "register", "return_to_main", "s", "<= 3.0 s, no run above twice the median")
            row("Start-up: automatic login, process start to the main window idle", "auto", "start_to_main", "s", "<= 3.0 s, no run above twice the median")
            row("Start-up: resident memory 20 s after the main window", "login", "rss_mib", "MiB", "<= 190 MiB")
        }' "$results"
}

if [[ -n "$report" ]]; then
    summarize "$report/results.tsv" "$report/steps.tsv"
    exit
fi
for tool in xdotool Xvfb openbox xprop sqlite3 awk; do
    command -v "$tool" >/dev/null || { echo "startup: $tool is missing" >&2; exit 1; }
done
[[ -x "$bin/Tessel" ]] || { echo "startup: no client at $bin/Tessel (build the release preset)" >&2; exit 1; }
bin=$(readlink -f "$bin")

work=$(mktemp -d "${TMPDIR:-/tmp}/tessel-startup-XXXXXX")
server="" manager="" client=""
stop_client() {
    if [[ -n "$client" ]] && kill -0 "$client" 2>/dev/null; then
        kill "$client" 2>/dev/null || true
        wait "$client" 2>/dev/null || true
    fi
    client=""
}
cleanup() {
    stop_client
    for pid in "$manager" "$server"; do
        if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    if [[ -n "$keep" ]]; then
        mkdir -p "$keep" && cp -r "$work"/. "$keep"/
    fi
    rm -rf "$work"
}
trap cleanup EXIT

if [[ -n "$display" ]] && DISPLAY=$display xprop -root >/dev/null 2>&1; then
    export DISPLAY=$display
else
    if [[ -n "$display" ]]; then
        Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
        server=$!
    else
        Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
        server=$!
        for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
        display=:$(head -n 1 "$work/display")
    fi
    export DISPLAY=$display
    start_window_manager
fi
# No session bus: the D-Bus library would launch one.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

now_us() { date +%s%6N; }

# A folder as the client ships: the executable and plug-ins linked, the runtime files copied. "nomodules" leaves
# the module plug-in's entry out of Plugin.xml. What a client started in the build's own folder wrote there (its
# databases, settings, restore file and log) is left out, so that a fresh folder is fresh.
new_folder() {
    local folder=$1 variant=$2 file
    mkdir -p "$folder"
    for file in "$bin"/*; do
        case "${file##*/}" in
            ClientRestore.xml | DESetup.xml | EncodeDevice | Entity | File | IdentifyStore.dat | Local | QueltDevice | \
            Setup.xml | System | WidgetLayout | config | log | runtime | tmp) continue ;;
        esac
        case "$file" in
            */Tessel | *.so) ln "$file" "$folder/" 2>/dev/null || cp "$file" "$folder/" ;;
            *) cp -r "$file" "$folder/" ;;
        esac
    done
    if [[ "$variant" == nomodules ]]; then
        grep -v 'ModulePlugin' "$bin/Plugin.xml" >"$folder/Plugin.xml"
    fi
}

# A used folder's copy for one run: what the client may write there stays in the run's own copy.
copy_folder() {
    rm -rf "$2"
    cp -a "$1" "$2"
    rm -rf "$2/runtime" "$2/tmp" "$2/probe" "$2/client.out"
}

start_client() {
    local folder=$1
    mkdir -p "$folder/runtime" "$folder/config" "$folder/tmp"
    chmod 700 "$folder/runtime"
    started=$(now_us)
    (
        cd "$folder"
        export XDG_RUNTIME_DIR=$folder/runtime XDG_CONFIG_HOME=$folder/config TMPDIR=$folder/tmp \
               QT_QPA_PLATFORM=xcb TESSEL_STARTUP_PROBE=$folder/probe TZ=UTC
        exec "$folder/Tessel" >"$folder/client.out" 2>&1
    ) &
    client=$!
}

# The probe time of a window's first paint (class name), waiting for it.
wait_paint() {
    local folder=$1 class=$2 seconds=$3 t
    for _ in $(seq $((seconds * 20))); do
        t=$(awk -v c="$class" '$2 == "paint" && $3 ~ ("(^|:)" c "$") { print $1; exit }' "$folder/probe" 2>/dev/null || true)
        [[ -n "$t" ]] && { echo "$t"; return 0; }
        kill -0 "$client" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# A visible window of this client with that exact title.
wait_window() {
    local title=$1 seconds=$2 id
    for _ in $(seq $((seconds * 20))); do
        id=$(xdotool search --all --onlyvisible --pid "$client" --name "^$title\$" 2>/dev/null | head -n 1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        kill -0 "$client" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# The main window painted, then idle: the end of the last stretch held over 50 ms that follows the paint with
# less than a second between stretches. Waits until a quiet second has passed (or 30 s).
wait_idle() {
    local folder=$1 painted=$2 idle
    for _ in $(seq 300); do
        idle=$(awk -v p="$painted" -v now="$(now_us)" '
            $2 == "held" { from[n] = $3; to[n] = $1; n++ }
            END {
                c = p
                for (i = 0; i < n; i++) {
                    if (to[i] <= c) continue
                    if (from[i] - c >= 1000000) break
                    c = to[i]
                }
                if (now - c >= 1000000) print c
            }' "$folder/probe")
        [[ -n "$idle" ]] && { echo "$idle"; return 0; }
        kill -0 "$client" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b - a) / 1e6 }'; }

type_fields() {
    local id=$1
    shift
    local field
    for field in "$@"; do
        xdotool windowactivate --sync "$id" type --delay 20 "$field"
        xdotool key Tab
    done
}

readonly user=admin password=Demo.Admin-2031x
results=$work/results.tsv
: >"$results"
record() { echo -e "$1\t$2\t$3\t$4" >>"$results"; }

# The start-up's own step lines in the client's log (log/client.log, written in UTC): the end of each step after
# the time given (Return, or the process start), then the main window's first paint and idle, as rows
# "kind variant order:step seconds". A used folder's log holds earlier starts too: only lines from then on count.
steps=$work/steps.tsv
: >"$steps"
record_steps() {
    local kind=$1 variant=$2 from=$3 folder=$4 painted=$5 idle=$6
    TZ=UTC awk -v from="$from" -v kind="$kind" -v variant="$variant" -v painted="$painted" -v idle="$idle" '
        BEGIN {
            n = split("ShowLogin Success.|Init Base Success.|CSystemStatusMonitor Create Instance.|" \
                      "InitPlugin Success.|InitGui Success.|InitFullScreenLockWidget Success.", text, "|")
            split("login or registration|splash pause 1, base loops|splash pauses 2 and 3|" \
                  "plug-ins, controller|GUI managers, modules|exit channel, remote config, lock bar", name, "|")
            for (i = 1; i <= n; i++) order[text[i]] = i
        }
        / Startup - / {
            message = $0
            sub(/^.* Startup - /, "", message)
            sub(/ \([^()]*\)$/, "", message)
            if (!(message in order) || (message in seen)) next
            split($1, d, "-"); split($2, c, "[:,]")
            t = mktime(d[1] " " d[2] " " d[3] " " c[1] " " c[2] " " c[3]) * 1e6 + c[4] * 1000
            if (t < from - 1000) next
            seen[message] = 1
            i = order[message]
            printf "%s\t%s\t%d:%s\t%.3f\n", kind, variant, i, name[i], (t - from) / 1e6
        }
        END {
            printf "%s\t%s\t%d:%s\t%.3f\n", kind, variant, n + 1, "main window built, shown, painted", (painted - from) / 1e6
            printf "%s\t%s\t%d:%s\t%.3f\n", kind, variant, n + 2, "until idle", (idle - from) / 1e6
        }' "$folder/log/client.log" >>"$steps" 2>/dev/null || true
}

fail_run() {
    echo "startup: $1 run $2 ($3): $4" >&2
    stop_client
    return 1
}

# Registration on a fresh folder; leaves the folder as a used one after File, Exit.
run_register() {
    local variant=$1 run=$2 folder=$3 id pressed painted idle
    start_client "$folder"
    id=$(wait_window "Register Administrator" 120) || { fail_run register "$run" "$variant" "no registration window"; return 1; }
    type_fields "$id" "$user" "$password" "$password"
    pressed=$(now_us)
    xdotool key Return
    painted=$(wait_paint "$folder" CMainWindow 120) || { fail_run register "$run" "$variant" "no main window"; return 1; }
    idle=$(wait_idle "$folder" "$painted") || { fail_run register "$run" "$variant" "never idle"; return 1; }
    record register "$variant" return_to_main "$(seconds "$pressed" "$idle")"
    record register "$variant" return_to_paint "$(seconds "$pressed" "$painted")"
    record_steps register "$variant" "$pressed" "$folder" "$painted" "$idle"
    stop_client
}

run_login() {
    local variant=$1 run=$2 folder=$3 id shown pressed painted idle rss
    start_client "$folder"
    shown=$(wait_paint "$folder" CUserLoginWnd 120) || { fail_run login "$run" "$variant" "no login window"; return 1; }
    id=$(wait_window "Login" 60) || { fail_run login "$run" "$variant" "no login window"; return 1; }
    # The last user is chosen and the password field has the focus.
    xdotool windowactivate --sync "$id" type --delay 20 "$password"
    pressed=$(now_us)
    xdotool key Return
    painted=$(wait_paint "$folder" CMainWindow 120) || { fail_run login "$run" "$variant" "no main window"; return 1; }
    idle=$(wait_idle "$folder" "$painted") || { fail_run login "$run" "$variant" "never idle"; return 1; }
    record login "$variant" start_to_login "$(seconds "$started" "$shown")"
    record login "$variant" return_to_main "$(seconds "$pressed" "$idle")"
    record login "$variant" return_to_paint "$(seconds "$pressed" "$painted")"
    record_steps login "$variant" "$pressed" "$folder" "$painted" "$idle"
    while [[ $(now_us) -lt $((painted + rss_after * 1000000)) ]]; do sleep 0.2; done
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$client/status" 2>/dev/null || true)
    [[ -n "$rss" ]] || { fail_run login "$run" "$variant" "the client ended"; return 1; }
    record login "$variant" rss_mib "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')"
    stop_client
}

run_auto() {
    local variant=$1 run=$2 folder=$3 painted idle
    start_client "$folder"
    painted=$(wait_paint "$folder" CMainWindow 120) || { fail_run auto "$run" "$variant" "no main window"; return 1; }
    idle=$(wait_idle "$folder" "$painted") || { fail_run auto "$run" "$variant" "never idle"; return 1; }
    record auto "$variant" start_to_main "$(seconds "$started" "$idle")"
    record_steps auto "$variant" "$started" "$folder" "$painted" "$idle"
    stop_client
}

# The used folders: registered once, closed with File, Exit (as an operator ends the client), the demo site
# imported; the automatic login's copy has the switch on in the settings database.
prepare() {
    local variant=$1 folder=$2 auto=$3 id
    new_folder "$folder" "$variant"
    start_client "$folder"
    id=$(wait_window "Register Administrator" 120) || { echo "startup: no registration window" >&2; return 1; }
    type_fields "$id" "$user" "$password" "$password"
    # The focus is on the automatic login box after the three fields.
    [[ "$auto" == auto ]] && xdotool key space
    xdotool key Return
    wait_paint "$folder" CMainWindow 120 >/dev/null || { echo "startup: no main window" >&2; return 1; }
    wait_idle "$folder" "$(now_us)" >/dev/null || true
    id=$(wait_window Tessel 30) || { echo "startup: no main window" >&2; return 1; }
    xdotool windowactivate --sync "$id"
    # File, Exit and OK in the question.
    local geometry x y
    geometry=$(xdotool getwindowgeometry --shell "$id")
    x=$(echo "$geometry" | awk -F= '$1 == "X" { print $2 }')
    y=$(echo "$geometry" | awk -F= '$1 == "Y" { print $2 }')
    xdotool mousemove $((x + 25)) $((y + 12)) click 1
    sleep 0.5
    xdotool key Up Return
    id=$(wait_window Exit 30) || { echo "startup: no exit question" >&2; return 1; }
    xdotool windowactivate --sync "$id" key Return
    for _ in $(seq 600); do kill -0 "$client" 2>/dev/null || break; sleep 0.1; done
    stop_client
    rm -rf "$folder/runtime" "$folder/tmp" "$folder/probe" "$folder/client.out"
    local stored
    stored=$(sqlite3 "$folder/System" "SELECT EnableAutoLogin FROM System;" 2>/dev/null || true)
    if [[ "$auto" == auto && "$stored" != 1 ]]; then
        echo "startup: automatic login was not stored in $folder" >&2
        return 1
    fi
}

variants=(modules nomodules)
for variant in "${variants[@]}"; do
    prepare "$variant" "$work/used-$variant" manual
    prepare "$variant" "$work/auto-$variant" auto
done
status=0
for run in $(seq "$runs"); do
    # Each run takes the two variants in turns, the order swapped from one run to the next.
    order=("${variants[@]}")
    (( run % 2 == 0 )) && order=(nomodules modules)
    for variant in "${order[@]}"; do
        folder=$work/run-$run-$variant
        copy_folder "$work/used-$variant" "$folder-login"
        run_login "$variant" "$run" "$folder-login" || status=1
        copy_folder "$work/auto-$variant" "$folder-auto"
        run_auto "$variant" "$run" "$folder-auto" || status=1
        rm -rf "$folder-register"
        new_folder "$folder-register" "$variant"
        run_register "$variant" "$run" "$folder-register" || status=1
        [[ -n "$keep" ]] || rm -rf "$folder-login" "$folder-auto" "$folder-register"
    done
    echo "startup: run $run of $runs done"
done

summarize "$results" "$steps"
exit $status
