#!/usr/bin/env bash
# Builds the game with ThreadSanitizer (build-tsan) and runs the suites where threads meet: the
# game's start-up (the Java side starting on a thread of its own, the scene built while the window
# opens, the first frame's texts and pictures prepared on another), the log's sinks, and the
# window and game-in-a-window tests. Exits 1, with TSan's reports in the tests' output, when a
# race is found.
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
# The JVM takes SIGSEGV for its own null checks and handles it itself; its threads synchronise
# in code TSan does not see, so only races with the game's own code on one side are reported.
pattern=$(IFS='|'; echo "^(${suites[*]})\$")
TSAN_OPTIONS="handle_segv=0:halt_on_error=0:second_deadlock_stack=1:suppressions=$PWD/tools/tsan.supp" \
    ctest --test-dir build-tsan -R "$pattern" --output-on-failure "$@"
