#!/usr/bin/env bash
# Text beyond ASCII in the real window. A menu caption and a dialog line,
# both with "é", "ß", "—" and curly quotes, are compared pixel by pixel with
# SDL_ttf's own rendering of the same string in the same font, size and
# colour (ttf_render.py): the letters' solid cores must be where the game
# drew them. The same bytes read as Latin-1, as the text once showed, must
# match far worse, so the comparison can tell the two apart.
#
# With E2E_SCREENSHOTS=DIR the menu and the dialog are kept there as
# text-menu.png and text-dialog.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
PROBE="$E2E_PYTHON $E2E_DIR/colour_probe.py"
RENDER="$E2E_PYTHON $E2E_DIR/ttf_render.py"
E2E_WAIT=${E2E_WAIT:-40}
CAPTION='Café — “Straße”'
LINE='Müller’s café, the Straße — “curly” quotes…'

e2e_case "UTF-8 text on screen"
e2e_workdir
menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
skin_bg=$(e2e_background skin) || exit 1
fonts=$E2E_GAME/res/fonts/fonts.xml
dialog=$E2E_GAME/res/layout/dialog.xml
for side in l r; do
    # In the full serif face, which has every letter of it, so SDL_ttf alone
    # can draw it.
    sed -i "s/text=\"New game\" font=\"3\"/text=\"$CAPTION\" font=\"1\"/" "$E2E_GAME/res/layout/main_menu_$side.xml"
done
e2e_story <<XML
	<event id="0" type="" title="Aldous" dialog="$LINE">
		<effect type="end" subject="" val=""/>
	</event>
XML

# font ID: "PATH SIZE" of a font of the font list.
font() {
    echo "$E2E_GAME/$(e2e_xml "$fonts" "string(/fonts/font[@id='$1']/@path)") $(e2e_xml "$fonts" "string(/fonts/font[@id='$1']/@size)")"
}
probe() { $PROBE "$@" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H"; }
# difference SHOT FONT COLOUR TEXT X Y ALIGN [--latin1]: how far (0 to 255)
# the text as SDL_ttf renders it is from the screen at the place the game
# puts it (top left at X,Y, or centred there for ALIGN 1), give or take 3.
difference() {
    local shot=$1 font_id=$2 colour=$3 text=$4 x=$5 y=$6 align=$7
    local picture=$E2E_TMP/render-$RANDOM.png w h path size d
    read -r path size < <(font "$font_id")
    read -r w h < <($RENDER "$path" "$size" "$colour" "$text" "$picture" ${8:-}) || e2e_fail "SDL_ttf could not render \"$text\""
    if (( align == 1 )); then x=$(( x - w / 2 )) y=$(( y - h / 2 )); fi
    read -r d _ < <(probe match "$shot" --picture "$picture" --region "$(( x - 3 )),$(( y - 3 )),6,6")
    echo "${d:-255}"
}
# compare WHAT SHOT FONT COLOUR TEXT X Y ALIGN: the text must match SDL_ttf's
# rendering closely and its Latin-1 misreading far worse.
compare() {
    local what=$1
    shift
    local good bad
    good=$(difference "$@")
    bad=$(difference "$@" --latin1)
    echo "   $what: $good from SDL_ttf's rendering, $bad from the Latin-1 reading"
    (( good <= 12 )) || e2e_fail "$what is not drawn as SDL_ttf draws \"$4\" (difference $good)"
    (( bad >= good + 30 )) || e2e_fail "$what cannot be told from its Latin-1 reading ($good against $bad)"
}

layout=$E2E_GAME/res/layout/main_menu_l.xml
node='/main_menu/main/button[caption/@text="'"$CAPTION"'"]/caption'
cap_x=$(e2e_xml "$layout" "string($node/@x)") cap_y=$(e2e_xml "$layout" "string($node/@y)")
cap_font=$(e2e_xml "$layout" "string($node/@font)")
[[ -n $cap_x && -n $cap_font ]] || e2e_fail "no caption \"$CAPTION\" in $layout"
cap_colour="$(e2e_xml "$layout" "string($node/@r)"),$(e2e_xml "$layout" "string($node/@g)"),$(e2e_xml "$layout" "string($node/@b)")"
box_x=$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/pos/@x)')
box_y=$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/pos/@y)')
text_x=$(( box_x + $(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/offset/@x)') ))
text_y=$(( box_y + $(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/offset/@y)') ))
line_font=$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/@font)')
line_colour="$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/@r)'),$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/@g)'),$(e2e_xml "$dialog" 'string(/layout/dialogbox/dialog/@b)')"
box=$(e2e_image dialog_box) || exit 1

e2e_start
e2e_wait_window 20
e2e_focus
e2e_move $(( E2E_LOGICAL_W - 10 )) 10
e2e_wait_picture menu "$menu_bg" "$diff_bg"
sleep 0.3
e2e_shot menu
menu_shot=$E2E_SHOT
compare "the menu caption" "$menu_shot" "$cap_font" "$cap_colour" "$CAPTION" "$cap_x" "$cap_y" 1

e2e_step "a dialog line"
e2e_key Down Return
e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
e2e_key Down Down Return
e2e_wait_picture customise "$skin_bg" "$diff_bg"
e2e_key Right Return Return
deadline=$(e2e_deadline "$E2E_WAIT")
while :; do
    e2e_shot dialog
    d=$(E2E_SHOT=$E2E_SHOT e2e_away_from "$box@$box_x,$box_y" "$(( box_x + 500 )),$(( box_y + 150 )),180,40")
    (( d <= 12 )) && break
    e2e_before "$deadline" || e2e_fail "the dialog box never showed ($d away)"
    sleep 0.2
done
sleep 0.3
e2e_shot dialog
dialog_shot=$E2E_SHOT
compare "the dialog line" "$dialog_shot" "$line_font" "$line_colour" "$LINE" "$text_x" "$text_y" 0

e2e_quit_clean

e2e_keep_screenshots "$menu_shot" text-menu.png "$dialog_shot" text-dialog.png
e2e_pass
