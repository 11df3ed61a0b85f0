#!/usr/bin/env bash
# The options and mods screens in the real window. A key bound in Options
# moves the main menu's highlight at once, and again after Save and a
# restart, with the controls file saying so. A content pack chosen in Mods
# shows its path at the top right of the main screen, is written with the
# options, and is still in use after a restart, where a new game starts on
# its first level. Places come from the layout.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_case "bind Up to U"
e2e_workdir
layout=$E2E_GAME/res/layout/main_menu_l.xml
menu_bg=$(e2e_background main) || exit 1
options_bg=$(e2e_image "$(e2e_xml "$layout" 'string(/main_menu/option/@bg)')") || exit 1
mods_bg=$(e2e_image "$(e2e_xml "$layout" 'string(/main_menu/mod/@bg)')") || exit 1
num() { e2e_xml "$layout" "string($1)"; }
readonly NEW_GAME=1 OPTIONS=3 MODS=4 QUIT=7
# The centre of main button i (counted from 0), and a strip at its left end
# that shows whether it is highlighted.
main_x() { echo $(( $(num "/main_menu/main/button[$(( $1 + 1 ))]/@x") + $(num "/main_menu/main/button[$(( $1 + 1 ))]/@w") / 2 )); }
main_y() { echo $(( $(num "/main_menu/main/button[$(( $1 + 1 ))]/@y") + $(num "/main_menu/main/button[$(( $1 + 1 ))]/@h") / 2 )); }
strip() { echo "$(( $(num "/main_menu/main/button[$(( $1 + 1 ))]/@x") + 10 )),$(( $(num "/main_menu/main/button[$(( $1 + 1 ))]/@y") + 10 )),40,30"; }
# Up's primary key button: the first row of the key table.
key_x=$(( $(num /main_menu/option/keybind/primary/@x) + 20 ))
key_y=$(( $(num /main_menu/option/keybind/primary/@y) + 10 ))
key_cell="$(num /main_menu/option/keybind/primary/@x),$(num /main_menu/option/keybind/primary/@y),120,28"
save_x=$(( $(num /main_menu/option/save/@x) + $(num /main_menu/option/save/@w) / 2 ))
save_y=$(( $(num /main_menu/option/save/@y) + $(num /main_menu/option/save/@h) / 2 ))
controls=$E2E_GAME/res/controls.xml
settings=$E2E_GAME/res/settings.xml
[[ $(e2e_xml "$controls" 'string(/controls/*[1]/@key)') == 273 ]] || e2e_fail "Up is not on the up arrow to begin with"

# start_at_menu: starts the game and waits for the main menu, the pointer
# parked away from the buttons.
start_at_menu() {
    e2e_start
    e2e_wait_window
    e2e_focus
    e2e_move 1100 80
    e2e_wait_picture menu "$menu_bg" "$options_bg"
}

