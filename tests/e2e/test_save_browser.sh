#!/usr/bin/env bash
# The save browser in the real window, with thirteen saves written a minute
# apart: the main menu's Load shows the twelve newest as slots with the next
# arrow and no back arrow; the next arrow turns to a page with the oldest
# save alone and the back arrow; picking it loads its level. Places come
# from the layout, what a slot looks like from its picture.
#
# With E2E_SCREENSHOTS=DIR the two pages are kept there as saves_1.png and
# saves_2.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# Loading a level in a debug build on a busy machine takes a while.
E2E_WAIT=${E2E_WAIT:-40}

e2e_case "save browser"
e2e_workdir
layout=$E2E_GAME/res/layout/main_menu_l.xml
menu_bg=$(e2e_background main) || exit 1
load_bg=$(e2e_background load) || exit 1
loading=$E2E_GAME/res/gfx/load/loading.png
load=/main_menu/load
slot_img=$(e2e_image "$(e2e_xml "$layout" "string($load/slot/@img_b)")") || exit 1
grid_x=$(e2e_xml "$layout" "string($load/slot/@x)") grid_y=$(e2e_xml "$layout" "string($load/slot/@y)")
step_w=$(e2e_xml "$layout" "string($load/slot/@w)") step_h=$(e2e_xml "$layout" "string($load/slot/@h)")
[[ -n $grid_x && -n $step_w ]] || e2e_fail "the main menu layout has no save slots"
prev_x=$(e2e_xml "$layout" "string($load/prev/@x)") prev_y=$(e2e_xml "$layout" "string($load/prev/@y)")
next_x=$(e2e_xml "$layout" "string($load/next/@x)") next_y=$(e2e_xml "$layout" "string($load/next/@y)")
arrow_w=$(e2e_xml "$layout" "string($load/next/@w)")
load_button=/main_menu/main/button[3]
load_cx=$(( $(e2e_xml "$layout" "string($load_button/@x)") + 20 ))
load_cy=$(( $(e2e_xml "$layout" "string($load_button/@y)") + 20 ))

# The market's still layers as they show with the camera at the top-left
# corner, for xscreen.py.
catalogue=$E2E_GAME/$(e2e_xml "$E2E_GAME/res/default.xml" 'string(/config/level/@list)')
market_layout=$E2E_GAME/$(e2e_xml "$catalogue" "string(/world/loc[@name='market']/@layout)")
market_images=$E2E_GAME/$(e2e_xml "$catalogue" "string(/world/loc[@name='market']/@res)")
[[ -f $market_layout && -f $market_images ]] || e2e_fail "no market level in the catalogue"
market=""
for (( i = 1; i <= $(e2e_xml "$market_layout" 'count(/level/layers/layer)'); i++ )); do
    delay=$(e2e_xml "$market_layout" "string(/level/layers/layer[$i]/@delay)")
    [[ ${delay:-0} == 0 ]] || continue
    img=$(e2e_xml "$market_layout" "string(/level/layers/layer[$i]/@img)")
    x=$(e2e_xml "$market_layout" "string(/level/layers/layer[$i]/@x)")
    y=$(e2e_xml "$market_layout" "string(/level/layers/layer[$i]/@y)")
    market+="${market:++}$E2E_GAME/$(e2e_xml "$market_images" "string(/res/image[@name='$img']/@path)")@$x,$y"
done

# Thirteen saves, "save_01" the newest and "save_13" the oldest, which alone
# was saved in the market.
look=$(e2e_xml "$layout" "string(/main_menu/customize/orlan/menu[1]/button[1]/path[1]/@normal)")
face=$(e2e_xml "$layout" "string(/main_menu/customize/orlan/menu[1]/button[1]/path[1]/@face)")
mkdir -p "$E2E_GAME/save"
for (( i = 1; i <= 13; i++ )); do
    name=$(printf 'save_%02d' "$i")
    loc=bridge
    (( i == 13 )) && loc=market
    cat >"$E2E_GAME/save/$name.tbk" <<XML
<?xml version="1.0" encoding="utf-8"?>
<save loc="$loc" diff="$(( i % 4 ))" time="$i:0">
	<player_img_path normal="$look" digital="$look" young="$look" face="$face" face_y="$face"/>
</save>
XML
    touch -d "-$i minutes" "$E2E_GAME/save/$name.tbk"
done

# slot_drawn K: whether slot K of the page shows on the last shot (its
# plate's left edge differs from the bare background there).
slot_region() {
    local k=$1
    echo "$(( grid_x + (k % 4) * step_w + 4 )),$(( grid_y + (k / 4) * step_h + 50 )),8,20"
}
drawn() { (( $(e2e_away_from "$load_bg" "$1") > 12 )); }
arrow_region() { echo "$(( $1 + 8 )),$(( $2 + 8 )),$(( arrow_w - 16 )),$(( arrow_w - 16 ))"; }

e2e_start
e2e_wait_window 20
e2e_focus
e2e_move 1270 10
e2e_wait_picture menu "$menu_bg" "$load_bg"

e2e_step "page one: twelve slots and the next arrow"
e2e_click "$load_cx" "$load_cy"
e2e_move 1270 700
e2e_wait_picture page-1 "$load_bg" "$menu_bg"
sleep 0.5
e2e_shot page-1
page1=$E2E_SHOT
for (( k = 0; k < 12; k++ )); do
    drawn "$(slot_region "$k")" || e2e_fail "slot $k of page one is not drawn"
done
drawn "$(arrow_region "$next_x" "$next_y")" || e2e_fail "no next arrow on page one"
drawn "$(arrow_region "$prev_x" "$prev_y")" && e2e_fail "a back arrow on page one"
# The slot's own picture is what shows there.
plate=$(e2e_measure "=$load_bg+$slot_img@$grid_x,$grid_y" "mean:$(slot_region 0)")
shown=$(e2e_measure "$page1" "mean:$(slot_region 0)")
(( $(e2e_color_distance "$plate" "$shown") <= 12 )) || e2e_fail "slot 0 looks like $shown, its picture like $plate"

e2e_step "page two: the oldest save alone and the back arrow"
e2e_click $(( next_x + arrow_w / 2 )) $(( next_y + arrow_w / 2 ))
e2e_move 1270 700
e2e_wait_change page-2 "$page1" "$(slot_region 1)" 8
sleep 0.5
e2e_shot page-2
page2=$E2E_SHOT
drawn "$(slot_region 0)" || e2e_fail "the oldest save has no slot on page two"
for (( k = 1; k < 12; k++ )); do
    drawn "$(slot_region "$k")" && e2e_fail "slot $k is drawn on page two"
done
drawn "$(arrow_region "$prev_x" "$prev_y")" || e2e_fail "no back arrow on page two"
drawn "$(arrow_region "$next_x" "$next_y")" && e2e_fail "a next arrow on page two"

e2e_step "picking it loads the market"
e2e_click $(( grid_x + 60 )) $(( grid_y + 60 ))
e2e_wait_picture market "$market" "$load_bg" "$loading"
sleep 0.5
e2e_step "nothing wrong with the saves"
grep -iE 'save|difficulty|player_img_path' "$E2E_GAME/stderr.txt" && e2e_fail "the game complained about a save"
e2e_key alt+F4
e2e_expect_exit 0

if [[ -n ${E2E_SCREENSHOTS:-} ]]; then
    mkdir -p "$E2E_SCREENSHOTS"
    cp "$page1" "$E2E_SCREENSHOTS/saves_1.png"
    cp "$page2" "$E2E_SCREENSHOTS/saves_2.png"
fi
e2e_pass
