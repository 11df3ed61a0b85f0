#!/usr/bin/env bash
# Every shipped level (the default story's and each sample pack's own),
# with the player standing and walking end to end and back, next to the bare
# SDL OpenGL window (bench/bare_window.cpp) in the same run: the program's
# CPU (utime + stime), frames a second reaching the window
# (bench/frame_probe.cpp) and resident memory (VmRSS), each against the bare
# window's. The levels are played by tollbrook-play --window from copies
# that start a new game on them (bench/levels.py); the walk leaves out the
# trigger areas and fences, so nothing stops it, and draws what the level
# draws.
#
# Pinned to two cores (bench_pin in bench/lib.sh), as the weak machines the
# goals are for. Median of BENCH_RUNS runs (default 3) of BENCH_SECONDS
# (default 6) each, after 2 s to settle; BENCH_LEVELS=REGEX measures only the
# levels whose names (such as default-bridge) match. It never fails on the
# figures.
#
#   bench/levels.sh [BUILD_DIR]
#
# Without BUILD_DIR it configures and builds a Release tree in build/bench
# with -DTOLLBROOK_BENCH=ON. With BENCH_SUMMARY=FILE it also appends
# "name value" lines for bench/budget.sh. Still frames are left out of the
# window by design, so a level standing may reach the window less often than
# the bare window without a frame lost: what changes is shown.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib.sh
bench_pin bench/levels.sh "$@"
[[ -n ${XVFB_PID:-} ]] || exec scripts/with-xvfb.sh bench/levels.sh "$@"
seconds=${BENCH_SECONDS:-6}
runs=${BENCH_RUNS:-3}
python=/usr/bin/python3

bench_build "${1:-}" tollbrook-play bare_window libframe_probe.so
bench_game tollbrook-levels
mapfile -t levels < <($python bench/levels.py "$work/levels" | grep -E -- "${BENCH_LEVELS:-.}")
frames() { [[ -f $1 ]] && wc -l <"$1" || echo 0; }

# measure NAME LOG: after 2 s, the child's CPU, frames and memory over
# $seconds, appended to the results as "NAME cpu fps rss".
measure() {
    local name=$1 log=$2 t0 c0 f0 t1 c1 f1
    sleep 2
    t0=$(now_us) c0=$(cpu_ticks "$child") f0=$(frames "$log")
    sleep "$seconds"
    t1=$(now_us) c1=$(cpu_ticks "$child") f1=$(frames "$log")
    kill -0 "$child" 2>/dev/null || { echo "$name ended while it was measured" >&2; exit 1; }
    awk -v n="$name" -v s=$(( t1 - t0 )) -v c=$(( c1 - c0 )) -v f=$(( f1 - f0 )) -v hz="$clock_ticks" \
        -v rss="$(memory_kb "$child" VmRSS)" \
        'BEGIN { printf "%s %.1f %.1f %d\n", n, 100 * c / hz / (s / 1e6), f / (s / 1e6), rss }' >>"$work/results"
    stop
}

# probe LOG: the environment that has every frame reaching the window logged.
probe() { echo "TOLLBROOK_FRAME_LOG=$1 TOLLBROOK_FRAME_SAMPLES=0 LD_PRELOAD=$build/libframe_probe.so"; }

for run in $(seq "$runs"); do
    rm -f "$work/bare.log"
    (cd "$game" && exec env $(probe "$work/bare.log") "$build/bare_window" "$menu_bg" 2>/dev/null) &
    child=$!
    for _ in $(seq 200); do (( $(frames "$work/bare.log") >= 3 )) && break; sleep 0.05; done
    measure bare "$work/bare.log"
    for level in "${levels[@]}"; do
        for way in stand walk; do
            script=$work/levels/$level-$way.play log=$work/$level-$way.log trace=$work/$level-$way.trace
            rm -f "$log"
            (exec env $(probe "$log") stdbuf -oL "$build/tollbrook-play" --window --trace \
                --content "$work/levels/$level.tbkmod" "$script" >"$trace" 2>"$work/err") &
            child=$!
            # The step after the level showed: standing's wait, the walk's first step.
            wait_started "$script" "$trace"
            measure "$level-$way" "$log"
        done
    done
done

# name -> median of a column over the runs
summary() { median $(awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$work/results"); }
bare_cpu=$(summary bare 2) bare_fps=$(summary bare 3) bare_rss=$(summary bare 4)
echo "Levels, Xvfb 1280x720x24, cores $(taskset -pc $$ | sed 's/.*: //'), load $(cut -d' ' -f1-3 /proc/loadavg), median of $runs runs of ${seconds} s"
printf '%-30s %8s %7s %9s %7s %12s\n' "" "CPU" "x bare" "frames/s" "x bare" "VmRSS-bare"
printf '%-30s %6s %% %7s %9s %7s %12s\n' bare "$bare_cpu" 1.00 "$bare_fps" 1.00 "$(mb "$bare_rss")"
for level in "${levels[@]}"; do
    for way in stand walk; do
        name=$level-$way
        cpu=$(summary "$name" 2) fps=$(summary "$name" 3) rss=$(summary "$name" 4)
        printf '%-30s %6s %% %7s %9s %7s %+9.1f MB\n' "$name" "$cpu" \
            "$(awk -v a="$cpu" -v b="$bare_cpu" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')" "$fps" \
            "$(awk -v a="$fps" -v b="$bare_fps" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')" \
            "$(awk -v a="$rss" -v b="$bare_rss" 'BEGIN { print (a - b) / 1024 }')"
        if [[ -n ${BENCH_SUMMARY:-} ]]; then
            printf 'level_%s_cpu %s\nlevel_%s_fps %s\nlevel_%s_rss %s\n' "$name" "$cpu" "$name" "$fps" "$name" "$rss" >>"$BENCH_SUMMARY"
        fi
    done
done
if [[ -n ${BENCH_SUMMARY:-} ]]; then
    printf 'level_bare_cpu %s\nlevel_bare_fps %s\nlevel_bare_rss %s\n' "$bare_cpu" "$bare_fps" "$bare_rss" >>"$BENCH_SUMMARY"
    printf 'levels %s\n' "${levels[*]}" | tr ' ' ',' | sed 's/^levels,/levels /' >>"$BENCH_SUMMARY"
fi
echo "goals: frames a second at least 0.97 x the bare window's walking, CPU at most 1.0 x its, VmRSS at most 20 MB above it, on every level"
