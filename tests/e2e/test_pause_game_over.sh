#!/usr/bin/env bash
# The heads-up display, the pause menu and the game-over screen in the real
# window. A new game of the "knockout" story (tests/play/fixtures), whose
# one event knocks the player out on reaching the riverbank: the tray shows
# over the bridge; P brings up the pause menu, the health plate still in its
# corner, and Escape puts it away;
# walking left to the riverbank ends in the game-over screen with a quote
# under its heading; its menu leads back to the main menu.
#
# With E2E_SCREENSHOTS=DIR the shots are kept there as hud.png, pause.png
# and game_over.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
E2E_WAIT=${E2E_WAIT:-40}

e2e_case "pause and game over"
e2e_workdir
mkdir -p "$E2E_GAME/tests/play"
cp -r "$E2E_REPO/tests/play/fixtures" "$E2E_GAME/tests/play/fixtures"
sed -i 's|cur="[^"]*"|cur="tests/play/fixtures/knockout.xml"|' "$E2E_GAME/res/settings.xml"
menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
hud=$E2E_GAME/$(e2e_xml "$E2E_GAME/res/default.xml" 'string(/config/hud/@layout)')
[[ -f $hud ]] || e2e_fail "the content index names no heads-up display layout"
# at NAME PATH: "file@x,y" of an image placed by the layout.
image_at() { echo "$(e2e_image "$1")@$(e2e_xml "$hud" "string($2/@x)"),$(e2e_xml "$hud" "string($2/@y)")"; }
tray_button=$(e2e_xml "$hud" 'string(/hud/tray/opt/@img_b)')
tray_x=$(e2e_xml "$hud" 'string(/hud/tray/opt/@x)') tray_y=$(e2e_xml "$hud" 'string(/hud/tray/opt/@y)')
tray=$(e2e_image "$tray_button")@$tray_x,$tray_y
tray_region="$tray_x,$tray_y,56,56"
save_x=$(e2e_xml "$hud" 'string(/hud/pause/menu/button[1]/@x)') save_y=$(e2e_xml "$hud" 'string(/hud/pause/menu/button[1]/@y)')
save_button=$(e2e_image "$(e2e_xml "$hud" 'string(/hud/pause/menu/button[1]/@img_b)')")@$save_x,$save_y
# The left end of the Save button, clear of its caption.
save_region="$(( save_x + 6 )),$(( save_y + 6 )),90,36"
over=$(image_at "$(e2e_xml "$hud" 'string(/hud/game_over/bg/@img)')" /hud/game_over/bg)
quote_y=$(e2e_xml "$hud" 'string(/hud/game_over/title/@y)')
quote_region="240,$quote_y,800,34"
# The health plate's left end, clear of the number written over it.
health_region="$(e2e_xml "$hud" 'string(/hud/tray/health/bg/@x)'),$(e2e_xml "$hud" 'string(/hud/tray/health/bg/@y)'),50,56"
# A bare stretch of the panel: its heading is written over the picture now.
title_region="220,330,200,60"

# wait_for NAME PICTURE REGION [BELOW]: screenshots until the region looks
# like the picture drawn alone (within BELOW, default 14).
wait_for() {
    local deadline distance
    deadline=$(e2e_deadline "$E2E_WAIT")
    while e2e_before "$deadline"; do
        e2e_shot "$1"
        distance=$(e2e_away_from "$2" "$3")
        (( distance <= ${4:-14} )) && return 0
        sleep 0.2
    done
    e2e_fail "$1: region $3 never looked like $(basename "${2%@*}") (last distance $distance)"
}
e2e_start
e2e_wait_window 20
e2e_focus
e2e_move 640 10
e2e_wait_picture menu "$menu_bg" "$diff_bg"

e2e_step "a new game shows the tray"
e2e_key Down Return
e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
e2e_key Down Down Return
sleep 1
e2e_key Right Return Return
wait_for hud "$tray" "$tray_region"
hud_shot=$E2E_SHOT

e2e_step "P opens the pause menu, Escape resumes"
e2e_key p
wait_for pause "$save_button" "$save_region"
pause_shot=$E2E_SHOT
e2e_key Escape
e2e_wait_change resumed "$pause_shot" "$save_region" 10
wait_for resumed "$tray" "$tray_region"
# Whether to save or go on, the player sees how they stand: under the menu
# the plate's corner looked as it does over the level (the shot of the new
# game may still have caught the level fading in).
read -r -a region <<<"${health_region//,/ }"
distance=$(e2e_shot_diff "$E2E_SHOT" "$pause_shot" "${region[@]}")
echo "   health plate: mean difference $distance from the level's"
(( ${distance%.*} <= 10 )) || e2e_fail "the pause menu hides the health plate (difference $distance)"

e2e_step "knocked out on the riverbank"
xdotool keydown Left
wait_for game-over "$over" "$title_region" 20
xdotool keyup Left
sleep 0.5
e2e_shot game-over
over_shot=$E2E_SHOT
read -r shot_spread < <(e2e_measure "$over_shot" "spread:$quote_region")
read -r bare_spread < <(e2e_measure "=$over" "spread:$quote_region")
echo "   quote line: grey-level spread $shot_spread over the bare screen's $bare_spread"
(( shot_spread >= bare_spread + 8 )) || e2e_fail "no quote under the heading (spread $shot_spread, bare $bare_spread)"

e2e_step "the game-over menu quits to the main menu"
e2e_key Down Down Return
e2e_wait_picture main-menu "$menu_bg" "$diff_bg"

e2e_key alt+F4
e2e_expect_exit 0

e2e_keep_screenshots "$hud_shot" hud.png "$pause_shot" pause.png "$over_shot" game_over.png
e2e_pass
