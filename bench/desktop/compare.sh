#!/usr/bin/env bash
# The game's costs against a bare SDL2 + OpenGL 3.3 window, under Xvfb with Mesa's software GL,
# each start-up figure the median of RUNS launches (5) after one untimed launch of each:
#   first frame  wall time from launch to the first presented frame       aim <= 1.3x the bare
#                (and, for the record, against the bare window made through EGL, as the game
#                makes its own: SDL's default on X11 is GLX)
#   exit         wall time of `--frames 1`, launch to exit                aim <= 1.5x the bare
#   memory       peak resident memory of those runs                       aim <= 1.4x the bare
#   session      peak resident memory of 10 s on the home screen, with the Java side up (a
#                `--frames 1` run quits before the JVM starts), beside the bare window's 10 s
#                with a JVM started as the game starts its own (same library and options,
#                none of the game's classes)                              aim <= 1.4x the bare
#                Like the start-up figures it follows a launch that left the game's data (its
#                shader binaries and font subsets); the very first session, which makes them,
#                is printed for the record
#   phases       where the game's time to its first frame goes (its start-up trace)
#   frame        CPU time per frame of a live run at 720 x 1280, beside the bare window's
#                clear-and-present frame; and its wall time, which must fit the display's period
#   idle         CPU share of 10 s on the home screen, beside the bare window presenting 60 times
#                a second
#   java         Java heap bytes per frame in a steady run (aim: none), and resident memory after
#                the first minute and after an hour of headless autoplay with the Java side
#                (aim: within 10%)
# Exits 1 when an aim is missed.
# Usage: bench/desktop/compare.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ ${1:-} != --inside-display ]]; then
    # One display for every measurement, started before any of them.
    exec xvfb-run -a -s "-noreset -screen 0 1280x1400x24" "$0" --inside-display "${1:-build}"
fi
build=$2
runs=${RUNS:-5}
game=$build/app/pipeball
bare=$build/bench/desktop/desktop_bare_window
frames=$build/bench/desktop/desktop_live_frame_bench
java=$build/bench/sdk/bench_java_side
for program in "$game" "$bare" "$frames" "$java"; do
    [[ -x $program ]] || { echo "missing $program: build the project first" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package: time)" >&2; exit 1; }
