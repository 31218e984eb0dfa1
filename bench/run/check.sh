#!/usr/bin/env bash
# The run's aims, from one run of bench_run:
#   speed    an autoplayed headless game runs at least 1000 times faster than real time
#   objects  the peak of live objects over ten autoplayed minutes stays under 300 (the game scene
#            itself is about 120; bricks, rubies, fragments and smoke all remove themselves)
# Usage: bench/run/check.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${1:-build}/bench/run/bench_run
[[ -x $bench ]] || { echo "missing $bench: build the project first" >&2; exit 1; }

"$bench" --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(sys.stdin)["benchmarks"]}
speed = runs["BM_AutoplayedMinute"]["simulated_s"]
peak = runs["BM_TenAutoplayedMinutes"]["peak_live_objects"]
print(f"speed    {speed:.0f}x real time (aim >= 1000x)")
print(f"objects  peak {peak:.0f} live over ten minutes (aim < 300)")
sys.exit(0 if speed >= 1000 and peak < 300 else 1)
'
