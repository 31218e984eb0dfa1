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
#   frame        CPU time per frame of the benchmark's live scene at 720 x 1280, beside the bare
#                window's clear-and-present frame; and its wall time, which must fit the display's
#                period (the median of REPETITIONS runs of the benchmark, 3)
#   run          CPU time per presented frame of the game itself in autoplay at 720 x 1280 (the
#                CPU of a launch of 600 frames less that of one of 120, over the 480 between; the
#                median of RUN_RUNS pairs, 3)
#   peer         the same for Extreme Tux Racer's menu at 720 x 1280 (Debian's extremetuxracer, a
#                lean 3D game capped at 60 frames a second), measured in this run: its CPU from 5 s
#                after launch to 15 s over the frames it presented meanwhile (counted at each
#                glXSwapBuffers by desktop_swap_counter), the median of PEER_RUNS launches (3)
#                after an untimed one. Aim: the game's run frame no dearer than the peer's menu
#                frame. Skipped, and said so, when the game is not installed
#   idle         CPU share of the home screen left alone, from 5 s after launch to 15 s (before
#                its demo starts at 20 s), beside the bare window presenting 60 times a second
#                over the same span; the median of IDLE_RUNS launches (3)  aim < 10% of a core
#   java         Java heap bytes per frame in a steady run (aim: none), and resident memory after
#                the first minute and after an hour of headless autoplay with the Java side
#                (aim: within 10%)
# Exits 1 when an aim is missed.
#
# Measured on a shared 15-core machine under load (Mesa 22 llvmpipe, Xvfb, 720 x 1280):
#   idle    the still home screen 1.7% of a core (the bare window presenting at 60 Hz: 5.2%);
#           before still frames went undrawn it drew and presented every frame, 150% of a core
#   run     17.5 ms CPU per frame of autoplay beside Extreme Tux Racer's menu at 18.4 ms (0.96x;
#           the peer's launches spread from 14.7 to 22.0 ms as the machine's load moves, so the
#           margin is thin). With the world drawn at the window's own size (--world-scale 1) the
#           game's frame is about 31 ms. Of the 17.5: about 10 ms is the world's lit, fogged
#           fragment stage at half size, 6 ms the stretch over the window (a plain textured pass
#           over every pixel, the same with nearest filtering or a blit), 2 ms the game's thread;
#           the UI under 1 ms
#   frame   the benchmark's live scene 15.0 ms CPU, 2 ms of it on the game's thread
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
swaps=$build/bench/desktop/libdesktop_swap_counter.so
peer=/usr/games/etr
for program in "$game" "$bare" "$frames" "$java" "$swaps"; do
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

"$frames" --benchmark_format=json --benchmark_repetitions="${REPETITIONS:-3}" \
    --benchmark_report_aggregates_only=true 2>/dev/null >"$data/frames.json"

# CPU seconds (every thread's) of a running process so far.
cpu_seconds() {
    awk -v tick="$(getconf CLK_TCK)" '{ print ($14 + $15) / tick }' "/proc/$1/stat"
}
# The share of a core a command takes from 5 s after its launch to 15 s, in percent.
idle_share() {
    "$@" >/dev/null 2>&1 &
    local pid=$! from to
    sleep 5
    from=$(cpu_seconds "$pid")
    sleep 10
    to=$(cpu_seconds "$pid")
    wait "$pid"
    awk -v a="$from" -v b="$to" 'BEGIN { print 10 * (b - a) }'
}
for ((i = 0; i < ${IDLE_RUNS:-3}; ++i)); do
    idle_share "$bare" --window 720x1280 --seconds 16 --rate 60 >>"$data/bare.idle.runs"
    idle_share env XDG_CACHE_HOME="$data/game-cache" "$game" --window 720x1280 --seconds 16 \
        --data-dir "$data/game" >>"$data/game.idle.runs"
done
# CPU milliseconds per frame of the game in autoplay, from two launches that differ only in how
# many frames they present: their start-up and their way out cancel.
run_frame() {
    local frames
    for frames in 120 600; do
        /usr/bin/time -f "%U %S" -o "$data/run.$frames" env XDG_CACHE_HOME="$data/game-cache" \
            "$game" --autoplay --frames "$frames" --window 720x1280 --data-dir "$data/game" \
            >/dev/null 2>&1
    done
    awk '{ cpu[NR] = $1 + $2 } END { print 1000 * (cpu[2] - cpu[1]) / 480 }' \
        "$data/run.120" "$data/run.600"
}
for ((i = 0; i < ${RUN_RUNS:-3}; ++i)); do run_frame >>"$data/run.runs"; done

