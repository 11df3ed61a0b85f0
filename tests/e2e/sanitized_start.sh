#!/usr/bin/env bash
# The game built with AddressSanitizer and UBSan starts, shows the main menu
# and ends with exit code 0 on Alt+F4, with nothing at all on standard error:
# no leak, no memory error, no undefined behaviour. Leaks inside the system's
# libraries are suppressed by scripts/lsan.supp, and only those.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
export LSAN_OPTIONS="suppressions=$E2E_REPO/scripts/lsan.supp:print_suppressions=0"
# Mesa's software GL driver is unloaded on the way out, before the leak check
# runs, and what it leaves behind can then no longer be told from a leak of
# ours. Loaded from the start it stays, and its leaks are named and
# suppressed like any system library's.
for driver in /usr/lib/*/dri/swrast_dri.so; do
    [[ -f $driver ]] && export LD_PRELOAD=$driver
done
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export E2E_WAIT=60  # a sanitized start is several times slower

e2e_case "sanitized start and Alt+F4"
e2e_workdir
e2e_start
e2e_wait_window 60
e2e_wait_picture menu "$(e2e_background main)"
e2e_focus
e2e_key alt+F4
e2e_expect_exit 0 60
[[ ! -s $E2E_GAME/stderr.txt ]] || e2e_fail "the sanitized game wrote on standard error"
e2e_pass
