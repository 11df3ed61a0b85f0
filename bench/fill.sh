#!/usr/bin/env bash
# What the renderer fills a frame on every shipped level while the player
# walks (the walk of bench/levels.py): logical pixels drawn opaque and
# blended, and how many of each were turned away (hidden by a nearer opaque
# piece, or a clear texel of a blended one), averaged over
# the frames shown in BENCH_SECONDS (default 6) after the walk began, as
# screens of 1280x720. A software renderer's cost follows these figures.
# The device writes them under TOLLBROOK_FILL_LOG (engine/FillCounter).
#
#   bench/fill.sh [BUILD_DIR]
#
# BUILD_DIR needs tollbrook-play; without it a Release tree is built in
# build/bench. BENCH_LEVELS=REGEX measures only the levels that match.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib.sh
[[ -n ${XVFB_PID:-} ]] || exec scripts/with-xvfb.sh bench/fill.sh "$@"
seconds=${BENCH_SECONDS:-6}

bench_build "${1:-}" tollbrook-play
bench_game tollbrook-fill
mapfile -t levels < <(/usr/bin/python3 bench/levels.py "$work/levels" | grep -E -- "${BENCH_LEVELS:-.}")
printf '%-24s %8s %8s %10s %10s %8s\n' "walking, screens a frame" opaque blended "opaque rej" "blend rej" filled
for level in "${levels[@]}"; do
    script=$work/levels/$level-walk.play fill=$work/$level.fill trace=$work/$level.trace
    (exec env TOLLBROOK_FILL_LOG="$fill" stdbuf -oL "$build/tollbrook-play" --window --trace \
        --content "$work/levels/$level.tbkmod" "$script" >"$trace" 2>"$work/err") &
    child=$!
    wait_started "$script" "$trace"
    start=$(wc -l <"$fill")
    sleep "$seconds"
    stop
    # Each frame: opaque, blended, and of each the pixels turned away; what
    # is filled is what was not.
    tail -n +"$((start + 1))" "$fill" | awk -v n="$level" -v s=$((1280 * 720)) '
        NF == 4 { o += $1; b += $2; ro += $3; rb += $4; f++ }
        END { if (f) printf "%-24s %8.2f %8.2f %10.2f %10.2f %8.2f\n", n, o / f / s, b / f / s,
              ro / f / s, rb / f / s, (o + b - ro - rb) / f / s }'
done
