#!/usr/bin/env bash
# The program's spine against the real window: the splash picture is on
# screen while the common resources load, the main menu follows, and the ways
# out that work from anywhere (Alt+F4 with either Alt key, the window's close
# box) end the process cleanly. Without a settings file the window is the
# default 1280 by 720.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The splash is drawn only until the loading in its second frame is done, a
# fraction of a second, so a watcher grabs the screen from before the launch.
e2e_case "splash, then the main menu"
e2e_workdir
splash=$E2E_GAME/res/gfx/corvane.png
menu_bg=$(e2e_background main) || exit 1
e2e_watch "splash:0.9=$splash" "menu:0.6=$menu_bg"
e2e_start
e2e_watch_end
echo "   splash on screen $(e2e_ms_between "$E2E_LAUNCH" "${E2E_SEEN[splash]}") ms after launch," \
    "main menu $(e2e_ms_between "$E2E_LAUNCH" "${E2E_SEEN[menu]}") ms"
# Each frame shows its own picture and not the other one, so neither match
# can come from two look-alike pictures.
e2e_wait_window
verdict=$(e2e_judge --share 0.9 "$E2E_WATCH_OUT/splash.png" "$splash" "$menu_bg") ||
    e2e_fail "the splash frame is not clearly the splash: $verdict"
verdict=$(e2e_judge "$E2E_WATCH_OUT/menu.png" "$menu_bg" "$splash") ||
    e2e_fail "the menu frame is not clearly the menu: $verdict"
# The splash's own colour, pixel for pixel, near a corner and in the middle.
points=(pixel:20,20,1,1 "pixel:$(( E2E_LOGICAL_W / 2 )),$(( E2E_LOGICAL_H - 40 )),1,1")
want=($(e2e_measure "=$splash" "${points[@]}"))
got=($(e2e_measure "$E2E_WATCH_OUT/splash.png" "${points[@]}"))
for i in "${!points[@]}"; do
    (( $(e2e_color_distance "${want[i]}" "${got[i]}") <= 12 )) ||
        e2e_fail "splash pixel ${points[i]} is ${got[i]}, the picture has ${want[i]}"
done

# F4 alone and Alt alone are ordinary keys; the game is still there after them.
e2e_focus
e2e_key F4 alt
sleep 0.5
e2e_running || e2e_fail "F4 or Alt alone ended the game"
e2e_wait_picture still-menu "$menu_bg"
e2e_key alt+F4
e2e_expect_exit 0

# Either Alt key, and the window's close box (what a window manager sends when
# the user clicks it: the WM_DELETE_WINDOW message), quit from the main menu.
for way in "left Alt+F4:key alt+F4" "right Alt+F4:key Alt_R+F4" "close box:close"; do
    e2e_case "${way%%:*} quits"
    e2e_workdir
    e2e_start
    e2e_wait_window
    e2e_wait_picture menu "$menu_bg"
    e2e_focus
    case ${way#*:} in
        key*) e2e_key "${way##* }" ;;
        close) $E2E_SCREEN close "$E2E_WID" ;;
    esac
    e2e_expect_exit 0
done

# Without res/settings.xml every display setting keeps its default.
e2e_case "no settings file"
e2e_workdir --no-settings
e2e_start
e2e_wait_window
size=$(xwininfo -id "$E2E_WID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[[ $size == 1280x720 ]] || e2e_fail "window is $size without a settings file, expected 1280x720"
e2e_wait_picture menu "$menu_bg"
e2e_expect_stderr "^Couldn't open res/settings.xml$"
e2e_focus
e2e_key alt+F4
e2e_expect_exit 0

e2e_pass
