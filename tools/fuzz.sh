#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and UBSan) and fuzzes
# each for a while, starting from its committed corpus. New inputs found go to build-fuzz/corpus.
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh clang libclang-rt-14-dev
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(sdk_message script stored_value settings_file)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPIPEBALL_FUZZ=ON -DPIPEBALL_SANITIZE=ON \
    -DPIPEBALL_BENCH=OFF -DPIPEBALL_DESKTOP=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target"
    echo "== fuzzing $target for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=0 PIPEBALL_ASSETS="$PWD/assets" \
        "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target"
done
