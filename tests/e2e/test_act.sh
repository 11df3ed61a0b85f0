#!/usr/bin/env bash
# The first act in the real window, by keyboard only, from New game to the
# first conversation: Normal, the first look, down into the keeper's lane and
# along the bridge until the talk icon shows over Aldous; Return opens his
# dialog, Return again his reply menu, and the third reply (asking after his
# knees) opens the conversation screen. A watcher grabs the screen the whole
# way and fails the test if any frame shows the missing-picture checker, and
# each screenshot on the way is looked at for it too.
#
# With E2E_SCREENSHOTS=DIR the walk along the bridge and the conversation are
# kept there as act_walk.png and act_conversation.png.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/steer.sh"
e2e_init "$@"
E2E_WAIT=${E2E_WAIT:-40}
MISSING=255,0,255       # the magenta of the missing-picture checker

e2e_case "the first act to the first conversation"
e2e_workdir
menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
skin_bg=$(e2e_background skin) || exit 1
loading=$E2E_GAME/res/gfx/load/loading.png
catalogue=$E2E_GAME/$(e2e_xml "$E2E_GAME/res/default.xml" 'string(/config/level/@list)')
bridge=$(e2e_level_picture "$catalogue" bridge) || exit 1
layout=$(e2e_level_file "$catalogue" bridge layout) || exit 1
talk_bg=$(e2e_xml "$E2E_GAME/res/layout/conversation.xml" 'string(/conversation/@bg)')
talk_marker=$(e2e_measure "=$(e2e_image "$talk_bg")" "pixel:0,0,1,1") || e2e_fail "cannot read $talk_bg"
# sprite NAME ATTRIBUTE: an attribute of a sprite of the bridge.
sprite() { e2e_xml "$layout" "string(/level/sprites/*[@name='$1']/$2)"; }
coat=40,160,150         # the first look's coat, a colour nothing else uses
parchment=242,230,201   # the talk icon's fill

# shot NAME: a screenshot through the probe, which must show no missing picture.
shot() {
    E2E_SHOT=$E2E_TMP/$E2E_SLUG-$1.png
    ask shot "$E2E_SHOT"
    E2E_SHOTS+=("$E2E_SHOT")
    found "$E2E_SHOT" "$MISSING" - 12
    (( FOUND < 200 )) || e2e_fail "the missing-picture checker is on screen ($FOUND pixels in $E2E_SHOT)"
}

e2e_start
e2e_wait_window 20
e2e_focus
start_probe
e2e_move 1270 10
# The watcher: every frame from here to the conversation.
e2e_watch_missing 300
e2e_wait_picture menu "$menu_bg" "$diff_bg"

e2e_step "new game by keyboard"
e2e_key Down Return
e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
e2e_key Down Down Return
e2e_wait_picture customise "$skin_bg" "$diff_bg"
e2e_key Right Return Return
e2e_wait_picture bridge "$bridge" "$loading" "$skin_bg"
shot bridge

e2e_step "down into the keeper's lane"
# The player's walking box must overlap the keeper's and pass below the
# blocked areas (the crates) on the way; the coat's top tells
# the player's y (the bridge is one screen high, so the camera never moves
# up or down). Pulses of the keys, longer while they move nothing.
py=$(sprite Traveller @y)
found "$E2E_SHOT" "$coat" - 10
coat_top=$BOX_Y0
(( FOUND > 200 )) || e2e_fail "the player's coat is not on screen ($FOUND pixels)"
box_y=$(sprite Traveller box_v/@y) box_h=$(sprite Traveller box_v/@h)
keeper_top=$(( $(sprite Aldous @y) + $(sprite Aldous box_v/@y) ))
low=$(( keeper_top - box_h - box_y + 1 )) high=$(( keeper_top + $(sprite Aldous box_v/@h) - box_y - 1 ))
# Only what stands above the keeper's lane is in the way (the strip that
# borders the stairs' doorway lies below it).
for (( i = 1; i <= $(e2e_xml "$layout" 'count(/level/nowalk_areas/area)'); i++ )); do
    top=$(e2e_xml "$layout" "string(/level/nowalk_areas/area[$i]/@y)")
    (( top < keeper_top )) || continue
    bottom=$(( top + $(e2e_xml "$layout" "string(/level/nowalk_areas/area[$i]/@h)") ))
    (( bottom + 1 - box_y > low )) && low=$(( bottom + 1 - box_y ))
done
(( low <= high )) || e2e_fail "the keeper stands where the player cannot reach him"
strip="0,$(( E2E_LOGICAL_H - 30 )),$E2E_LOGICAL_W,30"
walk_into_lane lane "$coat" "$coat_top" "$py" "$low" "$high" "$strip"
echo "   player at y $PLAYER_Y (lane $low..$high)"

e2e_step "along the bridge to the keeper"
# In pulses until the player stands beside the keeper (his coat's colour
# tells where he is); then the talk icon, filled with parchment like the
# signposts' lettering at the west end (scrolled away long before), is over
# him. The town's bottom strip tells whether the camera still moves.
keeper_sheet=$E2E_GAME/$(e2e_xml "$(e2e_level_file "$catalogue" bridge res)" "string(/res/image[@name='$(sprite Aldous @img)']/@path)")
keeper_colour=$(main_colour "$keeper_sheet") || e2e_fail "cannot read the keeper's sheet $keeper_sheet"
walk_beside walk "$coat" "$keeper_colour" "0,$(sprite Aldous @y),$E2E_LOGICAL_W,$(sprite Aldous @h)" "$strip"
walk_shot=$E2E_SHOT
echo "   beside the keeper: gap $GAP (keeper at x $TARGET_X) after $STEER_LOOKS looks"
icon_band="0,$(( $(sprite Aldous @y) - 60 )),$E2E_LOGICAL_W,70"
found "$E2E_SHOT" "$parchment" "$icon_band" 4
(( FOUND > 300 && BOX_X0 > 300 )) || e2e_fail "no talk icon over the keeper with the player beside him ($FOUND parchment pixels)"
echo "   talk icon ($FOUND parchment pixels) at $BOX_X0,$BOX_Y0"

e2e_step "the keeper's dialog and replies by keyboard"
before=$E2E_SHOT
dialog_area="392,508,860,196"
e2e_key Return
e2e_wait_change dialog "$before" "$dialog_area"
shot dialog
e2e_key Return
e2e_wait_change replies "$E2E_SHOT" "560,200,560,176"
shot replies
# The third reply: asking after his knees opens his talk.
e2e_key Down Down Down Return

e2e_step "the conversation screen"
count=0
for n in $(seq 1 60); do
    sleep 0.25
    shot "conversation-$n"
    found "$E2E_SHOT" "$talk_marker" "0,0,$E2E_LOGICAL_W,10" 4
    count=$FOUND
    (( count > 10000 )) && break
done
(( count > 10000 )) || e2e_fail "the conversation screen never opened ($count marker pixels)"
sleep 0.5
shot conversation
conversation_shot=$E2E_SHOT
found "$E2E_SHOT" "$talk_marker" "0,0,$E2E_LOGICAL_W,10" 4
(( FOUND > 10000 )) || e2e_fail "the conversation screen closed again"

e2e_watch_missing_end
e2e_quit_clean

e2e_keep_screenshots "$walk_shot" act_walk.png "$conversation_shot" act_conversation.png
e2e_pass
