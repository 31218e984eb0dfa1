#!/usr/bin/env bash
# Writes tests/determinism/seeded_runs.txt again: the state of a few seeded headless runs, which
# the tests compare every build against. Run it when a change is meant to alter what the game
# simulates (or in what order), and commit the new record with that change.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DPIPEBALL_WERROR=ON >/dev/null
cmake --build build -j "$(nproc)" --target seeded_run_tests
PIPEBALL_WRITE_SEEDED_RUNS=1 ctest --test-dir build -R '^seeded_run_tests$' --output-on-failure
git --no-pager diff --stat -- tests/determinism/seeded_runs.txt
