#!/usr/bin/env bash
# The speed budget in one table: every benchmark of bench/ run once, each
# figure next to its goal, with the machine and its load named.
#
#   bench/budget.sh [BUILD_DIR] [ACT.play]
#
#  - launch to the main menu against the bare window's first frame
#    (bench/startup.sh, both in the same run);
#  - idle CPU and resident memory in the main menu, on the bridge (the
#    busiest level) and with a dialog box waiting to be read, against the
#    bare window (bench/idle.sh);
#  - every shipped level standing and walking end to end: CPU and frames a
#    second reaching the window against the bare window's in the same run,
#    and resident memory (bench/levels.sh);
#  - our own code per frame on the bridge crowded with 40 characters, with
#    the HUD, through the recorder (bench/crowded_bridge.sh);
#  - a level change, loading to first frame (bench/micro_change_level);
#  - scripted play of the first act, headless (bench/play_speed.sh): ACT.play,
#    by default tests/play/act_talker.play, or the longest script of
#    tests/play while that is not there.
#
# Everything runs on two cores (bench_pin, bench/lib.sh), with the software
# renderer's two threads: the weak machine the goals are for.
#
# Without BUILD_DIR it configures and builds a Release tree in build/bench
# with -DTOLLBROOK_BENCH=ON. It never fails on the figures, only when a
# benchmark cannot run. Each benchmark's own output goes to
# build/logs/budget-*.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib.sh
bench_pin bench/budget.sh "$@"

build=${1:-}
if [[ -z $build ]]; then
    build=build/bench
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLLBROOK_TESTS=OFF -DTOLLBROOK_BENCH=ON >/dev/null
    cmake --build "$build" --target tollbrook tollbrook-play bare_window frame_probe micro_change_level >/dev/null
