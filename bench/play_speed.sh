#!/usr/bin/env bash
# Seconds of play per second of wall clock for scripted play, headless: the
# main loop alone (from tollbrook-play --profile) and the whole process
# (start-up, loading and shutdown included), and per second of processor
# time of the whole process (user and system), which a machine busy with
# other work does not change. Median of BENCH_RUNS runs (default 5) per
# script. The goal is at least 50 times real time.
#
#   bench/play_speed.sh [BUILD_DIR] [SCRIPT.play...]
#
# Without BUILD_DIR it configures and builds a Release tree in build/bench.
# Without scripts it plays bench/menu_minute.play and the walk from the
# bridge to the market and back. It never fails on the figures, only when a
# script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${BENCH_RUNS:-5}

build=${1:-}
if [[ -z $build ]]; then
    build=build/bench
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOLLBROOK_TESTS=OFF -DTOLLBROOK_BENCH=ON >/dev/null
    cmake --build "$build" --target tollbrook-play >/dev/null
fi
shift || true
scripts=("$@")
[[ ${#scripts[@]} -gt 0 ]] || scripts=(bench/menu_minute.play tests/play/walk_bridge_market.play)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-28s %7s %11s %7s %10s %7s %7s %7s\n' script "play s" "loop wall s" "loop x" \
    "process s" "proc x" "cpu s" "cpu x"
TIMEFORMAT='%U %S'
for script in "${scripts[@]}"; do
    loop_walls=() process_walls=() cpus=()
    played=0
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s.%N)
        { time "$build/tollbrook-play" --profile "$script" >"$tmp/out"; } 2>"$tmp/cpu"
        end=$(date +%s.%N)
        out=$(<"$tmp/out")
        cpus+=("$(awk 'END { print $1 + $2 }' "$tmp/cpu")")
        # "profile: N frames, P s of play in W s (Rx real time)"
        played=$(sed -n 's/^profile: [0-9]* frames, \([0-9.]*\) s of play in \([0-9.]*\) s.*/\1/p' <<<"$out")
        loop_walls+=("$(sed -n 's/^profile: [0-9]* frames, [0-9.]* s of play in \([0-9.]*\) s.*/\1/p' <<<"$out")")
        process_walls+=("$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')")
    done
    loop=$(printf '%s\n' "${loop_walls[@]}" | median)
    process=$(printf '%s\n' "${process_walls[@]}" | median)
    cpu=$(printf '%s\n' "${cpus[@]}" | median)
    awk -v name="$(basename "$script")" -v p="$played" -v l="$loop" -v w="$process" -v c="$cpu" \
        'BEGIN { printf "%-28s %7.2f %11.3f %6.0fx %10.3f %6.0fx %7.3f %6.0fx\n", name, p, l, p / l, w, p / w, c, p / c }'
done
echo "goal: at least 50x real time"
