#!/usr/bin/env bash
# The inventory, the journal and the map in the real window. A gift at the
# start of a new game (a silent event added to the copied content) gives the
# wool coat, a leather jerkin and three objectives: two on one quest, one on a second, the
# act's own first quest, whose first goal the story adds at once after it. The
# inventory (I) shows the coat in storage; a click wears it, and its picture
# moves to the worn body slot, and the pointer on the jerkin previews its
# stats beside the player's. The journal (O) shows two tabs. The map (M)
# opens on the bridge and shows a place's view while the pointer is on it.
#
# With E2E_SCREENSHOTS=DIR the inventory, journal and map shots are kept
# there as inventory.png, journal.png and map.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
PROBE="$E2E_PYTHON $E2E_DIR/colour_probe.py"
E2E_WAIT=${E2E_WAIT:-40}

e2e_case "items journal map"
e2e_workdir
diff_bg=$(e2e_background diff) || exit 1
skin_bg=$(e2e_background skin) || exit 1
menu_bg=$(e2e_background main) || exit 1
map_bg=$(e2e_image map_bg) || exit 1
coat=$(e2e_image item_wool_coat) || exit 1
tab_b=$(e2e_image tab_b) || exit 1
tab_s=$(e2e_image tab_s) || exit 1
view=$(e2e_image place_market) || exit 1
inventory=$E2E_GAME/res/layout/inventory.xml
map=$E2E_GAME/res/layout/map.xml
journal=$E2E_GAME/res/layout/journal.xml

# The gift, first in the event list so nothing else shows before it.
cat >"$E2E_GAME/res/events/e2e_gift.xml" <<'XML'
<events>
	<event id="0" type="silent" title="" dialog="">
		<effect type="item" subject="" val="wool_coat"/>
		<effect type="item" subject="" val="leather_jerkin"/>
		<effect type="aim" subject="Errands for Fennick" val="Wear the coat."/>
		<effect type="aim" subject="Errands for Fennick" val="Ask Aldous about the cart."/>
		<effect type="aim" subject="Two coppers" val="Find Tobin on the jetty."/>
	</event>
</events>
XML
list=$E2E_GAME/res/events/events.xml
{
    echo '<event_list><file name="e2e_gift" path="res/events/e2e_gift.xml"/>'
    [[ -f $list ]] && xmllint --xpath '/event_list/file' "$list" 2>/dev/null
    echo '</event_list>'
} >"$list.new" && mv "$list.new" "$list"

catalogue=$E2E_GAME/$(e2e_xml "$E2E_GAME/res/default.xml" 'string(/config/level/@list)')
# level_picture ID: the level's still layers with the camera at the top-left
# corner, as a layer list for xscreen.py.
level_picture() {
    local layout images n i img x y delay path layers=""
    layout=$E2E_GAME/$(e2e_xml "$catalogue" "string(/world/loc[@name='$1']/@layout)")
    images=$E2E_GAME/$(e2e_xml "$catalogue" "string(/world/loc[@name='$1']/@res)")
    n=$(e2e_xml "$layout" 'count(/level/layers/layer)')
    for (( i = 1; i <= n; i++ )); do
        img=$(e2e_xml "$layout" "string(/level/layers/layer[$i]/@img)")
        delay=$(e2e_xml "$layout" "string(/level/layers/layer[$i]/@delay)")
        [[ ${delay:-0} == 0 ]] || continue
        x=$(e2e_xml "$layout" "string(/level/layers/layer[$i]/@x)")
        y=$(e2e_xml "$layout" "string(/level/layers/layer[$i]/@y)")
        path=$(e2e_xml "$images" "string(/res/image[@name='$img']/@path)")
        layers+="${layers:++}$E2E_GAME/$path@$x,$y"
    done
    echo "$layers"
}
bridge=$(level_picture bridge)
market=$(level_picture market)

