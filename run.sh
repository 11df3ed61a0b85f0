#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# Ninja and ccache, like test.sh; a tree made by another generator is remade.
if [[ -f build/release/CMakeCache.txt ]] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/release/CMakeCache.txt; then
    rm -rf build/release
fi
export CCACHE_BASEDIR=$PWD
cmake -S . -B build/release -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_BUILD_TYPE=Release -DTOLLBROOK_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/tollbrook
