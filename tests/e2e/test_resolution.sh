#!/usr/bin/env bash
# The window size in the real window, on a 1920 by 1080 screen of its own:
# the size list leaves out what the screen cannot hold (keeping the cell
# empty), choosing 1600 by 900 brings up the restart notice, Save writes it,
# and the next start opens a 1600 by 900 window.
if [[ $# -ge 1 && ${E2E_RESOLUTION_SCREEN:-} != 1920x1080 ]]; then
    E2E_RESOLUTION_SCREEN=1920x1080 exec "$(dirname "$0")/../../scripts/with-xvfb.sh" --size 1920x1080 \
        env E2E_RESOLUTION_SCREEN=1920x1080 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
[[ $(xdpyinfo | awk '/dimensions:/ { print $2; exit }') == 1920x1080 ]] || e2e_fail "the screen is not 1920x1080"

e2e_case "choose 1600x900"
e2e_workdir
layout=$E2E_GAME/res/layout/main_menu_l.xml
settings=$E2E_GAME/res/settings.xml
menu_bg=$(e2e_background main) || exit 1
options_bg=$(e2e_image "$(e2e_xml "$layout" 'string(/main_menu/option/@bg)')") || exit 1
num() { e2e_xml "$layout" "string($1)"; }
res=/main_menu/option/resolution
[[ $(e2e_xml "$settings" 'string(/settings/resolution/@w)') == 1280 ]] || e2e_fail "the shipped window is not 1280 wide"

# The grid cell of the size list's entry k: four to a row.
slot_x=$(num $res/slot/@x) slot_y=$(num $res/slot/@y) step_w=$(num $res/slot/@w) step_h=$(num $res/slot/@h)
cell() { echo "$(( slot_x + ($1 % 4) * step_w )),$(( slot_y + ($1 / 4) * step_h )),$(( step_w - 16 )),$(( step_h - 16 ))"; }
k_1600=-1 k_1920=-1 k_big=-1
n=$(num "count($res/dim)")
for (( k = 0; k < n; k++ )); do
    case "$(num "$res/dim[$(( k + 1 ))]/@x")x$(num "$res/dim[$(( k + 1 ))]/@y")" in
        1600x900) k_1600=$k ;;
        1920x1080) k_1920=$k ;;
        1920x1200) k_big=$k ;;
    esac
done
(( k_1600 >= 0 && k_1920 >= 0 && k_big >= 0 )) || e2e_fail "the layout lacks 1600x900, 1920x1080 or 1920x1200"
notice="$(( $(num /main_menu/option/restart/@x) - 200 )),$(( $(num /main_menu/option/restart/@y) - 10 )),400,20"

e2e_start
e2e_wait_window
[[ $E2E_WIN_W == 1280 && $E2E_WIN_H == 720 ]] || e2e_fail "the first window is ${E2E_WIN_W}x$E2E_WIN_H"
e2e_focus
e2e_move 1100 80
e2e_wait_picture menu "$menu_bg" "$options_bg"
e2e_click $(( $(num '/main_menu/main/button[4]/@x') + 100 )) $(( $(num '/main_menu/main/button[4]/@y') + 25 ))
e2e_wait_picture options "$options_bg" "$menu_bg"
closed=$E2E_SHOT
e2e_click $(( $(num $res/change/@x) + 40 )) $(( $(num $res/change/@y) + 20 ))
e2e_move 1100 20
e2e_wait_change list "$closed" "$(cell "$k_1920")"
list=$E2E_SHOT
# 1920x1080 fits the screen and has its button; 1920x1200 does not, and
# its cell shows the bare background.
empty=$(e2e_away_from "$options_bg" "$(cell "$k_big")")
(( empty < 6 )) || e2e_fail "something is drawn in the cell of 1920x1200 (difference $empty)"
shown=$(e2e_away_from "$options_bg" "$(cell "$k_1920")")
(( shown >= 6 )) || e2e_fail "no button for 1920x1080 (difference $shown)"
no_notice=$(e2e_away_from "$options_bg" "$notice")
(( no_notice < 6 )) || e2e_fail "the restart notice shows before a change (difference $no_notice)"
echo "   away from the background: 1920x1200 cell $empty, 1920x1080 cell $shown, notice $no_notice"

IFS=, read -r cx cy _ _ <<<"$(cell "$k_1600")"
e2e_click $(( cx + 20 )) $(( cy + 16 ))
e2e_move 1100 20
e2e_wait_change restart-notice "$list" "$notice" 6
e2e_click $(( $(num /main_menu/option/save/@x) + 40 )) $(( $(num /main_menu/option/save/@y) + 20 ))
deadline=$(e2e_deadline 5)
until [[ $(e2e_xml "$settings" 'concat(/settings/resolution/@w, "x", /settings/resolution/@h)') == 1600x900 ]]; do
    e2e_before "$deadline" || e2e_fail "the settings do not hold 1600x900 after Save"
    sleep 0.1
done
# The running window keeps its size until the next start.
e2e_read_geometry
[[ $E2E_WIN_W == 1280 && $E2E_WIN_H == 720 ]] || e2e_fail "the window changed size at once: ${E2E_WIN_W}x$E2E_WIN_H"
e2e_key alt+F4
e2e_expect_exit 0

e2e_step "restart"
e2e_start
e2e_wait_window
[[ $E2E_WIN_W == 1600 && $E2E_WIN_H == 900 ]] || e2e_fail "the window after a restart is ${E2E_WIN_W}x$E2E_WIN_H"
e2e_focus
e2e_move 1100 80
e2e_wait_picture menu-at-1600 "$menu_bg" "$options_bg"
e2e_key alt+F4
e2e_expect_exit 0

e2e_pass
