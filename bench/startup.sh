#!/usr/bin/env bash
# Whole-process benchmark of the game under a private Xvfb display at
# 1280x720, next to a bare SDL OpenGL window (bench/bare_window.cpp):
#
#  - launch to the first presented frame, and launch to the first presented
#    frame of the main menu: median of BENCH_RUNS runs (default 5). Both
#    programs run with bench/frame_probe.cpp preloaded, which logs the time of
#    every buffer swap with a grid of pixels read from the back buffer; the
#    main menu's frame is the first whose pixels look like the menu
#    background picture (bench/frame_log.py). Nothing polls the screen while
#    the clock runs, so the measurement does not take CPU from the game.
#    The processor time each had used by then is logged too: on a busy
#    machine it tells what start-up costs from how long it waited its turn.
#  - idle CPU on the main menu over BENCH_IDLE_SECONDS (default 10), from
#    utime + stime in /proc/<pid>/stat, and resident memory (VmRSS, VmHWM in
#    /proc/<pid>/status), without the probe; for the X server as well, which
#    does the other half of the drawing work.
#
# Prints the figures and how they compare with the goals (launch to the main
# menu at most 1.2 times the bare window's launch to its first frame; idle
# CPU at most 1.3 times the bare window's; resident memory at most 20 MB
# above it). It never fails on the figures.
#
#   bench/startup.sh [BUILD_DIR]
#
# Without BUILD_DIR it configures and builds a Release tree in build/bench
# with -DTOLLBROOK_BENCH=ON. With one, that tree must hold tollbrook,
# bare_window and libframe_probe.so. It runs itself under
# scripts/with-xvfb.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib.sh
bench_pin bench/startup.sh "$@"
# A private display, so nothing else draws while the clock runs.
[[ -n ${XVFB_PID:-} ]] || exec scripts/with-xvfb.sh bench/startup.sh "$@"
xvfb_pid=$XVFB_PID

runs=${BENCH_RUNS:-5}
idle_seconds=${BENCH_IDLE_SECONDS:-10}
python=/usr/bin/python3

source bench/lib.sh
bench_build "${1:-}" tollbrook bare_window libframe_probe.so
bench_game tollbrook-bench
if [[ -f $game/res/settings.xml ]]; then
    size=$(xmllint --xpath 'concat(/settings/resolution/@w, "x", /settings/resolution/@h)' "$game/res/settings.xml" 2>/dev/null || true)
    if [[ -n $size && $size != 1280x720 && $size != x ]]; then
        echo "res/settings.xml asks for a ${size} window; this benchmark measures 1280x720" >&2
        exit 2
    fi
fi
# launch LOG COMMAND...: starts COMMAND in the game's folder with the probe.
launch() {
    local log=$1
    shift
    rm -f "$log"
    (cd "$game" && TOLLBROOK_FRAME_LOG=$log LD_PRELOAD=$build/libframe_probe.so exec "$@" 2>/dev/null) &
    child=$!
}

# wait_frames LOG COUNT: until the probe has logged COUNT frames (20 s at most).
wait_frames() {
    local i
    for i in $(seq 400); do
        [[ -f $1 ]] && (( $(wc -l <"$1") >= $2 )) && return 0
        sleep 0.05
    done
    echo "only $(wc -l <"$1" 2>/dev/null || echo 0) frames were presented in 20 s" >&2
    return 1
}

# Whole milliseconds, as bench/budget.sh reads them.
median_ms() { printf '%.0f' "$(median "$@")"; }

game_first=() game_menu=() bare_first=() game_menu_cpu=() bare_first_cpu=()
for run in $(seq "$runs"); do
    log=$work/game-$run.log
    start=$(now_us)
    launch "$log" "$build/tollbrook"
    # The menu is the second frame (after the card), and a still menu is not shown again: wait
    # for a frame that looks like it.
    wait_frames "$log" 2
    menu=""
    for _ in $(seq 200); do
        menu=$($python bench/frame_log.py match "$log" "$menu_bg") && break
        sleep 0.1
    done
    stop
    read -r first _ < <($python bench/frame_log.py first "$log")
    [[ -n $menu ]] || { echo "run $run: the main menu never showed" >&2; exit 1; }
    read -r menu menu_cpu <<<"$menu"
    game_first+=($(( (first - start) / 1000 )))
    game_menu+=($(( (menu - start) / 1000 )))
    game_menu_cpu+=($(( menu_cpu / 1000 )))

    log=$work/bare-$run.log
    start=$(now_us)
    launch "$log" "$build/bare_window" "$menu_bg"
    wait_frames "$log" 3
    stop
    read -r first first_cpu < <($python bench/frame_log.py first "$log")
    bare_first+=($(( (first - start) / 1000 )))
    bare_first_cpu+=($(( first_cpu / 1000 )))
