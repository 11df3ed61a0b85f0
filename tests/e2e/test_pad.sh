#!/usr/bin/env bash
# The main menu with a pad alone, through the whole path a real pad takes:
# a virtual joystick attached to the SDL 2 library under SDL 1.2 (the
# preloaded tollbrook_virtual_pad beside the game), found and opened by the
# game at start, its buttons and stick turned into actions. The d-pad and
# the stick move the highlight, A opens New game's difficulty screen, B
# comes back, and A on Quit ends the game cleanly.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

helper=$(dirname "$E2E_BIN")/tollbrook_virtual_pad.so
[[ -f $helper ]] || e2e_fail "no virtual pad helper at $helper"

e2e_case "pad"
e2e_workdir
layout=$E2E_GAME/res/layout/main_menu_l.xml
menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
declare -a bx by bw bh
for (( i = 0; i < 8; i++ )); do
    node="/main_menu/main/button[$(( i + 1 ))]"
    bx[i]=$(e2e_xml "$layout" "string($node/@x)")
    by[i]=$(e2e_xml "$layout" "string($node/@y)")
    bw[i]=$(e2e_xml "$layout" "string($node/@w)")
    bh[i]=$(e2e_xml "$layout" "string($node/@h)")
done
readonly NEW_GAME=1 LOAD=2 QUIT=7
strip() { echo "$(( bx[$1] + 10 )),$(( by[$1] + 10 )),40,$(( bh[$1] - 20 ))"; }

pipe=$E2E_TMP/pad.fifo
mkfifo "$pipe"
export TOLLBROOK_VIRTUAL_PAD=$pipe
LD_PRELOAD=$helper e2e_start
# Read-write, so opening it never waits for a pad that was not attached.
exec 7<>"$pipe"
# Held open for the whole case, so each line reaches the pad at once.
pad() { echo "$*" >&7; }
tap() { pad button "$1" 1; sleep 0.1; pad button "$1" 0; }

e2e_wait_window
e2e_wait_picture menu "$menu_bg" "$diff_bg"
grep -q "virtual pad: attached" "$E2E_GAME/stderr.txt" ||
    e2e_fail "the virtual pad was not attached: $(cat "$E2E_GAME/stderr.txt")"
menu_shot=$E2E_SHOT

e2e_step "d-pad and stick"
# D-pad down lights New game, the stick pushed down the next one; up on
# the stick goes back.
tap 12
e2e_wait_change dpad-down "$menu_shot" "$(strip $NEW_GAME)"
lit_new=$E2E_SHOT
pad axis 1 30000; sleep 0.1; pad axis 1 0
e2e_wait_change stick-down "$lit_new" "$(strip $LOAD)"
pad axis 1 -30000; sleep 0.1; pad axis 1 0
e2e_wait_change stick-up "$E2E_SHOT" "$(strip $LOAD)"

e2e_step "A and B"
tap 0
e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
tap 1
e2e_wait_picture back "$menu_bg" "$diff_bg"

e2e_step "a pad plugged in"
# A second pad plugged in while the game runs is opened within a couple of
# seconds: its d-pad lights New game, tried once a second until it does.
pad plug
before=$E2E_SHOT
moved=0
for (( try = 0; try < 10; try++ )); do
    pad button2 12 1; sleep 0.1; pad button2 12 0
    if E2E_WAIT=1 e2e_wait_screen plugged-$try --changed-from "$before" --region "$(strip $NEW_GAME)" --min 4; then
        moved=1
        break
    fi
done
(( moved )) || e2e_fail "the pad plugged in later moved nothing: $E2E_VERDICT"

e2e_step "quit"
# Up from New game wraps round to Quit; A there ends the game.
tap 11
e2e_wait_change on-quit "$E2E_SHOT" "$(strip $QUIT)"
tap 0
e2e_expect_exit 0
exec 7>&-
e2e_pass
