#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and runs every test: the
# unit tests in a Release build and again under AddressSanitizer and UBSan,
# and the end-to-end tests against the real window in a private Xvfb display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --test

jobs=$(nproc)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOLLBROOK_TESTS=ON >/dev/null
cmake --build build/release -j"$jobs"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTOLLBROOK_TESTS=ON -DTOLLBROOK_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$jobs"

export SDL_AUDIODRIVER=dummy
# A private display for the windowed tests, gone when this script ends.
display=:$(( 90 + RANDOM % 400 ))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

status=0
echo "== Unit and end-to-end tests (Release)"
ctest --test-dir build/release --output-on-failure -j"$jobs" || status=1
echo "== Unit tests (AddressSanitizer + UBSan)"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build/asan --output-on-failure -j"$jobs" -LE e2e || status=1
exit $status
