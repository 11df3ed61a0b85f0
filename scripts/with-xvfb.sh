#!/usr/bin/env bash
# Runs a command under a private Xvfb display of 1280x720 at 24 bits, gone
# when the command ends: the windowed tests and the benchmarks see a real X
# server that nothing else draws on. Xvfb picks a free display number itself
# (-displayfd), so two runs never share one. Exports DISPLAY, XVFB_PID (for
# measuring the server) and SDL_AUDIODRIVER=dummy (no sound card needed).
#
#   scripts/with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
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