# The JVM the game loads first (see platform/java/jvm_library.cpp), and the game's options for it.
libjvm=${JAVA_HOME:-/usr/lib/jvm/default-java}/lib/server/libjvm.so
[[ -f $libjvm ]] || { echo "no JVM at $libjvm: set JAVA_HOME" >&2; exit 1; }
mapfile -t jvm_options < <(python3 -c 'import json, sys
for option in json.load(open(sys.argv[1]))["javaVm"]["options"]: print(option)' \
    "$build/share/pipeball/config/game.json")
bare_jvm=(--jvm "$libjvm")
for option in "${jvm_options[@]}"; do bare_jvm+=(--jvm-option "$option"); done

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 PIPEBALL_STARTUP_TRACE=1
export PIPEBALL_ASSETS=$build/share/pipeball

# One launch: "first_frame_s exit_s peak_kib" on stdout, its trace in $data/NAME.trace.
launch() {
    local name=$1
    shift
    local start=$EPOCHREALTIME
    /usr/bin/time -f "%M" -o "$data/time" "$@" >/dev/null 2>"$data/$name.trace"
    local end=$EPOCHREALTIME
    local shown
    shown=$(sed -n 's/^startup: first frame.* at \([0-9.]*\)$/\1/p' "$data/$name.trace")
    [[ -n $shown ]] || { echo "$name showed no frame:" >&2; cat "$data/$name.trace" >&2; exit 1; }
    echo "$(awk -v a="$start" -v b="$shown" -v c="$end" 'BEGIN { print b - a, c - a }') \
$(tail -1 "$data/time")"
}

bare_run=("$bare" --window 720x1280)
bare_egl_run=(env SDL_VIDEO_X11_FORCE_EGL=1 "${bare_run[@]}")
# The game keeps its caches beside each run's data, so that the first launch is a first one.
game_run=(env XDG_CACHE_HOME="$data/game-cache" "$game" --frames 1 --window 720x1280
    --data-dir "$data/game")
launch bare "${bare_run[@]}" >/dev/null
launch game "${game_run[@]}" >/dev/null
for ((i = 0; i < runs; ++i)); do
    launch bare "${bare_run[@]}" >>"$data/bare.runs"
    launch bare_egl "${bare_egl_run[@]}" >>"$data/bare_egl.runs"
    launch game "${game_run[@]}" >>"$data/game.runs"
    cat "$data/game.trace" >>"$data/game.traces"
done

"$frames" --benchmark_format=json 2>/dev/null >"$data/frames.json"
/usr/bin/time -f "%e %U %S %M" -o "$data/bare.idle" "$bare" --window 720x1280 --seconds 10 --rate 60 \
    2>/dev/null
/usr/bin/time -f "%e %U %S %M" -o "$data/bare.session" "$bare" --window 720x1280 --seconds 10 \
    "${bare_jvm[@]}" 2>/dev/null
/usr/bin/time -f "%e %U %S %M" -o "$data/game.idle" env XDG_CACHE_HOME="$data/game-cache" \
    "$game" --window 720x1280 --seconds 10 --data-dir "$data/game" >/dev/null 2>&1
/usr/bin/time -f "%e %U %S %M" -o "$data/game.first" env XDG_CACHE_HOME="$data/first-cache" \
    "$game" --window 720x1280 --seconds 10 --data-dir "$data/first" >/dev/null 2>&1
"$java" --benchmark_format=json 2>/dev/null >"$data/java.json"

python3 - "$data" <<'EOF'
import json, statistics, sys
data = sys.argv[1]

def runs(name):
    rows = [list(map(float, line.split())) for line in open(f"{data}/{name}.runs")]
    return [statistics.median(column) for column in zip(*rows)]

def benchmarks(name):
    found = json.load(open(f"{data}/{name}.json"))["benchmarks"]
    for b in found:
        if b.get("error_occurred"):
            sys.exit(f"{b['name']} failed: {b.get('error_message')}")
    return {b["name"].split("/")[0]: b for b in found}

def cpu_share(name):
    wall, user, system, _ = map(float, open(f"{data}/{name}.idle").read().split())
    return 100 * (user + system) / wall

def session_kib(run):
    return float(open(f"{data}/{run}").read().split()[3])

missed = []
def aim(label, ratio, limit):
    if ratio > limit:
        missed.append(label)
    return f"ratio {ratio:.2f}x (aim <= {limit}x{'' if ratio <= limit else ', MISSED'})"

bare_first, bare_exit, bare_kib = runs("bare")
game_first, game_exit, game_kib = runs("game")
print(f"first frame  bare {bare_first * 1000:6.1f} ms  pipeball {game_first * 1000:6.1f} ms  "
      + aim("first frame", game_first / bare_first, 1.3))
egl_first, egl_exit, _ = runs("bare_egl")
print(f"             bare through EGL {egl_first * 1000:.1f} ms: ratio {game_first / egl_first:.2f}x "
      f"(exit {egl_exit * 1000:.1f} ms: {game_exit / egl_exit:.2f}x), for the record")
print(f"exit         bare {bare_exit * 1000:6.1f} ms  pipeball {game_exit * 1000:6.1f} ms  "
      + aim("exit", game_exit / bare_exit, 1.5))
print(f"memory       bare {bare_kib / 1024:6.1f} MiB pipeball {game_kib / 1024:6.1f} MiB "
      + aim("memory", game_kib / bare_kib, 1.4))
bare_session, game_session = session_kib("bare.session"), session_kib("game.idle")
print(f"session      bare {bare_session / 1024:6.1f} MiB pipeball {game_session / 1024:6.1f} MiB "
      + aim("session memory", game_session / bare_session, 1.4)
      + " over 10 s on the home screen, a JVM up in each")
first_session = session_kib("game.first")
print(f"             the first session, which makes the shader binaries and font subsets: "
      f"{first_session / 1024:.1f} MiB, ratio {first_session / bare_session:.2f}x, for the record")

phases = {}
for line in open(f"{data}/game.traces"):
    words = line.split()
    if len(words) >= 3 and words[0] == "startup:" and words[-1] == "ms":
        phases.setdefault(" ".join(words[1:-2]), []).append(float(words[-2]))
print("phases       " + ", ".join(f"{name} {statistics.median(ms):.1f} ms"
                                  for name, ms in phases.items())
      + " (median of each; the JVM runs on a thread of its own)")

frame = benchmarks("frames")
live = frame["BM_LiveFrame"]["cpu_time"]
clear = frame["BM_BareClearAndPresent"]["cpu_time"]
wall = frame["BM_LiveFrame"]["real_time"]
print(f"frame        bare {clear:.2f} ms  pipeball {live:.2f} ms CPU per frame at 720 x 1280  "
      f"ratio {live / clear:.2f}x  (wall {wall:.2f} ms a frame, of 16.7 ms at 60 Hz)")
bare_idle, game_idle = cpu_share("bare"), cpu_share("game")
print(f"idle         bare {bare_idle:.0f}%  pipeball {game_idle:.0f}% of a core over 10 s at 60 Hz  "
      f"ratio {game_idle / bare_idle:.2f}x")

side = benchmarks("java")
home = side["BM_JavaBytesPerFrameOnTheHomeScreen"]["java_bytes_per_frame"]
play = side["BM_JavaBytesPerFrameInAutoplay"]["java_bytes_per_frame"]
hour = side["BM_HourOfAutoplayWithJava"]
minute_kib, hour_kib = hour["rss_after_minute_kib"], hour["rss_after_hour_kib"]
growth = 100 * (hour_kib - minute_kib) / minute_kib
print(f"java         {home:.2f} bytes per frame on the home screen (aim: none), {play:.2f} in "
      f"autoplay (its SDK requests){'' if home < 1 else ', MISSED'}")
if home >= 1:
    missed.append("java bytes per frame")
print(f"hour         resident {minute_kib / 1024:.1f} MiB after the first minute, "
      f"{hour_kib / 1024:.1f} MiB after an hour of autoplay with the Java side "
      f"({growth:+.1f}%, aim within 10%{'' if abs(growth) <= 10 else ', MISSED'}; "
      f"{hour['runs']:.0f} runs)")
if abs(growth) > 10:
    missed.append("memory over an hour")
if missed:
    print("missed: " + ", ".join(missed))
sys.exit(1 if missed else 0)
EOF
