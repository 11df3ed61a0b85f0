#!/usr/bin/env bash
# What the game costs while the player does nothing, next to the bare SDL
# OpenGL window (bench/bare_window.cpp) in the same private Xvfb display at
# 1280x720:
#
#  - the main menu, in the game itself, untouched;
#  - the bridge, the busiest level, with the player standing
#    (bench/busiest_level.play);
#  - the keeper's first dialog box, waiting to be read
#    (bench/still_dialog.play).
#
# The two in a level are played by tollbrook-play --window, which runs the
# real main loop in a real window at the real frame rate. For each: the
# program's CPU over BENCH_IDLE_SECONDS (default 10) after 2 s to settle
# (utime + stime from /proc/<pid>/stat), the X server's meanwhile, resident
# memory (VmRSS, VmHWM) and how many frames a second reached the window
# (bench/frame_probe.cpp, preloaded without pixel reads). Median of
# BENCH_IDLE_RUNS runs (default 3) each. It never fails on the figures.
#
#   bench/idle.sh [BUILD_DIR]
#
# Without BUILD_DIR it configures and builds a Release tree in build/bench
# with -DTOLLBROOK_BENCH=ON. With BENCH_SUMMARY=FILE it also appends
# "name value" lines for bench/budget.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib.sh
bench_pin bench/idle.sh "$@"
[[ -n ${XVFB_PID:-} ]] || exec scripts/with-xvfb.sh bench/idle.sh "$@"
xvfb_pid=$XVFB_PID
seconds=${BENCH_IDLE_SECONDS:-10}
runs=${BENCH_IDLE_RUNS:-3}
python=/usr/bin/python3

source bench/lib.sh
bench_build "${1:-}" tollbrook tollbrook-play bare_window libframe_probe.so
bench_game tollbrook-idle
frames() { [[ -f $1 ]] && wc -l <"$1" || echo 0; }

# start LOG DIR COMMAND...: runs COMMAND in DIR with the counting probe.
start() {
    local log=$1 dir=$2
    shift 2
    rm -f "$log"
    (cd "$dir" && TOLLBROOK_FRAME_LOG=$log TOLLBROOK_FRAME_SAMPLES=0 \
        LD_PRELOAD=$build/libframe_probe.so exec "$@" 2>/dev/null) &
    child=$!
}

# until_line FILE PATTERN: waits (60 s at most) for a line matching PATTERN.
until_line() {
    local i
    for i in $(seq 600); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        kill -0 "$child" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# sample NAME LOG: lets the program settle, then measures it; the figures of
# each run go into RESULTS (cpu xcpu rss hwm fps).
sample() {
    local name=$1 log=$2
    sleep 2
    local t0 c0 x0 f0 t1 c1 x1 f1
    t0=$(now_us) c0=$(cpu_ticks "$child") x0=$(cpu_ticks "$xvfb_pid") f0=$(frames "$log")
    sleep "$seconds"
    t1=$(now_us) c1=$(cpu_ticks "$child") x1=$(cpu_ticks "$xvfb_pid") f1=$(frames "$log")
    awk -v n="$name" -v s=$(( t1 - t0 )) -v c=$(( c1 - c0 )) -v x=$(( x1 - x0 )) \
        -v f=$(( f1 - f0 )) -v hz="$clock_ticks" -v rss="$(memory_kb "$child" VmRSS)" \
        -v hwm="$(memory_kb "$child" VmHWM)" \
        'BEGIN { printf "%s %.1f %.1f %d %d %.1f\n", n, 100 * c / hz / (s / 1e6), 100 * x / hz / (s / 1e6), rss, hwm, f / (s / 1e6) }' \
        >>"$work/results"
    stop
}

# The last step of a script: its line number, as the trace names it.
last_step() { grep -n -v -E '^[[:space:]]*(#|$)' "$1" | tail -n 1 | cut -d: -f1; }

for run in $(seq "$runs"); do
    start "$work/bare.log" "$game" "$build/bare_window" "$menu_bg"
    for _ in $(seq 200); do (( $(frames "$work/bare.log") >= 3 )) && break; sleep 0.05; done
    sample bare "$work/bare.log"

    start "$work/menu.log" "$game" "$build/tollbrook"
    $python tests/e2e/xscreen.py watch --out "$work/menu-shot" --timeout 30 "menu:0.6=$menu_bg" >/dev/null ||
        { echo "the main menu never showed" >&2; exit 1; }
    sample menu "$work/menu.log"

    for script in busiest_level still_dialog; do
        play=bench/$script.play
        # tollbrook-play prints a step's trace line as the step begins.
        (TOLLBROOK_FRAME_LOG=$work/$script.log TOLLBROOK_FRAME_SAMPLES=0 \
            LD_PRELOAD=$build/libframe_probe.so exec stdbuf -oL "$build/tollbrook-play" --window \
            --trace "$play" >"$work/$script.trace" 2>"$work/$script.err") &
        child=$!
        until_line "$work/$script.trace" "| $play:$(last_step "$play") " ||
            { echo "$play did not reach its last step:" >&2; cat "$work/$script.err" >&2; exit 1; }
        sample "$script" "$work/$script.log"
    done
done

# name -> median of each column over the runs
summary() {
    local name=$1 column=$2
    median $(awk -v n="$name" -v c="$column" '$1 == n { print $c }' "$work/results")
}

bare_cpu=$(summary bare 2)
echo "Idle cost, Xvfb 1280x720x24, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), median of $runs runs of ${seconds} s"
printf '%-28s %8s %8s %8s %11s %11s %12s\n' "" "CPU" "x bare" "X CPU" "VmRSS" "VmHWM" "frames/s"
for name in bare menu busiest_level still_dialog; do
    cpu=$(summary "$name" 2) xcpu=$(summary "$name" 3) rss=$(summary "$name" 4) hwm=$(summary "$name" 5) fps=$(summary "$name" 6)
    ratio=$(awk -v g="$cpu" -v b="$bare_cpu" 'BEGIN { if (b > 0) printf "%.2f", g / b; else print "n/a" }')
    printf '%-28s %6s %% %8s %6s %% %11s %11s %12s\n' "$name" "$cpu" "$ratio" "$xcpu" "$(mb "$rss")" "$(mb "$hwm")" "$fps"
    if [[ -n ${BENCH_SUMMARY:-} ]]; then
        printf 'idle_%s_cpu %s\nidle_%s_xcpu %s\nidle_%s_rss %s\nidle_%s_fps %s\n' \
            "$name" "$cpu" "$name" "$xcpu" "$name" "$rss" "$name" "$fps" >>"$BENCH_SUMMARY"
    fi
done
echo "goals: CPU at most 1.0 x the bare window's on the level and with the dialog box over it, at most 0.2 x on the still menu; VmRSS at most 20 MB above the bare window's"