# slot GROUP TYPE: "x y" of the first slot of that type in the layout.
slot() {
    local n i
    n=$(e2e_xml "$inventory" "count(/inventory/$1/button)")
    for (( i = 1; i <= n; i++ )); do
        if [[ $(e2e_xml "$inventory" "string(/inventory/$1/button[$i]/@slot)") == "$2" ]]; then
            echo "$(e2e_xml "$inventory" "string(/inventory/$1/button[$i]/@x)") $(e2e_xml "$inventory" "string(/inventory/$1/button[$i]/@y)") $(e2e_xml "$inventory" "string(/inventory/$1/button[$i]/@w)")"
            return 0
        fi
    done
    e2e_fail "the inventory has no $1 slot of type $2"
}
# picture_at SHOT PICTURE X Y: how far (0 to 255) PICTURE drawn with its
# top-left corner within 3 units of (X, Y) is from the screen.
picture_at() {
    local out
    out=$($PROBE match "$1" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
        --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" --picture "$2" --region "$(( $3 - 3 )),$(( $4 - 3 )),7,7") ||
        e2e_fail "could not look for $(basename "$2")"
    echo "${out%% *}"
}
# The item's picture is centred on its slot.
centred() { echo $(( $1 + $3 / 2 - 28 )) $(( $2 + $3 / 2 - 28 )); }

e2e_start
e2e_wait_window 20
e2e_focus
e2e_move 1270 10
e2e_new_game
e2e_wait_picture bridge "$bridge" "$skin_bg"
sleep 2

e2e_step "the coat in storage"
read -r sx sy sw < <(slot storage body)
read -r ex ey ew < <(slot equip body)
e2e_key i
e2e_wait_change inventory "$E2E_SHOT" "$sx,$sy,$sw,$sw" 8
sleep 0.5
e2e_shot inventory-before
read -r cx cy < <(centred "$sx" "$sy" "$sw")
stored=$(picture_at "$E2E_SHOT" "$coat" "$cx" "$cy")
echo "   coat in the storage slot: difference $stored"
(( ${stored%.*} < 25 )) || e2e_fail "the coat is not in its storage slot (difference $stored)"

e2e_step "worn"
e2e_click $(( sx + sw / 2 )) $(( sy + sw / 2 ))
e2e_wait_change worn "$E2E_SHOT" "$ex,$ey,$ew,$ew" 8
e2e_move 700 620
sleep 0.5
e2e_shot inventory
read -r wx wy < <(centred "$ex" "$ey" "$ew")
worn=$(picture_at "$E2E_SHOT" "$coat" "$wx" "$wy")
left=$(picture_at "$E2E_SHOT" "$coat" "$cx" "$cy")
echo "   coat on the body slot: $worn, left in storage: $left"
(( ${worn%.*} < 25 )) || e2e_fail "the coat is not on the worn body slot (difference $worn)"
(( ${left%.*} > 25 )) || e2e_fail "the coat is still drawn in storage (difference $left)"

e2e_step "the jerkin previewed"
preview_x=$(e2e_xml "$inventory" 'string(/inventory/stats/health/preview/@x)')
preview_y=$(e2e_xml "$inventory" 'string(/inventory/stats/health/preview/@y)')
e2e_move $(( sx + sw + 12 + sw / 2 )) $(( sy + sw / 2 ))
e2e_wait_change preview "$E2E_SHOT" "$preview_x,$preview_y,50,24" 4
sleep 0.5
e2e_shot inventory
inventory_shot=$E2E_SHOT
e2e_key Escape

e2e_step "two quests in the journal"
tx=$(e2e_xml "$journal" 'string(/objectives/tab/@x)') ty=$(e2e_xml "$journal" 'string(/objectives/tab/@y)')
tinc=$(e2e_xml "$journal" 'string(/objectives/tab/@inc)')
sleep 0.3
e2e_shot play
e2e_key o
e2e_wait_change journal "$E2E_SHOT" "$tx,$ty,$(( 2 * tinc )),40" 8
sleep 0.5
e2e_shot journal
# The journal opens on the quest written in last (the act's first goal): the
# second tab, pressed.
second=$(picture_at "$E2E_SHOT" "$tab_s" $(( tx + tinc )) "$ty")
third=$(picture_at "$E2E_SHOT" "$tab_b" $(( tx + 2 * tinc )) "$ty")
echo "   second tab: $second, where a third would be: $third"
(( ${second%.*} < 12 )) || e2e_fail "no second tab (difference $second)"
(( ${third%.*} >= 15 )) || e2e_fail "a third tab is drawn (difference $third)"
journal_shot=$E2E_SHOT
e2e_key Escape

e2e_step "the map with a place under the pointer"
sleep 0.3
e2e_key m
e2e_wait_picture map "$map_bg" "$skin_bg"
n=$(e2e_xml "$map" 'count(/map/loc)')
for (( i = 1; i <= n; i++ )); do
    [[ $(e2e_xml "$map" "string(/map/loc[$i]/info/@id)") == market ]] && break
done
px=$(e2e_xml "$map" "string(/map/loc[$i]/@x)") py=$(e2e_xml "$map" "string(/map/loc[$i]/@y)")
vx=$(e2e_xml "$map" "string(/map/loc[$i]/info/@x)") vy=$(e2e_xml "$map" "string(/map/loc[$i]/info/@y)")
before=$(picture_at "$E2E_SHOT" "$view" "$vx" "$vy")
e2e_move $(( px + 24 )) $(( py + 24 ))
e2e_wait_change hover "$E2E_SHOT" "$vx,$vy,100,100" 8
sleep 0.3
e2e_shot map
shown=$(picture_at "$E2E_SHOT" "$view" "$vx" "$vy")
echo "   the market's view: $before before, $shown with the pointer on its place"
(( ${shown%.*} < 15 && ${before%.*} > 30 )) || e2e_fail "the market's view does not follow the pointer ($before, $shown)"
map_shot=$E2E_SHOT

e2e_step "travel"
e2e_click $(( px + 24 )) $(( py + 24 ))
e2e_wait_picture market "$market" "$map_bg"
e2e_key alt+F4
e2e_expect_exit 0

e2e_keep_screenshots "$inventory_shot" inventory.png "$journal_shot" journal.png "$map_shot" map.png
e2e_pass
