#!/usr/bin/env bash
# Sets up, builds and runs every test: a plain build and a sanitizer build, then builds the game
# in Release, then builds it for the web and plays it in a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DPIPEBALL_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== plain build"
# The build tools/play.sh makes: configured the same, so neither recompiles the other's files.
run_suite build
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
run_suite build-asan -DPIPEBALL_SANITIZE=ON -DPIPEBALL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== Release build: the game as a packager builds it, playing the recorded seeded runs"
cmake -S . -B build-release -DPIPEBALL_WERROR=ON -DPIPEBALL_BENCH=OFF -DCMAKE_BUILD_TYPE=Release \
    >/dev/null
cmake --build build-release -j "$jobs" --target pipeball seeded_run_tests
ctest --test-dir build-release -R '^seeded_run_tests$' --output-on-failure
echo "== web build: the page, its channel SDK and the game in headless Chromium"
tests/web/run.sh
echo "all tests passed"