done

# idle NAME COMMAND...: starts COMMAND without the probe, waits for the menu
# background on screen, lets it settle, and measures.
idle() {
    local name=$1
    shift
    (cd "$game" && exec "$@" 2>/dev/null) &
    child=$!
    $python tests/e2e/xscreen.py watch --out "$work/idle-$name" --timeout 20 "menu:0.6=$menu_bg" >/dev/null ||
        { echo "$name: the menu picture never showed" >&2; exit 1; }
    sleep 2
    local t0 c0 x0 t1 c1 x1
    t0=$(now_us) c0=$(cpu_ticks "$child") x0=$(cpu_ticks "$xvfb_pid")
    sleep "$idle_seconds"
    t1=$(now_us) c1=$(cpu_ticks "$child") x1=$(cpu_ticks "$xvfb_pid")
    local seconds
    seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e6 }')
    printf -v "cpu_$name" '%s' "$(awk -v d=$(( c1 - c0 )) -v s="$seconds" -v hz="$clock_ticks" 'BEGIN { printf "%.1f", 100 * d / hz / s }')"
    printf -v "xcpu_$name" '%s' "$(awk -v d=$(( x1 - x0 )) -v s="$seconds" -v hz="$clock_ticks" 'BEGIN { printf "%.1f", 100 * d / hz / s }')"
    printf -v "rss_$name" '%s' "$(memory_kb "$child" VmRSS)"
    printf -v "hwm_$name" '%s' "$(memory_kb "$child" VmHWM)"
    stop
}
idle game "$build/tollbrook"
idle bare "$build/bare_window" "$menu_bg"

g_first=$(median_ms "${game_first[@]}") g_menu=$(median_ms "${game_menu[@]}") b_first=$(median_ms "${bare_first[@]}")
ratio=$(awk -v g="$cpu_game" -v b="$cpu_bare" 'BEGIN { if (b > 0) printf "%.2f", g / b; else print "n/a" }')
rss_diff=$(( rss_game - rss_bare ))

verdict() { if awk "BEGIN { exit !($1) }"; then echo "met"; else echo "NOT met"; fi; }

echo "Tollbrook start-up and idle benchmark: Xvfb 1280x720x24, $(nproc) cores, $runs runs, ${idle_seconds} s idle"
printf '%-36s %14s %14s\n' "" "game" "bare window"
printf '%-36s %11s ms %11s ms\n' "launch to first frame (median)" "$g_first" "$b_first"
printf '%-36s %11s ms %14s\n' "launch to main menu (median)" "$g_menu" "-"
printf '%-36s %11s ms %11s ms\n' "  processor time by then (median)" "$(median_ms "${game_menu_cpu[@]}")" "$(median_ms "${bare_first_cpu[@]}")"
printf '%-36s %14s %14s\n' "idle CPU on the menu" "$cpu_game %" "$cpu_bare %"
printf '%-36s %14s %14s\n' "  X server's CPU meanwhile" "$xcpu_game %" "$xcpu_bare %"
printf '%-36s %14s %14s\n' "resident memory (VmRSS)" "$(mb "$rss_game")" "$(mb "$rss_bare")"
printf '%-36s %14s %14s\n' "peak resident memory (VmHWM)" "$(mb "$hwm_game")" "$(mb "$hwm_bare")"
echo "runs, launch to main menu (ms): ${game_menu[*]}"
echo "runs, launch to first frame (ms): game ${game_first[*]}; bare window ${bare_first[*]}"
echo
menu_ratio=$(awk -v g="$g_menu" -v b="$b_first" 'BEGIN { if (b > 0) printf "%.2f", g / b; else print "n/a" }')
echo "goal: launch to the main menu at most 1.2 x the bare window's launch to its first frame:" \
    "$g_menu ms against $b_first ms, ratio $menu_ratio ($(verdict "$g_menu <= 1.2 * $b_first"))"
if [[ $ratio == n/a ]]; then cpu_verdict="the bare window used no CPU"; else cpu_verdict=$(verdict "$ratio <= 1.3"); fi
echo "goal: idle CPU at most 1.3 x the bare window's: ratio $ratio ($cpu_verdict)"
echo "goal: resident memory at most 20 MB above the bare window's: $(mb "$rss_diff") ($(verdict "$rss_diff <= 20480"))"
