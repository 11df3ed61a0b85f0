#!/usr/bin/env bash
# A new game in the real window, by keyboard: New game, Normal, the second
# look marked (a line under the cards says how to begin) and chosen again; the bridge appears with the player in that look's colours. Holding
# Right walks the player and scrolls the town until the crates on the bridge
# stop it; the lamplighter walks his round meanwhile; walking up to the
# keeper shows the talk icon over him; the right exit leads to the market;
# quitting from the pause screen returns to the main menu without a frame of
# the missing-picture checker. Places and pictures come from the content.
#
# With E2E_SCREENSHOTS=DIR the customisation, bridge and market shots are
# kept there as customise.png, bridge.png and market.png.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/steer.sh"
e2e_init "$@"
# Loading a level in a debug build on a busy machine takes a while.
E2E_WAIT=${E2E_WAIT:-40}

e2e_case "walk the town"
e2e_workdir
menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
skin_bg=$(e2e_background skin) || exit 1
loading=$E2E_GAME/res/gfx/load/loading.png
catalogue=$E2E_GAME/$(e2e_xml "$E2E_GAME/res/default.xml" 'string(/config/level/@list)')
[[ -f $catalogue ]] || e2e_fail "the content index names no level catalogue"

level_file() { e2e_level_file "$catalogue" "$@"; }
level_picture() { e2e_level_picture "$catalogue" "$@"; }
# sprite ID NAME ATTRIBUTE: an attribute of a sprite of a level file.
sprite() {
    local layout
    layout=$(level_file "$1" layout) || exit 1
    e2e_xml "$layout" "string(/level/sprites/*[@name='$2']/@$3)"
}
bridge=$(level_picture bridge) || exit 1
market=$(level_picture market) || exit 1
layout_file=$E2E_GAME/res/layout/main_menu_l.xml
look_path=$(e2e_xml "$layout_file" 'string(/main_menu/customize/orlan/menu[1]/button[2]/path[1]/@normal)')
[[ -n $look_path ]] || e2e_fail "the customisation layout has no second look"
confirm_y=$(e2e_xml "$layout_file" 'string(/main_menu/customize/confirm/@y)')
[[ -n $confirm_y ]] || e2e_fail "the customisation layout has no line saying how to begin"
confirm_region="340,$(( confirm_y - 12 )),600,24"
declare -a coats
for (( i = 1; i <= 3; i++ )); do
    sheet=$(e2e_xml "$layout_file" "string(/main_menu/customize/orlan/menu[1]/button[$i]/path[1]/@normal)")
    coats[i]=$(main_colour "$E2E_GAME/$sheet") || e2e_fail "cannot read the look $sheet"
done
echo "   coats of the three looks: ${coats[*]}"

e2e_start
e2e_wait_window 20
e2e_focus
start_probe
e2e_move 1270 10
e2e_wait_picture menu "$menu_bg" "$diff_bg"

e2e_step "new game by keyboard"
e2e_key Down Return
e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
e2e_key Down Down Return
e2e_wait_picture customise "$skin_bg" "$diff_bg"
# Right twice: the first look, then the second; Return marks it, and only
# a second Return on the same card begins.
e2e_key Right Right Return
sleep 0.5
shot customise
customise_shot=$E2E_SHOT
# The line under the cards that says how to begin.
read -r hint_spread < <(e2e_measure "$customise_shot" "spread:$confirm_region")
read -r bare_hint < <(e2e_measure "=$skin_bg" "spread:$confirm_region")
echo "   the line under the cards: grey-level spread $hint_spread over the bare screen's $bare_hint"
(( hint_spread >= bare_hint + 8 )) || e2e_fail "no line saying how to begin under the marked look"
e2e_key Return
e2e_wait_picture bridge "$bridge" "$loading" "$skin_bg"
start=$E2E_SHOT

e2e_step "the player in the second look"
px=$(sprite bridge Traveller x) py=$(sprite bridge Traveller y)
pw=$(sprite bridge Traveller w) ph=$(sprite bridge Traveller h)
player_box="$px,$py,$pw,$ph"
for (( i = 1; i <= 3; i++ )); do
    found "$start" "${coats[i]}" "$player_box"
    echo "   look $i coat pixels on the player: $FOUND"
    if (( i == 2 )); then
        (( FOUND >= 300 )) || e2e_fail "the player is not drawn in the second look's coat ${coats[2]} ($FOUND pixels)"
        coat_top=$BOX_Y0
    else
        (( FOUND < 30 )) || e2e_fail "the player shows look $i's coat ${coats[i]} ($FOUND pixels)"
    fi
done
coat=${coats[2]}

e2e_step "the path walker walks"
wx=$(sprite bridge Piet x) wy=$(sprite bridge Piet y)
walker_colour=$(main_colour "$E2E_GAME/$(e2e_xml "$(level_file bridge res)" "string(/res/image[@name='$(sprite bridge Piet img)']/@path)")")
[[ -n $wx && -n $walker_colour ]] || e2e_fail "the bridge has no path walker Piet"
walker_region="$(( wx - 60 )),$(( wy - 30 )),400,190"
found "$start" "$walker_colour" "$walker_region" 6
walker_before="$BOX_X0 $BOX_Y0"
(( FOUND > 50 )) || e2e_fail "the path walker is not on screen"
e2e_wait_change walker "$start" "$walker_region"
sleep 1
shot walker
found "$E2E_SHOT" "$walker_colour" "$walker_region" 6
[[ "$BOX_X0 $BOX_Y0" != "$walker_before" ]] || e2e_fail "the path walker stands still ($walker_before)"
echo "   path walker from $walker_before to $BOX_X0 $BOX_Y0"

