#!/usr/bin/env bash
# Every resource file (.qrc) compiled into a library of the release client is in the client: a static link
# keeps a resource's object only when something registers it (Q_INIT_RESOURCE), and pictures that no code
# registers are missing in the release client alone, while every test of the shared build shows them.
# usage: check-release-resources.sh <release build folder>
set -euo pipefail

build=${1:?usage: check-release-resources.sh <release build folder>}
client=$build/bin/Tessel
[ -x "$client" ] || { echo "no client at $client" >&2; exit 1; }

# The static libraries the client's link names.
mapfile -t archives < <(grep '^build bin/Tessel:' "$build/build.ninja" | tr ' ' '\n' | grep '^lib/.*\.a$' | sort -u)
[ ${#archives[@]} -gt 0 ] || { echo "no static library in the client's link" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for archive in "${archives[@]}"; do
  ar t "$build/$archive" | sed -n 's|^qrc_\(.*\)\.cpp\.o$|\1|p' | sed "s|$| $archive|"
done | sort -u >"$work/compiled"
nm -C --defined-only "$client" | sed -n 's|.* qInitResources_\(.*\)()$|\1|p' | sort -u >"$work/kept"

missing=$(join -v 1 "$work/compiled" "$work/kept" || true)
if [ -n "$missing" ]; then
  echo "resources compiled into the client's libraries but left out of the release client (nothing registers them):"
  echo "$missing" | sed 's/^/  /'
  exit 1
fi
echo "every resource of the client's libraries is in the release client ($(wc -l <"$work/compiled"))"
