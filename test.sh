#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and runs every test: the
# unit tests under AddressSanitizer and UBSan, then every test of the Release
# build, the end-to-end tests against the real window included, in a private
# Xvfb display with SDL_AUDIODRIVER=dummy. Fails when any test fails; the
# last lines are the summary of the Release run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --test

jobs=$(nproc)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOLLBROOK_TESTS=ON >/dev/null
cmake --build build/release -j"$jobs"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTOLLBROOK_TESTS=ON -DTOLLBROOK_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$jobs"

export SDL_AUDIODRIVER=dummy
status=0
echo "== Unit tests (AddressSanitizer + UBSan)"
ctest --test-dir build/asan --output-on-failure --no-tests=error -j"$jobs" -LE 'e2e|content|lint' || status=1
echo "== Unit and end-to-end tests (Release)"
scripts/with-xvfb.sh ctest --test-dir build/release --output-on-failure --no-tests=error -j"$jobs" || status=1
exit $status