# expect_up_moves_with_u: with nothing selected and Continue hidden, U (as
# Up) selects New game, then wraps round to Quit.
expect_up_moves_with_u() {
    local before=$E2E_SHOT
    e2e_key u
    e2e_wait_change "$1-u" "$before" "$(strip $NEW_GAME)"
    before=$E2E_SHOT
    e2e_key u
    e2e_wait_change "$1-u-again" "$before" "$(strip $QUIT)"
    local back
    back=$(e2e_shot_diff "$before" "$E2E_SHOT" ${strip_new_game//,/ })
    (( back >= 4 )) || e2e_fail "New game kept its highlight after the second U (difference $back)"
}
strip_new_game=$(strip $NEW_GAME)

start_at_menu
e2e_click "$(main_x $OPTIONS)" "$(main_y $OPTIONS)"
e2e_wait_picture options "$options_bg" "$menu_bg"
before=$E2E_SHOT
# A click on Up's key shows the prompt in its place; U then takes it.
e2e_click "$key_x" "$key_y"
e2e_wait_change prompt "$before" "$key_cell"
prompt=$E2E_SHOT
e2e_move 1100 20
e2e_key u
e2e_wait_change bound "$prompt" "$key_cell"
e2e_click "$save_x" "$save_y"
deadline=$(e2e_deadline 5)
until [[ $(e2e_xml "$controls" 'string(/controls/*[1]/@key)') == 117 ]]; do
    e2e_before "$deadline" || e2e_fail "the controls file does not bind Up to U after Save: $(e2e_xml "$controls" 'string(/controls/*[1]/@key)')"
    sleep 0.1
done
[[ $(e2e_xml "$controls" 'name(/controls/*[1])') == Up ]] || e2e_fail "the first action lost its name"
[[ $(e2e_xml "$controls" 'string(/controls/*[1]/@alt)') == 119 ]] || e2e_fail "Up's alternative changed"

e2e_step "in force at once"
e2e_key Escape
e2e_move 1100 80
e2e_wait_picture menu-again "$menu_bg" "$options_bg"
expect_up_moves_with_u now
e2e_key alt+F4
e2e_expect_exit 0

e2e_step "after a restart"
start_at_menu
expect_up_moves_with_u restarted
# Down is untouched.
before=$E2E_SHOT
e2e_key Down
e2e_wait_change down "$before" "$(strip $NEW_GAME)"

e2e_step "choose a mod"
# The cells of the mods menu: the game's own content, then the mod files in
# path order, four to a row.
mods=("default" $(cd "$E2E_GAME/mods" && ls -1 -- *.tbkmod | sort | sed 's/\.tbkmod$//'))
k=-1
for i in "${!mods[@]}"; do [[ ${mods[i]} == riverside ]] && k=$i; done
(( k >= 0 )) || e2e_fail "mods/riverside.tbkmod is missing"
cell_x=$(( $(num /main_menu/mod/@x) + (k % 4) * $(num /main_menu/mod/@w) + 40 ))
cell_y=$(( $(num /main_menu/mod/@y) + (k / 4) * $(num /main_menu/mod/@h) + 40 ))
top_right="880,40,390,24"
e2e_move 1100 80
e2e_wait_picture plain-menu "$menu_bg" "$options_bg"
plain=$E2E_SHOT
# No mod in use: the top right is the bare background.
bare=$(e2e_away_from "$menu_bg" "$top_right")
(( bare < 6 )) || e2e_fail "something is drawn at the top right without a mod (difference $bare)"
e2e_click "$(main_x $MODS)" "$(main_y $MODS)"
e2e_wait_picture mods "$mods_bg" "$menu_bg"
e2e_click "$cell_x" "$cell_y"
e2e_wait_picture back-at-menu "$menu_bg" "$mods_bg"
e2e_wait_change mod-path "$plain" "$top_right" 6
e2e_click "$(main_x $OPTIONS)" "$(main_y $OPTIONS)"
e2e_wait_picture options-for-mod "$options_bg" "$menu_bg"
e2e_click "$save_x" "$save_y"
deadline=$(e2e_deadline 5)
until [[ $(e2e_xml "$settings" 'string(/settings/paths/mod/@cur)') == mods/riverside.tbkmod ]]; do
    e2e_before "$deadline" || e2e_fail "the settings do not name the chosen mod after Save"
    sleep 0.1
done
e2e_key Escape
e2e_key alt+F4
e2e_expect_exit 0

e2e_step "the mod after a restart"
start_at_menu
e2e_wait_change mod-path-restarted "$plain" "$top_right" 6

e2e_step "new game starts on the mod's first level"
mod=$E2E_GAME/mods/riverside.tbkmod
mod_catalogue=$E2E_GAME/$(e2e_xml "$mod" 'string(/config/level/@list)')
first=$(e2e_xml "$mod" 'string(/config/level/@start)')
default_first=$(e2e_xml "$E2E_GAME/res/default.xml" 'string(/config/level/@start)')
[[ -n $first && $first != "$default_first" ]] || e2e_fail "the mod does not start elsewhere than the game"
mod_level=$(e2e_level_picture "$mod_catalogue" "$first") || exit 1
default_level=$(e2e_level_picture "$mod_catalogue" "$default_first") || exit 1
e2e_key Down Return
e2e_wait_picture difficulty "$(e2e_background diff)" "$menu_bg"
e2e_key Down Down Return
e2e_wait_picture customise "$(e2e_background skin)" "$menu_bg"
e2e_key Right Return Return
E2E_WAIT=40 e2e_wait_picture "$first" "$mod_level" "$default_level" "$E2E_GAME/res/gfx/load/loading.png"
e2e_key alt+F4
e2e_expect_exit 0

e2e_pass
