#!/bin/sh
# Runs a command on an X server of its own at 1280x1024x24. The server picks a free display itself, so real-window
# tests started at the same moment never race for one number (as "xvfb-run -a" lets them).
set -eu
folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$folder"' EXIT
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
export DISPLAY
"$@"
