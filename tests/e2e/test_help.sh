#!/usr/bin/env bash
# The help slides draw their keys live: the first page shows the key Up is
# bound to, as SDL_ttf renders the key menu's name of it, before and after
# Up is rebound in Options, while the second keys' line stays as it was.
# Places come from the layouts.
#
# With E2E_SCREENSHOTS=DIR the first page is kept there as help.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
PROBE="$E2E_PYTHON $E2E_DIR/colour_probe.py"
RENDER="$E2E_PYTHON $E2E_DIR/ttf_render.py"

e2e_case "help shows the rebound Up"
e2e_workdir
layout=$E2E_GAME/res/layout/main_menu_l.xml
fonts=$E2E_GAME/res/fonts/fonts.xml
num() { e2e_xml "$layout" "string($1)"; }
menu_bg=$(e2e_background main) || exit 1
options_bg=$(e2e_image "$(num /main_menu/option/@bg)") || exit 1
help_pic=$E2E_GAME/$(num '/main_menu/help/slide[1]/@path')
[[ -f $help_pic ]] || e2e_fail "the first help slide names no picture"
button() { echo "/main_menu/main/button[caption/@text='$1']"; }
centre() { echo "$(( $(num "$(button "$1")/@x") + $(num "$(button "$1")/@w") / 2 )) $(( $(num "$(button "$1")/@y") + $(num "$(button "$1")/@h") / 2 ))"; }
read -r help_x help_y < <(centre Help)
read -r options_x options_y < <(centre Options)
save_x=$(( $(num /main_menu/option/save/@x) + $(num /main_menu/option/save/@w) / 2 ))
save_y=$(( $(num /main_menu/option/save/@y) + $(num /main_menu/option/save/@h) / 2 ))
key_x=$(( $(num /main_menu/option/keybind/primary/@x) + 20 ))
key_y=$(( $(num /main_menu/option/keybind/primary/@y) + 10 ))
key_cell="$(num /main_menu/option/keybind/primary/@x),$(num /main_menu/option/keybind/primary/@y),120,28"

# The first row of the first page shows Up, Left, Down and Right on one line
# of caps and their second keys on the next; the first cap is Up's.
[[ $(num '/main_menu/help/slide[1]/row[1]/@keys') == "0 3 1 2" ]] || e2e_fail "the first help row is not the walking keys"
cap_h=$(num /main_menu/help/cap/@h) face=$(num /main_menu/help/cap/@face)
cap_min=$(num /main_menu/help/cap/@min) line_gap=$(num /main_menu/help/cap/@line_gap)
row_x=$(num /main_menu/help/rows/@x) row_y=$(num /main_menu/help/rows/@y)
cap_top=$(( row_y - (2 * cap_h + line_gap) / 2 ))
alt_line="$row_x,$(( cap_top + cap_h + line_gap )),240,$cap_h"
cap_font=$(num /main_menu/help/cap/@font)
cap_colour="$(num /main_menu/help/cap/@r),$(num /main_menu/help/cap/@g),$(num /main_menu/help/cap/@b)"
font_path=$E2E_GAME/$(e2e_xml "$fonts" "string(/fonts/font[@id='$cap_font']/@path)")
font_size=$(e2e_xml "$fonts" "string(/fonts/font[@id='$cap_font']/@size)")

probe() { $PROBE "$@" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H"; }
# first_cap SHOT NAME: how far (0 to 255) the first cap's label is from
# SDL_ttf's rendering of NAME, looked for anywhere on the cap's face.
first_cap() {
    local picture=$E2E_TMP/render-$RANDOM.png w h d
    read -r w h < <($RENDER "$font_path" "$font_size" "$cap_colour" "$2" "$picture") || e2e_fail "SDL_ttf could not render \"$2\""
    read -r d _ < <(probe match "$1" --picture "$picture" --region "$row_x,$(( cap_top - 2 )),$(( cap_min + 40 )),$(( face + 4 - h > 0 ? face + 4 - h : 1 ))")
    echo "${d:-255}"
}
# expect_up SHOT KEY [OTHER]: the first cap reads KEY, and not OTHER (which
# must not be a part of KEY, or it would be found in it).
expect_up() {
    local good bad
    good=$(first_cap "$1" "$2")
    echo "   Up's cap: $good from \"$2\""
    (( good <= 12 )) || e2e_fail "Up's cap does not read \"$2\" (difference $good)"
    [[ -n ${3:-} ]] || return 0
    bad=$(first_cap "$1" "$3")
    echo "   Up's cap: $bad from \"$3\""
    (( bad >= good + 30 )) || e2e_fail "Up's cap reads \"$3\" about as well as \"$2\" ($bad against $good)"
}
open_help() {
    e2e_click "$help_x" "$help_y"
    e2e_move 1100 20
    e2e_wait_picture "$1" "$help_pic" "$menu_bg"
    sleep 0.3
    e2e_shot "$1"
}

e2e_start
e2e_wait_window
e2e_focus
e2e_move 1100 80
e2e_wait_picture menu "$menu_bg" "$options_bg"
open_help help-before
before=$E2E_SHOT
expect_up "$before" up

e2e_step "rebind Up to U"
e2e_key Escape
e2e_move 1100 80
e2e_wait_picture menu-again "$menu_bg" "$options_bg"
e2e_click "$options_x" "$options_y"
e2e_wait_picture options "$options_bg" "$menu_bg"
shot=$E2E_SHOT
e2e_click "$key_x" "$key_y"
e2e_wait_change prompt "$shot" "$key_cell"
prompt=$E2E_SHOT
e2e_move 1100 20
e2e_key u
e2e_wait_change bound "$prompt" "$key_cell"
e2e_click "$save_x" "$save_y"
e2e_key Escape
e2e_move 1100 80
e2e_wait_picture menu-rebound "$menu_bg" "$options_bg"

e2e_step "help after the rebinding"
open_help help-after
after=$E2E_SHOT
expect_up "$after" u up
same=$(e2e_shot_diff "$before" "$after" ${alt_line//,/ })
(( same <= 3 )) || e2e_fail "the second keys' line changed with Up's first key (difference $same)"

e2e_quit_clean
e2e_keep_screenshots "$after" help.png
e2e_pass
