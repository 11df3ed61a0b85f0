#!/usr/bin/env bash
# A conversation with the keeper in the real window. A fixture event list
# opens his talk as soon as the game starts; everything else (the screen's
# layout, pictures and sentences, the keeper, the dialog box) is the shipped
# content, but for the opinion notice, held long enough for a screenshot on
# a loaded machine. The conversation background shows; a body option chosen
# with the mouse shows its posture and dresses its tab; the opinion and the
# tone, chosen with the keys, make the sentence; Return says it, and the
# green "Opinion increased!" notice appears beside the answer, in place of
# the conversation screen.
#
# With E2E_SCREENSHOTS=DIR the screen with the reply composed is kept there
# as conversation.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
PROBE="$E2E_PYTHON $E2E_DIR/colour_probe.py"
E2E_WAIT=${E2E_WAIT:-40}

e2e_case "talk to the keeper"
e2e_workdir
layout=$E2E_GAME/res/layout/conversation.xml
sentences=$E2E_GAME/res/events/sentences.xml
[[ -f $layout && -f $sentences ]] || e2e_fail "no conversation layout or sentence file"

# The keeper's talk without its triggers: it opens at once.
$E2E_PYTHON - "$E2E_GAME" <<'PY' || e2e_fail "could not write the fixture story"
import sys
import xml.etree.ElementTree as ET
game = sys.argv[1]
talk = ET.parse(game + "/res/events/talk_keeper.xml")
for trigger in talk.getroot().find("event").findall("trigger"):
    talk.getroot().find("event").remove(trigger)
talk.write(game + "/res/e2e_talk.xml", encoding="utf-8", xml_declaration=True)
ET.ElementTree(ET.fromstring('<event_list><file name="talk" path="res/e2e_talk.xml"/></event_list>')).write(
    game + "/res/e2e_events.xml", encoding="utf-8", xml_declaration=True)
index = ET.parse(game + "/res/default.xml")
index.getroot().find("event").set("list", "res/e2e_events.xml")
index.write(game + "/res/e2e.xml", encoding="utf-8", xml_declaration=True)
# The notice stays long enough for a slow screenshot on a loaded machine.
dialog = ET.parse(game + "/res/layout/dialog.xml")
dialog.getroot().find("character/notify").set("delay", "60000")
dialog.write(game + "/res/layout/dialog.xml", encoding="utf-8", xml_declaration=True)
settings = ET.parse(game + "/res/settings.xml")
settings.getroot().find("paths/mod").set("cur", "res/e2e.xml")
settings.write(game + "/res/settings.xml", encoding="utf-8", xml_declaration=True)
PY

# attr XPATH: an attribute of the conversation layout.
attr() { e2e_xml "$layout" "string($1)"; }
bg=$(e2e_image "$(attr /conversation/@bg)") || exit 1
postures=$(e2e_image "$(e2e_xml "$sentences" 'string(/wordsmith/body/@img)')") || exit 1
posture_x=$(e2e_xml "$sentences" 'string(/wordsmith/body/@x)')
posture_y=$(e2e_xml "$sentences" 'string(/wordsmith/body/@y)')
posture_w=$(e2e_xml "$sentences" 'string(/wordsmith/body/clip[1]/@w)')
posture_h=$(e2e_xml "$sentences" 'string(/wordsmith/body/clip[1]/@h)')
posture="$posture_x,$posture_y,$posture_w,$posture_h"
text_x=$(e2e_xml "$sentences" 'string(/wordsmith/text/@x)')
text_y=$(e2e_xml "$sentences" 'string(/wordsmith/text/@y)')
sentence="$text_x,$text_y,560,26"
# button MENU N: the centre of the Nth button of a menu of the layout.
button() {
    local x y w h
    x=$(attr "/conversation/$1/button[$2]/@x") y=$(attr "/conversation/$1/button[$2]/@y")
    w=$(attr "/conversation/$1/button[$2]/@w") h=$(attr "/conversation/$1/button[$2]/@h")
    echo "$(( x + w / 2 )) $(( y + h / 2 ))"
}
tab1="$(attr '/conversation/top/button[1]/@x'),$(attr '/conversation/top/button[1]/@y'),$(attr '/conversation/top/button[1]/@w'),$(attr '/conversation/top/button[1]/@h')"
# The flat marker rows at the top of the background.
marker=$(e2e_measure "=$bg" "pixel:0,0,1,1") || e2e_fail "cannot read the background"
marker_rows="0,0,$E2E_LOGICAL_W,10"

e2e_start
e2e_wait_window 20
e2e_focus
e2e_move 1270 10
skin_bg=$(e2e_background skin) || exit 1
e2e_new_game

