#!/usr/bin/env bash
# Runs a command on a virtual display of its own: `with_display.sh [-a] [-s "SERVER ARGS"] CMD...`,
# as `xvfb-run -a -s ...` is called. Xvfb picks a free display number itself (-displayfd), so runs
# started at the same moment, from one test run or several, never share a display. An X server
# resets when its last client leaves and refuses connections while it does: the tests open and
# close a window per test, so the server is told not to (-noreset).
set -uo pipefail

server_args=(-screen 0 1280x1024x24)
while [[ $# -gt 0 ]]; do
    case $1 in
        -a) shift ;;
        -s) read -r -a server_args <<<"$2"; shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
[[ $# -gt 0 ]] || { echo "usage: $0 [-a] [-s SERVER_ARGS] COMMAND..." >&2; exit 2; }

scratch=$(mktemp -d)
Xvfb -displayfd 3 -noreset -nolisten tcp "${server_args[@]}" 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

# The number is written once the server takes connections.
for _ in $(seq 1 200); do
    [[ -s $scratch/display ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "with_display.sh: Xvfb did not start:" >&2
        cat "$scratch/server.log" >&2
        exit 1
    fi
    sleep 0.05
done
[[ -s $scratch/display ]] || { echo "with_display.sh: Xvfb gave no display" >&2; exit 1; }

DISPLAY=":$(head -n 1 "$scratch/display")" "$@"
