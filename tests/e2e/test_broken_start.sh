#!/usr/bin/env bash
# Starts that once failed in silence or left the player stuck, each in a
# fresh folder: the exit code, the line on standard error, and what is on
# screen.
#
#   case                      exit  stderr                                 screen
#   no sound device           0     "No sound device (...): playing ..."   the main menu
#   no res/ folder            1     "No res/ folder in <cwd>: start ..."   no window
#   resolution 60000x60000    0     "resolution w "60000" is outside ..."  a 1280x720 menu
#   truncated controls file   0     "res/controls.xml: using the default"  Down lights a button
#   zero-byte button picture  0     "Couldn't open <path>: the file ..."   the default picture
#   missing font              0     "Couldn't open <path>: No such ..."    the main menu
#   empty settings file       0     "res/settings.xml: no root element"    a 1280x720 menu
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

layout=res/layout/main_menu_l.xml

# check_menu: the window is 1280 by 720 and shows the main menu.
check_menu() {
    e2e_wait_window
    local size
    size=$(xwininfo -id "$E2E_WID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    [[ $size == 1280x720 ]] || e2e_fail "the window is $size, expected 1280x720"
    e2e_wait_picture menu "$(e2e_background main)"
}

# quit: Alt+F4 ends the game with exit code 0.
quit() {
    e2e_focus
    e2e_key alt+F4
    e2e_expect_exit 0
}

e2e_case "no sound device"
e2e_workdir
SDL_AUDIODRIVER=no_such_sound_driver e2e_start
check_menu
e2e_expect_stderr '^No sound device \(.+\): playing without sound$'
quit
lines=$(wc -l <"$E2E_GAME/stderr.txt")
(( lines == 1 )) || e2e_fail "$lines lines on standard error, expected the one about sound"

e2e_case "no res folder"
E2E_GAME=$E2E_TMP/empty
mkdir -p "$E2E_GAME"
e2e_start
e2e_expect_exit 1 10
e2e_expect_stderr "^No res/ folder in $E2E_GAME: start Tollbrook from the folder that holds res/"
xdotool search --name '^Tollbrook$' >/dev/null 2>&1 && e2e_fail "a window opened"

e2e_case "resolution 60000x60000"
e2e_workdir
sed -i 's|<resolution [^/]*/>|<resolution w="60000" h="60000"/>|' "$E2E_GAME/res/settings.xml"
e2e_start
check_menu
e2e_expect_stderr '^res/settings.xml: resolution w "60000" is outside 1\.\.16384, using 1280$'
e2e_expect_stderr '^res/settings.xml: resolution h "60000" is outside 1\.\.16384, using 720$'
quit

e2e_case "window larger than the screen"
e2e_workdir
sed -i 's|<resolution [^/]*/>|<resolution w="1600" h="900"/>|' "$E2E_GAME/res/settings.xml"
e2e_start
check_menu
e2e_expect_stderr '^A 1600x900 window does not fit the 1280x720 screen$'
e2e_expect_stderr '^Trying a 1280 by 720 window instead'
quit

e2e_case "truncated controls file"
e2e_workdir
controls=$E2E_GAME/res/controls.xml
head -c $(( $(stat -c %s "$controls") / 2 )) "$controls" >"$controls.cut" && mv "$controls.cut" "$controls"
e2e_start
check_menu
e2e_expect_stderr '^res/controls.xml: using the default key bindings$'
# The arrow keys still move the highlight: Down lights New game, the first
# button shown when there is no save.
nx=$(e2e_xml "$E2E_GAME/$layout" 'string(/main_menu/main/button[2]/@x)')
ny=$(e2e_xml "$E2E_GAME/$layout" 'string(/main_menu/main/button[2]/@y)')
region=$(( nx + 10 )),$(( ny + 10 )),40,30
xdotool mousemove 1270 710
sleep 0.3
e2e_shot before
before=$E2E_SHOT
e2e_focus
xdotool mousemove 1270 710
e2e_key Down
e2e_wait_change lit "$before" "$region"
quit

e2e_case "zero-byte button picture"
e2e_workdir
picture=$(e2e_xml "$E2E_GAME/res/levels/common.xml" "string(/res/image[@name='button_b']/@path)")
: >"$E2E_GAME/$picture"
e2e_start
e2e_wait_window
e2e_wait_picture menu "$(e2e_background main)"
e2e_expect_stderr "^Couldn't open $picture: the file is empty$"
# The default picture stands where the button's picture would be.
bx=$(e2e_xml "$E2E_GAME/$layout" 'string(/main_menu/main/button[2]/@x)')
by=$(e2e_xml "$E2E_GAME/$layout" 'string(/main_menu/main/button[2]/@y)')
xdotool mousemove 1270 710
sleep 0.3
e2e_shot default
area=mean:$(( bx + 4 )),$(( by + 4 )),30,30
want=$(e2e_measure "=$(e2e_background main)+$E2E_GAME/res/gfx/default.png@$bx,$by" "$area")
got=$(e2e_measure "$E2E_SHOT" "$area")
(( $(e2e_color_distance "$want" "$got") <= 16 )) ||
    e2e_fail "the button shows $got, the default picture there would be $want"
quit

e2e_case "missing font"
e2e_workdir
font=$(e2e_xml "$E2E_GAME/res/fonts/fonts.xml" 'string(/fonts/font[@id="3"]/@path)')
rm "$E2E_GAME/$font"
e2e_start
check_menu
e2e_expect_stderr "^Couldn't open $font: No such file or directory$"
quit

e2e_case "empty settings file"
e2e_workdir
: >"$E2E_GAME/res/settings.xml"
e2e_start
check_menu
e2e_expect_stderr '^res/settings.xml: no root element, expected "settings"$'
quit

e2e_pass
