#!/usr/bin/env bash
# Holds the names that the Java side and the game's library share to one another: the native
# methods GameLibrary declares, the table the library binds them with, the entry points
# docs/android.md lists, the ones the Android activity calls, and the host methods the game calls
# on the activity, which ChannelSdkHost offers and the desktop host and the Android activity both
# implement.
#
# usage: check_jni_names.sh SOURCE_ROOT
set -uo pipefail
root=$1
library_java=$root/java/src/games/pipeball/engine/GameLibrary.java
library_cpp=$root/jni_entry/jni_exports.cpp
docs=$root/docs/android.md
desktop_host=$root/java/src/games/pipeball/desktop/HostActivity.java
android_java=$root/android/app/src/main/java
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

sorted() { sort -u | tr '\n' ' '; }

# Two lists that must name the same things.
same() {
    local what=$1 left=$2 right=$3
    [[ $left == "$right" ]] || fail "$what differ: [$left] against [$right]"
}

declared=$(grep -oE 'native [A-Za-z]+ [a-zA-Z]+\(' "$library_java" |
    sed -E 's/.* ([a-zA-Z]+)\($/\1/' | sorted)
bound=$(grep -oE 'const_cast<char\*>\("[a-zA-Z]+"\), const_cast' "$library_cpp" |
    sed -E 's/.*\("([a-zA-Z]+)"\).*/\1/' | sorted)
documented=$(grep -oE 'GameLibrary\.[a-zA-Z]+\(' "$docs" | sed -E 's/GameLibrary\.|\(//g' | sorted)
[[ -n $declared ]] || fail "GameLibrary.java declares no native method"
same "the natives GameLibrary declares and the ones the library binds" "$declared" "$bound"
same "the natives GameLibrary declares and the ones docs/android.md lists" "$declared" "$documented"
grep -q 'JNI_OnLoad' "$library_cpp" || fail "the library has no JNI_OnLoad"
grep -q 'JNI_OnLoad' "$docs" || fail "docs/android.md does not name JNI_OnLoad"

# The Android activity calls only what the library has, and every step of its lifecycle.
called=$(grep -rhoE 'GameLibrary\.[a-zA-Z]+\(' "$android_java" |
    sed -E 's/GameLibrary\.|\(//g' | sorted)
for name in $called; do
    [[ " $declared " == *" $name "* ]] ||
        fail "the Android activity calls GameLibrary.$name, which the library does not have"
done
for name in create surfaceReady pause resume backKey destroy; do
    [[ " $called " == *" $name "* ]] || fail "the Android activity never calls GameLibrary.$name"
done
# There SDL's thread runs the frame loop, entering the library at SDL_main rather than through
# GameLibrary.runFrameLoop as the desktop launcher's thread does.
grep -q 'int SDL_main(.*' "$root/jni_entry/android_main.cpp" &&
    grep -q 'RunFrameLoop()' "$root/jni_entry/android_main.cpp" ||
    fail "jni_entry/android_main.cpp does not enter the frame loop at SDL_main"
grep -q '"pipeball"' "$android_java/games/pipeball/android/GameActivity.java" ||
    fail "the Android activity does not load libpipeball.so"
launcher_java=$root/java/src/games/pipeball/desktop/DesktopLauncher.java
grep -q 'System.loadLibrary("pipeball")' "$launcher_java" ||
    fail "the desktop launcher does not load libpipeball.so"

# The host methods: the game calls them by name on the activity (the message's in
# sdk/sdk_interface_android.cpp, the questions' in sdk/sdk_interface_channel.cpp, which a browser's
# channel object answers too); ChannelSdkHost has each of them, and both the desktop host and the
# Android activity are one.
host_interface=$root/java/src/games/pipeball/engine/ChannelSdkHost.java
called_on_host=$( (grep -ohE 'SDKCall(<bool>)?\("[a-zA-Z]+"' "$root/sdk/sdk_interface_android.cpp"
    grep -ohE 'Ask\("[a-zA-Z]+"' "$root/sdk/sdk_interface_channel.cpp") |
    sed -E 's/.*"([a-zA-Z]+)"/\1/' | sorted)
offered=$(grep -oE 'default (boolean|void) [a-zA-Z]+\(' "$host_interface" |
    sed -E 's/.* ([a-zA-Z]+)\($/\1/' | sorted)
[[ -n $called_on_host ]] || fail "the game calls no host method (sdk/sdk_interface_android.cpp)"
same "the host methods the game calls and the ones ChannelSdkHost offers" "$called_on_host" "$offered"
for host in "$desktop_host" "$android_java/games/pipeball/android/GameActivity.java"; do
    grep -qE 'class [A-Za-z]+ .*implements ChannelSdkHost' "$host" ||
        fail "$(basename "$host") does not implement ChannelSdkHost"
done
# What the desktop host offers beyond the interface, the Android activity must offer alike; its
# runOnUiThread is Android's Activity's own (final there).
host_methods() {
    grep -hoE 'public (boolean|void) [a-zA-Z]+\([^)]*\)' "$@" |
        sed -E 's/^public //; s/ +/ /g' | sort -u
}
missing=$(comm -23 <(host_methods "$desktop_host" | grep -v '^void runOnUiThread(Runnable') \
    <(host_methods $(grep -rl . "$android_java")))
[[ -z $missing ]] || fail "the Android activity lacks the host methods: $missing"
for name in $offered runOnUiThread; do
    grep -qE "(^|[^a-zA-Z.])$name\(" "$docs" ||
        fail "docs/android.md does not name the host method $name"
done

((failures == 0)) || exit 1
echo "the JNI and host method names agree: $declared"
