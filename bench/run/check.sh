#!/usr/bin/env bash
# The run's aims, from one run of bench_run:
#   speed    an autoplayed headless game runs at least 1000 times faster than real time
#   objects  the peak of live objects over ten autoplayed minutes stays within 180 of the game
#            scene's own a second in (about 390 with the shop's panels; a run's bricks, rubies,
#            fragments and smoke come and go, about 100 at most, and all remove themselves)
# Usage: bench/run/check.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
bench=$build/bench/run/bench_run
[[ -x $bench ]] || { echo "missing $bench: build the project first" >&2; exit 1; }
# The game's configuration and assets, as the build stages them.
export PIPEBALL_ASSETS=${PIPEBALL_ASSETS:-$build/share/pipeball}

"$bench" --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(sys.stdin)["benchmarks"]}
speed = runs["BM_AutoplayedMinute"]["simulated_s"]
ten = runs["BM_TenAutoplayedMinutes"]
peak, scene = ten["peak_live_objects"], ten["scene_objects"]
fast, lean = speed >= 1000, peak - scene < 180
def verdict(met):
    return "" if met else ", MISSED"
print(f"speed    {speed:.0f}x real time (aim >= 1000x{verdict(fast)})")
print(f"objects  peak {peak:.0f} live over ten minutes, {peak - scene:.0f} over the game scene "
      f"of {scene:.0f} (aim < 180{verdict(lean)})")
sys.exit(0 if fast and lean else 1)
'