# The peer's menu, on a display of its own at the window's size (it opens at the screen's size),
# with a home of its own that asks for a window and its default 60 frames a second.
swapped() { od -An -tu8 "$1" 2>/dev/null | tr -d ' ' || true; }
peer_frame() {
    local home=$data/peer-home count=$data/peer.swaps
    mkdir -p "$home/.etr"
    printf '[fullscreen] 0\n[res_type] 0\n[framerate] 60\n' >"$home/.etr/options.txt"
    rm -f "$count"
    xvfb-run -a -s "-screen 0 720x1280x24" \
        env HOME="$home" LD_PRELOAD="$swaps" SWAP_COUNT_FILE="$count" "$peer" >/dev/null 2>&1 &
    local runner=$! pid="" tries=0 from to first last
    while [[ -z $pid ]] && ((tries++ < 50)); do
        sleep 0.1
        pid=$(pgrep -n -x etr -P "$runner" || true)
    done
    [[ -n $pid ]] || { echo "peer did not start" >&2; kill "$runner"; return 1; }
    sleep 5
    from=$(cpu_seconds "$pid") first=$(swapped "$count")
    sleep 10
    to=$(cpu_seconds "$pid") last=$(swapped "$count")
    kill "$pid"
    wait "$runner" || true
    awk -v a="$from" -v b="$to" -v f="${first:-0}" -v l="${last:-0}" \
        'BEGIN { if (l > f) print 1000 * (b - a) / (l - f); else print "none" }'
}
if [[ -x $peer ]]; then
    peer_frame >/dev/null
    for ((i = 0; i < ${PEER_RUNS:-3}; ++i)); do peer_frame >>"$data/peer.runs"; done
fi

/usr/bin/time -f "%e %U %S %M" -o "$data/bare.session" "$bare" --window 720x1280 --seconds 10 \
    "${bare_jvm[@]}" 2>/dev/null
/usr/bin/time -f "%e %U %S %M" -o "$data/game.session" env XDG_CACHE_HOME="$data/game-cache" \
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
    # Repeated benchmarks are read by their median.
    return {b["name"].split("/")[0]: b for b in found
            if b.get("aggregate_name", "median") == "median"}

def idle_share(name):
    return statistics.median(float(line) for line in open(f"{data}/{name}.idle.runs"))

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
bare_session, game_session = session_kib("bare.session"), session_kib("game.session")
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
run = statistics.median(float(line) for line in open(f"{data}/run.runs"))
try:
    peer_runs = [line.strip() for line in open(f"{data}/peer.runs")]
    peer = [float(ms) for ms in peer_runs if ms != "none"]
except FileNotFoundError:
    peer_runs, peer = [], None
if peer is None:
    print(f"run          pipeball {run:.2f} ms CPU per frame of autoplay at 720 x 1280; "
          "peer skipped: Extreme Tux Racer is not installed (apt-get install extremetuxracer)")
elif not peer:
    print(f"run          pipeball {run:.2f} ms CPU per frame of autoplay at 720 x 1280; "
          "peer MISSED: Extreme Tux Racer presented no frames")
    missed.append("peer frame")
else:
    peer_ms = statistics.median(peer)
    print(f"run          pipeball {run:.2f} ms CPU per frame of autoplay at 720 x 1280, "
          f"beside the peer: {aim('run frame', run / peer_ms, 1.0)}")
    print(f"peer         Extreme Tux Racer's menu {peer_ms:.2f} ms CPU per frame at 720 x 1280 "
          f"(median of {len(peer)} launches: {', '.join(f'{ms:.1f}' for ms in peer)} ms"
          + (f"; {len(peer_runs) - len(peer)} more presented no frame in their span" if
             len(peer) < len(peer_runs) else "") + ")")
bare_idle, game_idle = idle_share("bare"), idle_share("game")
idle_aim = 10
print(f"idle         bare {bare_idle:.1f}% (presenting at 60 Hz)  pipeball {game_idle:.1f}% of a core "
      f"on the still home screen (aim < {idle_aim}%{'' if game_idle < idle_aim else ', MISSED'})")
if game_idle >= idle_aim:
    missed.append("idle")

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