e2e_step "the conversation opens"
e2e_wait_picture conversation "$bg" "$skin_bg"
opened=$E2E_SHOT
found=$($PROBE find "$opened" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
    --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" --colour "$marker" --region "$marker_rows" --tolerance 4)
read -r count _ <<<"$found"
(( count > 10000 )) || e2e_fail "the background's marker rows ($marker) are not on screen: $count pixels"
empty_sentence=$(e2e_measure "$opened" "spread:$sentence")
echo "   background marker pixels: $count; sentence area spread $empty_sentence"

e2e_step "a body posture by mouse"
read -r bx by <<<"$(button body 1)"
e2e_click "$bx" "$by"
e2e_wait_change posture "$opened" "$posture" 8
# The posture shown is the sheet's second clip: the first option's.
want=$($E2E_PYTHON -c '
import sys
from PIL import Image
sheet = Image.open(sys.argv[1]); w, h = int(sys.argv[2]), int(sys.argv[3])
sheet.crop((w, 0, 2 * w, h)).save(sys.argv[4])' "$postures" "$posture_w" "$posture_h" "$E2E_TMP/clip1.png")
read -r difference _ _ < <($PROBE match "$E2E_SHOT" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
    --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" --picture "$E2E_TMP/clip1.png" \
    --region "$(( posture_x - 2 )),$(( posture_y - 2 )),4,4")
(( difference <= 16 )) || e2e_fail "the first option's posture is not shown (difference $difference)"
tab_change=$(e2e_shot_diff "$opened" "$E2E_SHOT" ${tab1//,/ })
(( tab_change >= 4 )) || e2e_fail "the body tab did not take the chosen option's picture ($tab_change)"
echo "   posture difference $difference, tab changed by $tab_change"

e2e_step "opinion and tone by keyboard"
e2e_move 1270 700        # out of the way of the menus
sleep 0.3
e2e_key Down Down Down Return   # opinion: the third, ask after him
sleep 0.3
e2e_key Down Down Return        # tone: the second, courteous
e2e_wait_change sentence "$opened" "$sentence" 6
sleep 0.3
e2e_shot composed
composed=$E2E_SHOT
[[ -n ${E2E_SCREENSHOTS:-} ]] && { mkdir -p "$E2E_SCREENSHOTS"; cp "$composed" "$E2E_SCREENSHOTS/conversation.png"; }

e2e_step "the help leaves the opinion meter in sight"
# Under the help's veil the meter's fill shows dimmed, not hidden by a note:
# the veil is INK at 200 of 255 over it.
meter_x=$(attr /conversation/meter/@x) meter_y=$(attr /conversation/meter/@y)
fill="$(( meter_x + $(attr /conversation/meter/bar/@x) + 4 )),$(( meter_y + $(attr /conversation/meter/bar/@y) + 2 )),8,6"
closed=$(e2e_measure "$composed" "mean:$fill")
read -r hx hy <<<"$(( $(attr /conversation/help/@x) + $(attr /conversation/help/@w) / 2 )) $(( $(attr /conversation/help/@y) + $(attr /conversation/help/@h) / 2 ))"
e2e_click "$hx" "$hy"
e2e_wait_change help "$composed" "400,120,480,80" 8
veiled=$(e2e_measure "$E2E_SHOT" "mean:$fill")
dimmed=$($E2E_PYTHON -c '
import sys
c = [int(v) for v in sys.argv[1].split(",")]
print(",".join(str(round(v * 55 / 255 + ink * 200 / 255)) for v, ink in zip(c, (16, 20, 31))))' "$closed")
distance=$(e2e_color_distance "$veiled" "$dimmed")
(( distance <= 16 )) || e2e_fail "the meter's fill under the help is $veiled, not its own $closed dimmed ($dimmed)"
echo "   meter fill $closed, under the help $veiled (dimmed $dimmed)"
e2e_click "$hx" "$hy"
e2e_wait_change "help closed" "$E2E_SHOT" "400,120,480,80" 8
e2e_move 1270 700

e2e_step "say it: the opinion rises"
e2e_key Return
green=""
for n in $(seq 1 40); do
    e2e_shot "said-$n"
    read -r count _ < <($PROBE find "$E2E_SHOT" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
        --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" --colour 0,127,14 --tolerance 12)
    if (( count >= 40 )); then green=$count; break; fi
    sleep 0.1
done
[[ -n $green ]] || e2e_fail "no green \"Opinion increased!\" notice after the reply"
read -r count _ < <($PROBE find "$E2E_SHOT" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
    --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" --colour "$marker" --region "$marker_rows" --tolerance 4)
(( count < 1000 )) || e2e_fail "the conversation screen is still shown with the answer"
echo "   notice pixels: $green"
e2e_kill
e2e_pass
