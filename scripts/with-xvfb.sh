#!/usr/bin/env bash
# Runs a command under a private Xvfb display of 1280x720 (or the size
# given) at 24 bits, gone when the command ends: the windowed tests and the
# benchmarks see a real X server that nothing else draws on. Xvfb picks a
# free display number itself (-displayfd), so two runs never share one.
# Exports DISPLAY, XVFB_PID (for measuring the server) and
# SDL_AUDIODRIVER=dummy (no sound card needed).
#
#   scripts/with-xvfb.sh [--size WIDTHxHEIGHT] COMMAND [ARGS...]
set -euo pipefail
size=1280x720
if [[ ${1:-} == --size ]]; then
    [[ ${2:-} =~ ^[0-9]+x[0-9]+$ ]] || { echo "$0: --size wants WIDTHxHEIGHT, e.g. 1920x1080" >&2; exit 2; }
    size=$2
    shift 2
fi
[[ $# -ge 1 ]] || { echo "usage: $0 [--size WIDTHxHEIGHT] COMMAND [ARGS...]" >&2; exit 2; }

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 200); do
    [[ -s $display_file ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb failed to start" >&2; exit 2; }
    sleep 0.05
done
[[ -s $display_file ]] || { echo "Xvfb did not start within 10 s" >&2; exit 2; }

export DISPLAY=:$(head -n 1 "$display_file")
export XVFB_PID=$xvfb_pid
export SDL_AUDIODRIVER=dummy
status=0
"$@" || status=$?
exit $status
