#!/usr/bin/env bash
# Builds the game with ThreadSanitizer (build-tsan) and runs the suites where threads meet: the
# game's start-up (the Java side starting on a thread of its own, the scene built while the window
# opens, the first frame's texts and pictures prepared on another), the log's sinks, the store's
# files, and the window and game-in-a-window tests, whose games run as processes of their own.
# Every process writes what ThreadSanitizer reports to build-tsan/tsan-reports; the script exits 1
# when any did. Tests that fail without a report are named but do not count: the game runs
# several times slower under ThreadSanitizer, so scripts timed in seconds can miss their marks
# (the builds of tools/test.sh judge those).
#   [JOBS=N] tools/tsan.sh [CTEST_ARGS...]        (JOBS: parallel compiles, default every core)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=${JOBS:-$(nproc)}
suites=(platform_tests sdk_java_test desktop_java_test desktop_window_tests desktop_game_tests
    app_tests)
cmake -S . -B build-tsan -DPIPEBALL_WERROR=ON -DPIPEBALL_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build build-tsan -j "$jobs" --target pipeball "${suites[@]}"

reports=$PWD/build-tsan/tsan-reports
rm -rf "$reports"
mkdir -p "$reports"
pattern=$(IFS='|'; echo "^(${suites[*]})\$")
# The JVM takes SIGSEGV for its own null checks and handles it itself.
tests_status=0
TSAN_OPTIONS="handle_segv=0:halt_on_error=0:second_deadlock_stack=1:log_path=$reports/report:suppressions=$PWD/tools/tsan.supp" \
    ctest --test-dir build-tsan -R "$pattern" --output-on-failure "$@" || tests_status=$?

shopt -s nullglob
written=("$reports"/report.*)
if [[ ${#written[@]} -gt 0 ]]; then
    echo "ThreadSanitizer reported in ${#written[@]} processes (the reports are in $reports):" >&2
    grep -h "^SUMMARY: ThreadSanitizer\|^FATAL: ThreadSanitizer" "${written[@]}" | sort | uniq -c >&2
    exit 1
fi
if [[ $tests_status -ne 0 ]]; then
    echo "ThreadSanitizer reported nothing; the tests that failed above did so without a report"
else
    echo "ThreadSanitizer reported nothing"
fi
