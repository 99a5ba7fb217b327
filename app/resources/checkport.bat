#!/bin/sh
# Names the process that listens on a TCP port: the port is the only argument; prints the holder's name,
# or nothing when no process of this user's view holds it.
port="$1"
case "$port" in
    '' | *[!0-9]*) exit 0 ;;
esac
hex=$(printf '%04X' "$port")
inodes=$(awk -v p=":$hex" 'FNR > 1 && $4 == "0A" && substr($2, length($2) - 4) == p { print $10 }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null)
[ -n "$inodes" ] || exit 0
for fd in /proc/[0-9]*/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    for inode in $inodes; do
        if [ "$target" = "socket:[$inode]" ]; then
            pid=${fd#/proc/}
            pid=${pid%%/*}
            cat "/proc/$pid/comm" 2>/dev/null
            exit 0
        fi
    done
done
exit 0
