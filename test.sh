#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and runs every test in two
# passes:
#   1. AddressSanitizer + UBSan, built with clang: the unit tests, the
#      sanitized game started, shown and closed in a private Xvfb display, a
#      minute per seed of random play in its window (monkey), and a short run
#      of every loader's fuzzer over its corpus; then ThreadSanitizer, built
#      with clang, over the tests of the decoding threads and a level change;
#   2. Release: the unit tests, the end-to-end tests against the real window
#      (Xvfb, SDL_AUDIODRIVER=dummy), and the checks of the tree (content,
#      format, include order).
# One line per phase; the full output of each phase is in build/logs/. Ends
# with one summary of both passes and fails when any test fails. Rebuilds are
# quick: Ninja, and ccache shared by every checkout of the project.
set -uo pipefail
cd "$(dirname "$0")"
root=$PWD
logs=$root/build/logs
mkdir -p "$logs"
export CCACHE_BASEDIR=$root  # cache hits across checkouts in other folders
export SDL_AUDIODRIVER=dummy
jobs=$(nproc)
start=$SECONDS

# phase NAME LOG COMMAND...: runs COMMAND with its output in LOG, printing
# one line; on failure the end of the log follows.
phase() {
    local name=$1 log=$2 began=$SECONDS
    shift 2
    printf '%-44s' "$name"
    if "$@" >"$log" 2>&1; then
        echo "ok ($(( SECONDS - began )) s)"
        return 0
    fi
    echo "FAILED ($(( SECONDS - began )) s), see $log"
    tail -n 40 "$log" | sed 's/^/    | /'
    return 1
}

# build DIR CMAKE_OPTIONS...: configures with Ninja and ccache (a tree made
# by another generator is made afresh) and builds.
build() {
    local dir=$1
    shift
    if [[ -f $dir/CMakeCache.txt ]] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    # So is a tree made with another compiler than the one asked for.
    local compiler
    compiler=$(printf '%s\n' "$@" | sed -n 's/^-DCMAKE_CXX_COMPILER=//p')
    if [[ -n $compiler && -f $dir/CMakeCache.txt ]] &&
        ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*$compiler\$" "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DTOLLBROOK_TESTS=ON "$@" &&
        cmake --build "$dir" -j"$jobs" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

# build_only "TARGET..." DIR CMAKE_OPTIONS...: build, of those targets only.
build_only() {
    local targets=$1
    shift
    BUILD_TARGETS=$targets build "$@"
}

# tests NAME LOG CTEST_ARGS...: a ctest pass under a private X display; its
# result line goes into the summary.
summary=()
status=0
tests() {
    local name=$1 log=$2
    shift 2
    phase "$name" "$log" scripts/with-xvfb.sh ctest --output-on-failure --no-tests=error -j"$jobs" "$@" || status=1
    local line failed
    line=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)
    failed=$(sed -n '/^The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' | sed 's/^\s*/      /')
    summary+=("$(printf '  %-26s %s' "$name:" "${line:-no result, see $log}")")
    [[ -n $failed ]] && summary+=("$failed")
}

phase "Setting up the machine" "$logs/setup.log" scripts/setup.sh --test || exit 1
phase "Building Release (build/release)" "$logs/build-release.log" \
    build build/release -DCMAKE_BUILD_TYPE=Release || exit 1
phase "Building ASan + UBSan + fuzzers (build/asan)" "$logs/build-asan.log" \
    build build/asan -DCMAKE_BUILD_TYPE=Debug -DTOLLBROOK_SANITIZE=ON -DTOLLBROOK_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ || exit 1

phase "Building ThreadSanitizer tests (build/tsan)" "$logs/build-tsan.log" \
    build_only "tollbrook_tests tollbrook-play" build/tsan -DCMAKE_BUILD_TYPE=Debug \
    -DTOLLBROOK_TSAN=ON -DCMAKE_CXX_COMPILER=clang++ || exit 1

tests "ASan + UBSan pass" "$logs/test-asan.log" --test-dir build/asan -LE 'e2e|content|lint|install'
tests "ThreadSanitizer pass" "$logs/test-tsan.log" --test-dir build/tsan -L threads
tests "Release pass" "$logs/test-release.log" --test-dir build/release

echo
echo "Summary ($(( SECONDS - start )) s):"
printf '%s\n' "${summary[@]}"
exit $status
