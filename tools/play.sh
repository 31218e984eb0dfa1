#!/usr/bin/env bash
# Sets up, builds and starts the game; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
# The test command's plain build, flags and all: each reuses what the other compiled, and what a
# player runs is what the tests ran.
cmake -S . -B build -DPIPEBALL_WERROR=ON >/dev/null
cmake --build build -j "$(nproc)" --target pipeball
exec build/app/pipeball "$@"
