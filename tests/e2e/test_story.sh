#!/usr/bin/env bash
# The story in the real window. A short story of the keeper replaces the
# pack's own, so that it starts as soon as the bridge shows: his dialog box
# and portrait are drawn; a click on the box confirms it; the reply menu
# shows the replies in their own colours, lights the one under the pointer,
# and a click picks the second, whose branch shows his friendly face; a
# second reply menu is worked with the keyboard alone, and its second reply
# leads to a box at the other placement. Standard error stays empty.
#
# With E2E_SCREENSHOTS=DIR the dialog and reply shots are kept there as
# story-dialog.png, story-replies.png and story-alt.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
PROBE="$E2E_PYTHON $E2E_DIR/colour_probe.py"
E2E_WAIT=${E2E_WAIT:-40}

e2e_case "the keeper's story"
e2e_workdir
menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
skin_bg=$(e2e_background skin) || exit 1
layout=$E2E_GAME/res/layout/dialog.xml
[[ -f $layout ]] || e2e_fail "the pack has no dialog layout"
# The story: positions in its list are its ids.
e2e_story <<'XML'
	<event id="0" type="" title="Aldous" dialog="Evening, stranger.">
		<next id="1"/>
	</event>
	<event id="1" type="reply" title="Aldous" dialog="Which will it be?">
		<reply text="The first road"/>
		<reply text="The second road"/>
		<next id="2"/>
		<next id="3"/>
	</event>
	<event id="2" type="" title="Aldous" dialog="The first, by the mouse.">
		<effect type="end" subject="" val=""/>
	</event>
	<event id="3" type="silent" title="Aldous" dialog="">
		<effect type="opinion" subject="Aldous" val="90"/>
		<next id="4"/>
	</event>
	<event id="4" type="reply" title="Aldous" dialog="Good choice. And now with the keys?">
		<reply text="Up here"/>
		<reply text="Down here"/>
		<next id="5"/>
		<next id="6"/>
	</event>
	<event id="5" type="" title="Aldous" dialog="The first, by the keys.">
		<effect type="end" subject="" val=""/>
	</event>
	<event id="6" type="" title="Aldous" dialog="The second, by the keys." alt="true">
		<effect type="end" subject="" val=""/>
	</event>
XML

# layout_xy ELEMENT: "x y" of a position in the dialog layout.
layout_xy() {
    echo "$(e2e_xml "$layout" "string(/layout/$1/@x)") $(e2e_xml "$layout" "string(/layout/$1/@y)")"
}
read -r box_x box_y < <(layout_xy dialogbox/dialog/pos)
read -r alt_x alt_y < <(layout_xy dialogbox/dialog/alt)
read -r face_x face_y < <(layout_xy character/image/pos)
read -r alt_face_x alt_face_y < <(layout_xy character/image/alt)
reply_x=$(e2e_xml "$layout" 'string(/layout/reply/@x)') reply_y=$(e2e_xml "$layout" 'string(/layout/reply/@y)')
read -r button2_x button2_y < <(layout_xy 'reply/button[2]')
box=$(e2e_image dialog_box) || exit 1
panel=$(e2e_image reply_bg) || exit 1
face=$(e2e_image keeper_face) || exit 1
friendly=$(e2e_image keeper_face_f) || exit 1
size() { $E2E_PYTHON -c 'import sys; from PIL import Image; print("%d %d" % Image.open(sys.argv[1]).size)' "$1"; }
read -r box_w box_h < <(size "$box")
read -r panel_w panel_h < <(size "$panel")
rgb() { echo "$(e2e_xml "$layout" "string(/layout/reply/$1/@r)"),$(e2e_xml "$layout" "string(/layout/reply/$1/@g)"),$(e2e_xml "$layout" "string(/layout/reply/$1/@b)")"; }
normal_colour=$(rgb col_b) hover_colour=$(rgb col_h)

