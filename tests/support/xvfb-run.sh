#!/bin/sh
# Runs a command on an X server of its own at 1280x1024x24. The server picks a free display itself, so real-window
# tests started at the same moment never race for one number (as "xvfb-run -a" lets them).
# With --wm first, openbox runs on it as well, as on a person's desktop, and the command starts once it manages
# the screen.
set -eu
wm=""
if [ "${1:-}" = "--wm" ]; then
  wm=1
  shift
fi
folder=$(mktemp -d)
# With no session bus the D-Bus library launches one: it forks inside a threaded process, and under the sanitizers
# the child can stop on the allocator's lock before it runs the launcher, the test then waiting on it for good. No
# test needs a bus; an address where none listens fails at once.
DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/no-bus"
export DBUS_SESSION_BUS_ADDRESS
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
server=$!
manager=""
trap 'if [ -n "$manager" ]; then kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; fi
      kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$folder"' EXIT
waited=0
until [ -s "$folder/display" ]; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "xvfb-run.sh: the X server did not start" >&2
    exit 1
  fi
  waited=$((waited + 1))
  if [ "$waited" -gt 600 ]; then
    echo "xvfb-run.sh: the X server gave no display within 60 s" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=:$(head -n 1 "$folder/display")
# The server's process, for a test of a display that goes away.
TESSEL_XVFB_PID=$server
export DISPLAY TESSEL_XVFB_PID
if [ -n "$wm" ]; then
  # A manager that ends before it takes the screen (seen once in a few thousand starts on a loaded machine) is
  # started again; its own words are kept for the report.
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if [ -z "$manager" ] || ! kill -0 "$manager" 2>/dev/null; then
      if [ -n "$manager" ]; then
        wait "$manager" 2>/dev/null || true
      fi
      tries=$((tries + 1))
      if [ "$tries" -gt 3 ]; then
        echo "xvfb-run.sh: the window manager did not start:" >&2
        cat "$folder/wm.log" >&2
        manager=""
        exit 1
      fi
      openbox --sm-disable >"$folder/wm.log" 2>&1 &
      manager=$!
      waited=0
    fi
    waited=$((waited + 1))
    if [ "$waited" -gt 600 ]; then
      echo "xvfb-run.sh: the window manager did not take the screen within 60 s" >&2
      exit 1
    fi
    sleep 0.1
  done
fi
# Under load the leak checker's own tracer has been seen to crash at exit, reading a thread of the X platform as it
# ends ("Tracer caught signal 11"), after every case passed: such a run says nothing of the program and is run
# again, at most five runs in all. Any other failure, or a fifth crash, is the result.
run() {
  { code=0; "$@" 2>&1 || code=$?; echo "$code" >"$folder/rc"; } | tee "$folder/out"
  return "$(cat "$folder/rc")"
}
tracer_crashed() {
  grep -q "LeakSanitizer has encountered a fatal error" "$folder/out" && grep -q "Tracer caught signal" "$folder/out" &&
    ! grep -q "^\[  FAILED  \]" "$folder/out"
}
status=0
run "$@" || status=$?
tries=1
while [ "$status" -ne 0 ] && [ "$tries" -lt 5 ] && tracer_crashed; do
  echo "xvfb-run.sh: the leak checker's tracer crashed after the cases passed; running them again" >&2
  tries=$((tries + 1))
  status=0
  run "$@" || status=$?
done
exit "$status"
