#!/usr/bin/env bash
# The window's costs against a bare SDL2 + OpenGL window, from one run each, under Xvfb with
# Mesa's software GL:
#   start-up  wall time to the first presented frame (and exit), pipeball --frames 1 vs the bare
#             window that clears and presents once; aim: 1.5x or less
#   memory    peak resident memory of the same two runs; aim: 2x or less
#   frame     CPU time per frame of a live run at 720 x 1280 (the live-frame benchmark)
# Usage: bench/desktop/compare.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ ${1:-} != --inside-display ]]; then
    # One display for every measurement, started before any of them.
    exec xvfb-run -a -s "-screen 0 1280x1400x24" "$0" --inside-display "${1:-build}"
fi
build=$2
game=$build/app/pipeball
bare=$build/bench/desktop/desktop_bare_window
frames=$build/bench/desktop/desktop_live_frame_bench
for program in "$game" "$bare" "$frames"; do
    [[ -x $program ]] || { echo "missing $program: build the project first" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package: time)" >&2; exit 1; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

# Seconds and peak kilobytes of one run of the command.
measure() {
    /usr/bin/time -f "%e %M" -o "$data/time" "$@" >/dev/null 2>&1
    cat "$data/time"
}

read -r bare_s bare_kb < <(measure "$bare" --window 720x1280)
read -r game_s game_kb < <(measure "$game" --frames 1 --window 720x1280 --data-dir "$data/game")
awk -v bs="$bare_s" -v bk="$bare_kb" -v gs="$game_s" -v gk="$game_kb" 'BEGIN {
        printf "start-up   bare %.3f s   pipeball %.3f s   ratio %.2fx (aim <= 1.5x)\n", bs, gs, gs / bs
        printf "memory     bare %d KiB   pipeball %d KiB   ratio %.2fx (aim <= 2x)\n", bk, gk, gk / bk
    }'
"$frames" --benchmark_format=console 2>/dev/null | grep BM_LiveFrame |
        awk '{ printf "frame      %s %s CPU per frame of a live run at 720 x 1280 (wall %s %s)\n", $4, $5, $2, $3 }'
