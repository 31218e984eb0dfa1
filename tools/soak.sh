#!/usr/bin/env bash
# Plays autoplay headless in the sanitizer build for a long stretch of game time with leak
# detection on, printing the resident memory as it goes, so a leak or a growing record shows.
#   tools/soak.sh [GAME_SECONDS]        (default 3600; needs build-asan, see tools/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
binary=build-asan/app/pipeball
[[ -x $binary ]] || { echo "build the sanitizer build first (tools/test.sh)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# use_tls=0: LeakSanitizer's walk of the JVM's thread-local blocks crashes its tracer.
# fast_unwind_on_malloc=0: the JVM's frames have no frame pointers, and without them a leak of
# the JVM's own shows no stack to be told apart by.
ASAN_OPTIONS=handle_segv=0:detect_leaks=1:fast_unwind_on_malloc=0 \
    LSAN_OPTIONS="use_tls=0:suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
    "$binary" --headless --autoplay --seed 1 --seconds "$seconds" --data-dir "$data/data" \
    >"$data/out" 2>"$data/err" &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n $rss ]] && echo "resident $((rss / 1024)) MB"
    sleep 5
done
status=0
wait "$pid" || status=$?
tail -1 "$data/out"
grep -E "ERROR: (Leak|Address)Sanitizer|runtime error" "$data/err" && status=1
echo "exit status $status"
exit "$status"
