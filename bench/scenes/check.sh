#!/usr/bin/env bash
# The panels' aim, from one run of bench_panels: a frame of the privacy policy being scrolled
# (the engine's frame and its UI draw list) costs no more CPU than a frame of the home screen.
# Usage: bench/scenes/check.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
bench=$build/bench/scenes/bench_panels
[[ -x $bench ]] || { echo "missing $bench: build the project first" >&2; exit 1; }
export PIPEBALL_ASSETS=${PIPEBALL_ASSETS:-$build/share/pipeball}

"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
medians = {b["run_name"]: b for b in json.load(sys.stdin)["benchmarks"]
           if b.get("aggregate_name") == "median"}
home = medians["BM_HomeScreenFrame"]["cpu_time"]
still = medians["BM_ScrollingPolicyFrame/0"]["cpu_time"]
scrolling = medians["BM_ScrollingPolicyFrame/60"]["cpu_time"]
ratio = scrolling / home
print(f"home        {home:6.2f} us CPU per frame")
print(f"policy      {still:6.2f} us held still, {scrolling:6.2f} us scrolling")
print(f"ratio       scrolling policy / home {ratio:.2f}x (aim <= 1.0x"
      + ("" if ratio <= 1.0 else ", MISSED") + ")")
sys.exit(0 if ratio <= 1.0 else 1)
'