probe() { $PROBE "$@" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H"; }
# count SHOT COLOUR REGION: how many pixels of the region have that colour.
count() { local n; read -r n _ < <(probe find "$1" --colour "$2" --region "$3" --tolerance 24); echo "${n:-0}"; }
# face_difference SHOT PICTURE X Y: how far the portrait drawn at X,Y is
# from PICTURE (0 to 255).
face_difference() {
    local difference
    read -r difference _ < <(probe match "$1" --picture "$2" --region "$(( $3 - 2 )),$(( $4 - 2 )),4,4")
    echo "${difference:-255}"
}
# box_distance SHOT PICTURE X Y W H: how far the picture's lower right part,
# clear of any text, is from the same part of the screen.
box_distance() {
    E2E_SHOT=$1 e2e_away_from "$2@$3,$4" "$(( $3 + $5 - 220 )),$(( $4 + $6 / 2 )),180,40"
}
# shows: true when a distance printed by one of the two is small.
shows() { (( $("$@") <= 12 )); }
# wait_for NAME WHAT CHECK...: screenshots until CHECK holds for the newest
# (its first argument is replaced by the shot), at most E2E_WAIT seconds.
wait_for() {
    local name=$1 what=$2 deadline n=0
    shift 2
    local check=$1
    shift
    deadline=$(e2e_deadline "$E2E_WAIT")
    while :; do
        e2e_shot "$name"
        shows "$check" "$E2E_SHOT" "$@" && return 0
        e2e_before "$deadline" || e2e_fail "$what never showed ($("$check" "$E2E_SHOT" "$@") away)"
        sleep 0.2
        n=$(( n + 1 ))
    done
}
park() { e2e_move $(( E2E_LOGICAL_W - 10 )) 10; }

e2e_start
e2e_wait_window 20
e2e_focus
park
e2e_wait_picture menu "$menu_bg" "$diff_bg"

e2e_step "new game: the keeper speaks at once"
e2e_key Down Return
e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
e2e_key Down Down Return
e2e_wait_picture customise "$skin_bg" "$diff_bg"
e2e_key Right Return Return
wait_for dialog "the dialog box" box_distance "$box" "$box_x" "$box_y" "$box_w" "$box_h"
sleep 0.3
e2e_shot dialog
dialog_shot=$E2E_SHOT
difference=$(face_difference "$dialog_shot" "$face" "$face_x" "$face_y")
(( difference <= 12 )) || e2e_fail "no keeper's portrait at $face_x,$face_y (difference $difference)"
echo "   keeper's portrait at $face_x,$face_y (difference $difference)"
ink=$(count "$dialog_shot" 16,20,31 "$(( box_x + 30 )),$(( box_y + 50 )),300,40")
(( ink > 40 )) || e2e_fail "no text on the dialog box ($ink ink pixels)"
echo "   text on the box: $ink ink pixels"

e2e_step "a click on the box confirms it; the replies show"
e2e_click $(( box_x + box_w / 2 )) $(( box_y + box_h - 30 ))
park
wait_for replies "the reply menu" box_distance "$panel" "$reply_x" "$reply_y" "$panel_w" "$panel_h"
sleep 0.3
e2e_shot replies
replies_shot=$E2E_SHOT
first=$(count "$replies_shot" "$normal_colour" "$reply_x,$(( button2_y - 40 )),400,34")
second=$(count "$replies_shot" "$normal_colour" "$reply_x,$button2_y,400,30")
(( first > 30 && second > 30 )) || e2e_fail "the replies are not drawn in their colour ($first, $second pixels)"
echo "   reply texts: $first and $second pixels of $normal_colour"
shows face_difference "$replies_shot" "$face" "$face_x" "$face_y" || e2e_fail "the portrait went with the replies"

e2e_step "the pointer lights the second reply; a click picks it"
e2e_move $(( button2_x + 20 )) $(( button2_y + 12 ))
sleep 0.5
e2e_shot hover
lit=$(count "$E2E_SHOT" "$hover_colour" "$reply_x,$button2_y,400,30")
(( lit > 30 )) || e2e_fail "the reply under the pointer is not lit ($lit pixels of $hover_colour)"
echo "   second reply lit: $lit pixels of $hover_colour"
xdotool click 1
park
wait_for friendly "the friendly face of the second reply's branch" face_difference "$friendly" "$face_x" "$face_y"

e2e_step "the keyboard picks the second reply of the next menu"
sleep 0.3
e2e_key Down Down Return
wait_for alt "the box at the other placement" box_distance "$box" "$alt_x" "$alt_y" "$box_w" "$box_h"
sleep 0.3
e2e_shot alt
alt_shot=$E2E_SHOT
shows face_difference "$alt_shot" "$friendly" "$alt_face_x" "$alt_face_y" ||
    e2e_fail "no friendly face at the other placement $alt_face_x,$alt_face_y"

e2e_step "the activate key ends the story"
e2e_key Return
e2e_wait_change gone "$alt_shot" "$(( alt_x + box_w - 220 )),$(( alt_y + box_h / 2 )),180,40" 20

e2e_quit_clean

e2e_keep_screenshots "$dialog_shot" story-dialog.png "$replies_shot" story-replies.png "$alt_shot" story-alt.png
e2e_pass
