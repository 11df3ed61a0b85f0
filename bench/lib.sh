# Shared by the whole-process benchmarks (bench/startup.sh, bench/idle.sh):
# the build they measure, a private copy of the game to run, and the clocks
# and counters they read. Sourced, from the repository root.

# bench_pin SCRIPT ARGS...: runs the calling benchmark again on two cores
# (BENCH_CORES, default 0-1) with the software renderer's two rasterising
# threads, once: the figures of a weak machine, whatever this one has. What
# it starts (the X server, the game, the bare window) inherits the cores.
bench_pin() {
    [[ -n ${BENCH_PINNED:-} ]] && return 0
    exec env BENCH_PINNED=1 LP_NUM_THREADS=2 taskset -c "${BENCH_CORES:-0-1}" "$@"
}

# bench_build BUILD_DIR TARGET...: sets `build` to the absolute path of the
# tree to measure. With no BUILD_DIR it configures and builds a Release tree
# in build/bench with the benchmarks on; either way each target must be there.
bench_build() {
    build=$1
    shift
    if [[ -z $build ]]; then
        build=build/bench
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLLBROOK_TESTS=OFF \
            -DTOLLBROOK_BENCH=ON >/dev/null
        cmake --build "$build" --target "${@/libframe_probe.so/frame_probe}" >/dev/null
    fi
    build=$(cd "$build" && pwd)
    local file
    for file in "$@"; do
        [[ -e $build/$file ]] || { echo "missing $build/$file: configure with -DTOLLBROOK_BENCH=ON" >&2; exit 2; }
    done
}

# bench_game PREFIX: a scratch folder `work` (removed on exit, along with the
# program still running as `child`) holding a copy of the game in `game`,
# so nothing a run writes touches the repository; `menu_bg` is the main
# menu's background picture in it, which tells when the menu is on screen.
bench_game() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    child=""
    trap bench_cleanup EXIT
    game=$work/game
    mkdir -p "$game"
    cp -r res "$game/res"
    [[ -d mods ]] && cp -r mods "$game/mods"
    menu_bg=$game/$(xmllint --xpath "string(/res/image[@name='main_bg']/@path)" "$game/res/layout/main_menu_r.xml")
    [[ -f $menu_bg ]] || { echo "no main_bg in res/layout/main_menu_r.xml" >&2; exit 2; }
}

bench_cleanup() {
    if [[ -n $child ]]; then kill "$child" 2>/dev/null || true; wait "$child" 2>/dev/null || true; fi
    rm -rf "$work"
}

# stop: ends the running program the way the window's close box would (SDL
# turns SIGTERM into a quit event).
stop() {
    kill -TERM "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
    child=""
}

# wait_started SCRIPT TRACE: waits until the running `child`, a
# tollbrook-play --trace writing TRACE, reaches SCRIPT's step on line 8 (the
# step after the level showed); exits with its complaints if it ended first.
wait_started() {
    for _ in $(seq 600); do
        grep -q -- "| $1:8 " "$2" 2>/dev/null && return
        kill -0 "$child" 2>/dev/null || { echo "$1 did not start:" >&2; cat "$work/err" >&2; exit 1; }
        sleep 0.1
    done
}

now_us() { local t=${EPOCHREALTIME/./}; echo $(( 10#$t )); }
clock_ticks=$(getconf CLK_TCK)
# cpu_ticks PID: utime + stime of all the process's threads.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# memory_kb PID KEY: a line of /proc/PID/status, such as VmRSS.
memory_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
median() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