fi
build=$(cd "$build" && pwd)
act=${2:-}
if [[ -z $act ]]; then
    act=tests/play/act_talker.play
    # The script that plays longest: the most time waited and walked.
    [[ -f $act ]] || act=$(wc -l tests/play/*.play | sort -n | awk '$2 != "total" { f = $2 } END { print f }')
fi
[[ -f $act ]] || { echo "no script $act" >&2; exit 2; }

logs=build/logs
mkdir -p "$logs"
summary=$logs/budget-summary.txt
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# run NAME COMMAND...: one benchmark, its output kept in the log.
run() {
    local name=$1
    shift
    printf '%-22s' "$name" >&2
    if "$@" >"$logs/budget-$name.log" 2>&1; then
        echo "done" >&2
    else
        echo "FAILED, see $logs/budget-$name.log" >&2
        tail -n 20 "$logs/budget-$name.log" >&2
        exit 1
    fi
}

# BENCH_TABLE_ONLY=1 prints the table of the last run again.
if [[ -z ${BENCH_TABLE_ONLY:-} ]]; then
    rm -f "$summary"
    run startup env BENCH_IDLE_SECONDS=0 bench/startup.sh "$build"
    run idle env BENCH_SUMMARY="$summary" bench/idle.sh "$build"
    run levels env BENCH_SUMMARY="$summary" bench/levels.sh "$build"
    run crowded bench/crowded_bridge.sh "$build" 40
    run change_level "$build/micro_change_level" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_filter='sizes_only:0'
    run play_speed env BENCH_RUNS=3 bench/play_speed.sh "$build" "$act"
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

get() { awk -v k="$1" '$1 == k { print $2 }' "$summary"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
verdict() { if awk "BEGIN { exit !($1) }"; then echo "met"; else echo "MISSED"; fi; }
mb() { awk -v k="$1" 'BEGIN { printf "%+.1f MB", k / 1024 }'; }

startup_log=$logs/budget-startup.log
menu_ms=$(sed -n 's/^launch to main menu (median) *\([0-9]*\) ms.*/\1/p' "$startup_log")
bare_ms=$(sed -n 's/^launch to first frame (median) *[0-9]* ms *\([0-9]*\) ms/\1/p' "$startup_log")
read -r menu_cpu_ms bare_cpu_ms < <(awk '/processor time by then/ { print $(NF - 3), $(NF - 1) }' "$startup_log") || true

bare_cpu=$(get idle_bare_cpu) bare_rss=$(get idle_bare_rss)
menu_cpu=$(get idle_menu_cpu) menu_rss=$(get idle_menu_rss)
level_cpu=$(get idle_busiest_level_cpu) level_rss=$(get idle_busiest_level_rss)
dialog_cpu=$(get idle_still_dialog_cpu)
bare_fps=$(get idle_bare_fps) level_fps=$(get idle_busiest_level_fps) dialog_fps=$(get idle_still_dialog_fps)

# "  frame      0.0037    0.0147  435.0175" of tollbrook-play --profile
read -r frame_median frame_p99 < <(awk '$1 == "frame" { print $2, $3 }' "$logs/budget-crowded.log") || true
# The time on the wall; the pictures decode on other threads, so the main
# thread's processor time says little.
read -r change_ms < <(awk '/sizes_only:0.*_median/ { print $2 }' "$logs/budget-change_level.log") || true
# The main loop's, the whole process's and per second of processor time.
read -r play_x proc_x cpu_x < <(awk 'NR > 1 && $1 != "goal:" { print $4, $6, $8 }' "$logs/budget-play_speed.log" | tr -d x) || true

cpu_model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Speed budget: $(nproc) cores, $cpu_model; load $load_before before, $load_after after; $(date -u +%Y-%m-%d)"
printf '| %-58s | %-22s | %-14s | %-6s |\n' "figure" "measured" "goal" "verdict"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..60})" "$(printf -- '-%.0s' {1..24})" "$(printf -- '-%.0s' {1..16})" "$(printf -- '-%.0s' {1..8})"
row() { printf '| %-58s | %-22s | %-14s | %-6s |\n' "$1" "$2" "$3" "$4"; }
row "launch to main menu / bare window's first frame" "$menu_ms / $bare_ms ms = $(ratio "$menu_ms" "$bare_ms")x" "<= 1.2x" "$(verdict "$menu_ms <= 1.2 * $bare_ms")"
row "  processor time used by then" "$menu_cpu_ms / $bare_cpu_ms ms = $(ratio "$menu_cpu_ms" "$bare_cpu_ms")x" "" ""
row "idle CPU, main menu (still) / bare window" "$menu_cpu / $bare_cpu % = $(ratio "$menu_cpu" "$bare_cpu")x" "<= 0.2x" "$(verdict "$menu_cpu <= 0.2 * $bare_cpu")"
row "idle CPU, dialog box over the bridge / bare window" "$dialog_cpu / $bare_cpu % = $(ratio "$dialog_cpu" "$bare_cpu")x" "<= 1.0x" "$(verdict "$dialog_cpu <= 1.0 * $bare_cpu")"
row "  frames a second reaching the window, dialog / bare" "$dialog_fps / $bare_fps" "" ""
row "idle CPU, busiest level (bridge) / bare window" "$level_cpu / $bare_cpu % = $(ratio "$level_cpu" "$bare_cpu")x" "<= 1.0x" "$(verdict "$level_cpu <= 1.0 * $bare_cpu")"
row "  frames a second reaching the window, bridge / bare" "$level_fps / $bare_fps" "" ""
row "VmRSS, main menu - bare window" "$(mb $(( menu_rss - bare_rss )))" "<= +20 MB" "$(verdict "$menu_rss - $bare_rss <= 20480")"
row "VmRSS, busiest level - bare window" "$(mb $(( level_rss - bare_rss )))" "<= +20 MB" "$(verdict "$level_rss - $bare_rss <= 20480")"
# Every level, against the bare window of the levels' own runs.
lbare_cpu=$(get level_bare_cpu) lbare_fps=$(get level_bare_fps) lbare_rss=$(get level_bare_rss)
for level in $(get levels | tr ',' ' '); do
    for way in stand walk; do
        cpu=$(get "level_${level}-${way}_cpu") fps=$(get "level_${level}-${way}_fps")
        label=standing
        [[ $way == walk ]] && label=walking
        row "CPU, $level, $label / bare" "$cpu / $lbare_cpu % = $(ratio "$cpu" "$lbare_cpu")x" "<= 1.0x" "$(verdict "$cpu <= 1.0 * $lbare_cpu")"
        if [[ $way == walk ]]; then
            row "  frames a second reaching the window, walking / bare" "$fps / $lbare_fps = $(ratio "$fps" "$lbare_fps")x" ">= 0.97x" "$(verdict "$fps >= 0.97 * $lbare_fps")"
        else
            # A still frame is left out, not lost: what changes is shown.
            row "  frames a second reaching the window, standing / bare" "$fps / $lbare_fps" "" ""
        fi
    done
    rss=$(get "level_${level}-walk_rss")
    row "VmRSS, $level - bare window" "$(mb $(( rss - lbare_rss )))" "<= +20 MB" "$(verdict "$rss - $lbare_rss <= 20480")"
done
row "our code per frame, bridge with 40 characters, median" "$frame_median ms" "<= 1 ms" "$(verdict "$frame_median <= 1")"
row "our code per frame, bridge with 40 characters, p99" "$frame_p99 ms" "<= 2 ms" "$(verdict "$frame_p99 <= 2")"
row "level change, bridge to market, load to first frame" "$change_ms ms" "<= 100 ms" "$(verdict "$change_ms <= 100")"
row "scripted play, $(basename "$act"), headless, main loop" "${play_x}x real time" ">= 50x" "$(verdict "$play_x >= 50")"
row "  whole process, start-up included / per processor second" "${proc_x}x / ${cpu_x}x" "" ""
