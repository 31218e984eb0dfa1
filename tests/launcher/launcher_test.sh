#!/usr/bin/env bash
# The game in the shape Android gives it, on the desktop: Java starts first, loads the game's
# library and plays the activity's part through the desktop launcher. One run goes from start-up
# to the home screen, plays to a crash, revives through the desktop channel SDK's rewarded video,
# goes to the background and back through the launcher's lifecycle calls, and quits through the
# back key, which asks the channel SDK to exit. The JVM checks every JNI call as it goes.
#
# usage: launcher_test.sh JAVA JAR LIBRARY_DIR ASSETS_DIR   (on a display, SDL_AUDIODRIVER=dummy)
# A sanitized library needs the sanitizer's runtime loaded first: PIPEBALL_JAVA_PRELOAD names it,
# for the JVM alone.
set -uo pipefail
java=$1 jar=$2 library_dir=$3 assets=$4

scratch=$(mktemp -d)
# The game's caches go to the desktop's cache folder: this run's own.
export XDG_CACHE_HOME=$scratch/cache
launcher=
cleanup() {
    exec 3>&- 2>/dev/null
    [[ -n $launcher ]] && kill "$launcher" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
out=$scratch/out log=$scratch/err

fail() {
    echo "FAIL: $*" >&2
    echo "--- launcher's standard error:" >&2
    cat "$log" >&2 2>/dev/null
    echo "--- launcher's standard output:" >&2
    cat "$out" >&2 2>/dev/null
    exit 1
}

# launch JVM_OPTION GAME_OPTIONS...; the JVM option may be empty.
launch() {
    local jvm_option=$1
    shift
    # shellcheck disable=SC2086
    LD_PRELOAD=${PIPEBALL_JAVA_PRELOAD:-} "$java" -Xcheck:jni $jvm_option -Djava.library.path="$library_dir" \
        -Dpipeball.assets="$assets" -cp "$jar" games.pipeball.desktop.DesktopLauncher "$@"
}

# What the launcher cannot run it refuses in one line, starting nothing.
while IFS='|' read -r property options expected; do
    # shellcheck disable=SC2086
    refused=$(launch "$property" $options --data-dir "$scratch/refused" </dev/null 2>&1)
    status=$?
    ((status == 1)) || fail "the launcher ran with $property $options (status $status)"
    [[ $refused == *"$expected"* ]] ||
        fail "with $property $options: \"$refused\" does not say \"$expected\""
done <<'CASES'
|--headless|the game as a library only plays in a window
|--replay run.pbreplay|the game as a library does not play replays
|--frobnicate|--frobnicate
-Dpipeball.surface=wide||pipeball.surface is not WIDTHxHEIGHT: wide
CASES
[[ -e $scratch/refused/settings.json ]] && fail "a refused launch wrote save data"

mkfifo "$scratch/in"
launch -Dpipeball.surface=360x640 --data-dir "$scratch/data" --seed 1 \
    <"$scratch/in" >"$out" 2>"$log" &
launcher=$!
exec 3>"$scratch/in"

send() { echo "$1" >&3; }
count() { grep -cF -- "$1" "$2"; }

# Waits (at most 60 s) until FILE holds more than COUNT lines with TEXT; sends LINE (when given)
# again every half second meanwhile.
await() {
    local file=$1 text=$2 before=${3:-0} line=${4:-}
    for _ in $(seq 1 120); do
        (($(count "$text" "$file") > before)) && return 0
        kill -0 "$launcher" 2>/dev/null || fail "the launcher ended while waiting for \"$text\""
        [[ -n $line ]] && send "$line"
        sleep 0.5
    done
    fail "no \"$text\" within 60 s"
}

# The home screen: the start-up scene has logged in and opened "Main" in its ready state.
await "$out" '"HomePanel"' 0 dump
grep -q '"state":0' "$out" || fail "the home screen is not in the ready state"
await "$log" "登录成功,进入游戏..."

send "click Canvas/HomePanel/PlayButton"
# Left alone, the ball rides into the bricks.
await "$log" "游戏结束"

# The score a dump line shows.
score_of() { sed -E 's/.*"score":([0-9]+).*/\1/' <<<"$1"; }

dumps=$(count '"state":2' "$out")
await "$out" '"state":2' "$dumps" dump
crashed=$(score_of "$(grep -F '"state":2' "$out" | tail -n 1)")
send "click Canvas/ContinuePanel/Card/ReviveButton"
await "$log" "[desktop SDK] rewarded video playing"
await "$log" "[desktop SDK] rewarded video finished"
dumps=$(count '"state":1' "$out")
await "$out" '"state":1' "$dumps" dump
revived=$(score_of "$(grep -F '"state":1' "$out" | tail -n 1)")
((revived >= crashed)) || fail "the revived run scores $revived, the crashed one had $crashed"

# Going to the background and back: the scene controller saves the store each way, and the
# launcher's pause returns only once the game has heard it.
saves=$(count "On Application Pause" "$log")
send pause
await "$log" "pipeball launcher: paused"
heard=$(sed -n '1,/pipeball launcher: paused/p' "$log" | grep -cF "On Application Pause")
((heard > saves)) || fail "the launcher's pause returned before the game had heard it"
send resume
await "$log" "On Application Pause" $((saves + 1))

send back
await "$log" "[desktop SDK] exit confirmed, quitting"
for _ in $(seq 1 60); do
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$launcher" 2>/dev/null && fail "the launcher did not end within 30 s of the exit"
wait "$launcher"
status=$?
launcher=
((status == 0)) || fail "the launcher ended with status $status"

# -Xcheck:jni reports every misuse as a warning or a fatal error "in native method", on the
# JVM's standard output.
grep -q "in native method" "$out" "$log" && fail "-Xcheck:jni reported a misuse of JNI"
[[ -s $scratch/data/settings.json ]] || fail "the game saved no settings"
[[ -s $scratch/cache/pipeball/fonts/regular.subset ]] ||
    fail "the game kept no font subsets in the cache folder"
grep -q "the game stopped\|no Java side" "$log" && fail "the game did not run through its Java side"
echo "launcher test passed"