e2e_step "walk right until the crates"
# The bottom strip of the bridge shows the town scrolling; only the level's
# own pictures are there.
strip="0,$(( E2E_LOGICAL_H - 30 )),$E2E_LOGICAL_W,30"
shot before-walk
xdotool keydown Right
e2e_wait_change scrolled "$E2E_SHOT" "$strip"
found "$E2E_SHOT" "$coat" "" 10
(( BOX_X0 > px + 100 )) || { xdotool keyup Right; e2e_fail "the background scrolled but the player did not walk (coat at $BOX_X0)"; }
# Still holding Right, the walk ends at the first blocked area: the town
# stands still for a whole second (a busy machine may show one frame late).
stopped="" still=0
shot walk-0
for n in $(seq 1 60); do
    sleep 0.5
    previous=$E2E_SHOT
    shot "walk-$n"
    ask diff "$previous" "$E2E_SHOT" "$strip"
    (( ANSWER == 0 )) && still=$(( still + 1 )) || still=0
    if (( still == 2 )); then stopped=$n; break; fi
done
xdotool keyup Right
[[ -n $stopped ]] || e2e_fail "the player walked on through the blocked area"
blocked=$(level_file bridge layout)
bx=$(e2e_xml "$blocked" 'string(/level/nowalk_areas/area[1]/@x)')
found "$E2E_SHOT" "$coat" "" 10
echo "   stopped with the coat at x $BOX_X0..$BOX_X1 (blocked area at level x $bx)"

e2e_step "down into the keeper's lane and up to him"
# The keeper's walking box: the player's must overlap it, and pass below the
# blocked areas on the way.
kx=$(sprite bridge Aldous x) ky=$(sprite bridge Aldous y)
box_y=$(e2e_xml "$blocked" "string(/level/sprites/player/box_v/@y)")
box_h=$(e2e_xml "$blocked" "string(/level/sprites/player/box_v/@h)")
keeper_box_y=$(( ky + $(e2e_xml "$blocked" "string(/level/sprites/*[@name='Aldous']/box_v/@y)") ))
lowest_block=0
# Only what stands above the keeper's lane is in the way (the strip that
# borders the stairs' doorway lies below it).
for (( i = 1; i <= $(e2e_xml "$blocked" 'count(/level/nowalk_areas/area)'); i++ )); do
    top=$(e2e_xml "$blocked" "string(/level/nowalk_areas/area[$i]/@y)")
    (( top < keeper_box_y )) || continue
    b=$(( top + $(e2e_xml "$blocked" "string(/level/nowalk_areas/area[$i]/@h)") ))
    (( b > lowest_block )) && lowest_block=$b
done
low=$(( lowest_block + 1 - box_y )) high=$(( keeper_box_y + $(e2e_xml "$blocked" "string(/level/sprites/*[@name='Aldous']/box_v/@h)") - box_y ))
(( low <= high )) || e2e_fail "the keeper stands where the player cannot reach him"
walk_into_lane lane "$coat" "$coat_top" "$py" "$low" "$high" "$strip"
echo "   player at y $PLAYER_Y (lane $low..$high)"

# Then along the lane in pulses until the player stands beside the keeper:
# his coat shows where he stands on screen, hers where she is.
keeper_colour=$(main_colour "$E2E_GAME/$(e2e_xml "$(level_file bridge res)" "string(/res/image[@name='$(sprite bridge Aldous img)']/@path)")")
walk_beside to-keeper "$coat" "$keeper_colour" "0,$ky,$E2E_LOGICAL_W,$(sprite bridge Aldous h)" "$strip"
keeper_x=$TARGET_X player_x=$PLAYER_X
# The icon is centred over the keeper's picture, above it.
icon=$(e2e_image talk_notify) || exit 1
icon_w=$($E2E_PYTHON -c 'import sys; from PIL import Image; print(Image.open(sys.argv[1]).size[0])' "$icon")
ask match "$E2E_SHOT" "$icon" "$(( keeper_x - icon_w / 2 - 24 )),$(( ky - 50 )),48,20"
read -r difference icon_x icon_y <<<"$ANSWER"
(( difference <= 12 )) ||
    e2e_fail "no talk icon over the keeper with the player beside him (gap $GAP; closest look: difference $difference at $icon_x,$icon_y)"
talk_shot=$E2E_SHOT
echo "   talk icon at $icon_x,$icon_y (difference $difference), keeper at x $keeper_x, player at x $player_x"

e2e_step "the right exit leads to the market"
xdotool keydown Right
E2E_WAIT=$(( E2E_WAIT * 3 )) e2e_wait_picture market "$market" "$bridge" "$loading"
xdotool keyup Right
market_shot=$E2E_SHOT

e2e_step "quit to the main menu"
e2e_watch_missing 120
sleep 0.3
e2e_key p
e2e_wait_change pause "$market_shot" "$(( E2E_LOGICAL_W / 2 - 100 )),$(( E2E_LOGICAL_H / 2 - 100 )),200,200"
# Down to the fifth button, Quit to the main menu.
e2e_key Down Down Down Down Down Return
# The walk is unsaved: the menu asks first, and Yes (the first answer) quits.
pause_shot=$E2E_SHOT
e2e_wait_change question "$pause_shot" "280,275,720,30" 8
e2e_key Down Return
e2e_wait_picture main-menu "$menu_bg" "$loading" "$diff_bg"
sleep 0.5
e2e_watch_missing_end
e2e_quit_clean

e2e_keep_screenshots "$customise_shot" customise.png "$start" bridge.png "$market_shot" market.png
e2e_pass
