#!/usr/bin/env bash
# Every plug-in that the application folder's Plugin.xml lists loads into its client: each symbol a plug-in
# leaves undefined is defined by a library it or the client needs, or exported by the client itself. A plug-in
# that takes a symbol the executable left out of its link fails to load at the operator's start with nothing
# but a notice; this fails the build's check instead, naming the symbols.
# usage: check-plugin-symbols.sh <application folder>
set -euo pipefail

bin=${1:?usage: check-plugin-symbols.sh <application folder>}
client=$bin/Tessel
list=$bin/Plugin.xml
[ -x "$client" ] || { echo "no client at $client" >&2; exit 1; }
[ -f "$list" ] || { echo "no plug-in list at $list" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Names without their version (nm -D writes name@VERSION or name@@VERSION).
defined() { nm -D --defined-only "$@" 2>/dev/null | awk 'NF >= 3 { sub(/@.*/, "", $3); print $3 }'; }
# The shared libraries the loader resolves for a file, its own needs and theirs, the loader itself among them.
needed() { ldd "$1" | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }'; }

mapfile -t client_libs < <(needed "$client")
{ defined "$client"; for lib in "${client_libs[@]}"; do defined "$lib"; done; } | sort -u >"$work/client"

mapfile -t plugins < <(sed -n 's:.*<Plugin [^>]*>\([^<]*\)</Plugin>.*:\1:p' "$list")
[ ${#plugins[@]} -gt 0 ] || { echo "$list lists no plug-in" >&2; exit 1; }

failed=0
for plugin in "${plugins[@]}"; do
  file=$bin/$plugin
  if [ ! -f "$file" ]; then
    echo "$plugin: listed in Plugin.xml but not in $bin"
    failed=1
    continue
  fi
  mapfile -t own_libs < <(needed "$file")
  { cat "$work/client"; for lib in "${own_libs[@]}"; do defined "$lib"; done; } | sort -u >"$work/offered"
  # Weak references (w, v) may stay unresolved; only strong ones stop the load.
  nm -D --undefined-only "$file" | awk '$1 == "U" { sub(/@.*/, "", $2); print $2 }' | sort -u >"$work/wanted"
  comm -23 "$work/wanted" "$work/offered" >"$work/missing"
  if [ -s "$work/missing" ]; then
    echo "$plugin: $(wc -l <"$work/missing") symbols it needs are neither exported by the client nor in its libraries:"
    c++filt <"$work/missing" | head -n 40 | sed 's/^/  /'
    failed=1
  else
    echo "$plugin: every symbol it needs is there ($(wc -l <"$work/wanted") taken)"
  fi
done
exit $failed
