#!/usr/bin/env bash
# Reading in the real window. At the slow text speed a line appears letter
# by letter (each screenshot shows more of it), Activate shows it whole at
# once and the next goes on; the backlog then shows it. At 150% text a long
# line wraps within the dialog box and goes a page at a time: nothing is
# drawn in the box's margins. Places come from the dialog layout.
#
# With E2E_SCREENSHOTS=DIR the backlog and the large text are kept there as
# backlog.png and large_text.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
E2E_WAIT=${E2E_WAIT:-40}
LINE="Evening, stranger. The river runs high tonight and the lanterns on the bridge are lit. Two coppers to cross, and mind the loose plank by the second post, it has had three travellers in the water this week alone."

# reading SPEED SIZE: the reading choices in the working folder's settings.
reading() {
    sed -i "s|</settings>|\t<reading speed=\"$1\" size=\"$2\"/>\n</settings>|" "$E2E_GAME/res/settings.xml"
}
# new_game: from the main menu into the first story line.
new_game() {
    e2e_start
    e2e_wait_window 20
    e2e_focus
    e2e_move $(( E2E_LOGICAL_W - 10 )) 10
    e2e_new_game
    local deadline d
    deadline=$(e2e_deadline "$E2E_WAIT")
    while :; do
        e2e_shot dialog
        d=$(e2e_away_from "$box@$box_x,$box_y" "$margin")
        (( d <= 12 )) && break
        e2e_before "$deadline" || e2e_fail "the dialog box never showed ($d away)"
        sleep 0.1
    done
}
# ink REGION: how far the region of the last shot is from the empty box.
ink() { e2e_away_from "$box@$box_x,$box_y" "$1"; }
setup() {
    e2e_workdir
    dialog=$E2E_GAME/res/layout/dialog.xml
    box=$(e2e_image dialog_box) || exit 1
    box_x=$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/pos/@x)')
    box_y=$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/pos/@y)')
    text_x=$(( box_x + $(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/offset/@x)') ))
    text_y=$(( box_y + $(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/offset/@y)') ))
    line_h=$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/@line_height)')
    # Right of the text, left of the page marker: the empty box shows there.
    margin="$(( box_x + 780 )),$(( box_y + 80 )),50,60"
    e2e_story <<XML
	<event id="0" type="" title="Aldous" dialog="$LINE">
		<effect type="end" subject="" val=""/>
	</event>
XML
}

e2e_case "letter by letter"
setup
reading 20 100
new_game
first_line="$text_x,$text_y,700,$line_h"
second_line="$text_x,$(( text_y + line_h )),700,$line_h"
early=$(ink "$first_line")
sleep 1
e2e_shot later
later=$(ink "$first_line")
echo "   the first line: $early, then $later from the empty box"
(( later > early + 2 )) || e2e_fail "the first line did not grow ($early, then $later)"
(( $(ink "$second_line") <= 3 )) || e2e_fail "the second line showed before the first was out"
appearing=$E2E_SHOT

e2e_step "Activate shows the line whole"
e2e_key Return
sleep 0.3
e2e_shot whole
whole=$E2E_SHOT
(( $(ink "$second_line") > 6 )) || e2e_fail "the second line did not show at Activate"
sleep 1
e2e_shot still
moved=$(e2e_shot_diff "$whole" "$E2E_SHOT" ${first_line//,/ })
(( moved <= 2 )) || e2e_fail "the whole line still changed after Activate ($moved)"
d=$(ink "$margin")
(( d <= 12 )) || e2e_fail "the line went on at the first Activate"

e2e_step "the next Activate goes on; the backlog shows the line"
e2e_key Return
backlog_bg=$(e2e_image backlog_bg) || exit 1
sleep 0.5
e2e_key b
e2e_wait_picture backlog "$backlog_bg" "$box@$box_x,$box_y"
sleep 0.3
e2e_shot backlog
backlog_shot=$E2E_SHOT
lines=($(e2e_measure "$E2E_SHOT" "spread:256,400,840,160" ))
want=($(e2e_measure "=$backlog_bg" "spread:256,400,840,160"))
(( lines[0] > want[0] + 6 )) || e2e_fail "the backlog shows no line (spread ${lines[0]} against ${want[0]})"
e2e_key Escape
e2e_quit_clean

e2e_case "150% text stays in its box"
setup
reading 0 150
new_game
sleep 0.3
e2e_shot large
large=$E2E_SHOT
big_h=$(( (line_h * 150 + 50) / 100 ))
box_h=$($E2E_PYTHON -c 'import sys; from PIL import Image; print(Image.open(sys.argv[1]).size[1])' "$box")
per_page=$(( (box_h - (text_y - box_y)) / big_h ))
end_y=$(( text_y + per_page * big_h ))
(( $(ink "$text_x,$text_y,700,$big_h") > 6 )) || e2e_fail "the large text is not there"
# Below the last line of the page, and right of the wrapping width, down to
# the box's frame; the page's marker sits in the corner beyond.
below=$(ink "$text_x,$end_y,700,$(( box_y + box_h - 10 - end_y ))")
right=$(ink "$(( text_x + 740 )),$text_y,30,$(( per_page * big_h ))")
echo "   beneath the page: $below, right of the lines: $right from the empty box"
(( below <= 3 )) || e2e_fail "text below the page's last line ($below)"
(( right <= 3 )) || e2e_fail "text beyond the box's width ($right)"
e2e_key Return
sleep 0.3
e2e_shot page2
(( $(ink "$text_x,$text_y,700,$big_h") > 6 )) || e2e_fail "the second page is empty"
moved=$(e2e_shot_diff "$large" "$E2E_SHOT" $text_x $text_y 700 $big_h)
(( moved > 2 )) || e2e_fail "Activate did not turn the page"
(( $(ink "$text_x,$end_y,700,$(( box_y + box_h - 10 - end_y ))") <= 3 )) || e2e_fail "text below the second page"
e2e_quit_clean

e2e_keep_screenshots "$backlog_shot" backlog.png "$large" large_text.png "$appearing" text_appearing.png
e2e_pass
