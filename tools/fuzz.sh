#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and UBSan, the whole game
# instrumented for coverage) and fuzzes every target at once, at low priority, each for a while
# starting from its committed corpus. New inputs go to build-fuzz/corpus; findings (crash-*,
# leak-*, timeout-*) to build-fuzz/findings. Prints each target's coverage and exits 1 on any
# finding.
#   tools/fuzz.sh [--merge] [SECONDS_PER_TARGET] [TARGET...]
# --merge adds to fuzz/corpus, to commit, only the new inputs that reach code the corpus did not
# (libFuzzer's -merge=1), so it stays small.
set -euo pipefail
cd "$(dirname "$0")/.."
merge=false
if [[ ${1:-} == --merge ]]; then
    merge=true
    shift
fi
tools/setup.sh clang libclang-rt-14-dev
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] ||
    targets=(sdk_message script stored_value settings_file game_config text_resource command_line
        replay_file)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPIPEBALL_FUZZ=ON -DPIPEBALL_SANITIZE=ON \
    -DPIPEBALL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# The largest input each target's real input can be: the settings file up to the store's limit (a
# small limit hides faults that need depth or bulk), Java messages and stored values as the store
# may hold them, a script up to the script's limit, configuration and texts as shipped many times.
max_len() {
    case $1 in
        settings_file | script) echo 1048576 ;;
        sdk_message | stored_value | text_resource) echo 262144 ;;
        game_config) echo 65536 ;;
        command_line) echo 4096 ;;
    esac
}

rm -rf build-fuzz/findings build-fuzz/logs
mkdir -p build-fuzz/findings build-fuzz/logs
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target"
    echo "== fuzzing $target for ${seconds}s"
    # -timeout: ten seconds for an input that takes milliseconds is a hang, even on a busy machine.
    ASAN_OPTIONS=detect_leaks=1 PIPEBALL_ASSETS="$PWD/assets" nice -n 15 \
        "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -max_len="$(max_len "$target")" \
        -rss_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/logs/$target.log" 2>&1 &
done
failed=0
wait || true
for target in "${targets[@]}"; do
    log="build-fuzz/logs/$target.log"
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    if grep -q -E '^(==[0-9]+==ERROR|SUMMARY: |.*deadly signal|.*Test unit written)' "$log" ||
        ! grep -q 'Done [0-9]* runs' "$log"; then
        echo "$target: FINDING ($coverage, see $log)"
        failed=1
    else
        echo "$target: ${coverage:-cov: ?} after ${runs:-?} runs, no finding"
    fi
done
if $merge; then
    for target in "${targets[@]}"; do
        # The smallest set that reaches every edge reached so far (hit counts aside, which would
        # keep thousands), under hashed names; the seeds written by hand keep their names.
        corpus="fuzz/corpus/$target" merged="build-fuzz/merged/$target"
        rm -rf "$merged" && mkdir -p "$merged"
        PIPEBALL_ASSETS="$PWD/assets" "build-fuzz/fuzz/fuzz_$target" -merge=1 -use_counters=0 "$merged" \
            "$corpus" "build-fuzz/corpus/$target" >/dev/null 2>&1
        find "$corpus" -regextype egrep -regex '.*/[0-9a-f]{40}' -delete
        for seed in "$corpus"/*; do rm -f "$merged/$(sha1sum <"$seed" | cut -c1-40)"; done
        cp "$merged"/* "$corpus"/ 2>/dev/null || true
        echo "$target: corpus of $(ls "$corpus" | wc -l) inputs"
    done
fi
exit $failed
