#!/usr/bin/env bash
# Screens that are not 16:9, each on an X screen of its own size, in a window
# as large as the screen: the 1280x720 picture keeps its shape between black
# bars of the expected width, a button keeps its proportions in pixels, a
# click at the centre of a button picks it, a click on a bar where the
# stretched picture had the Quit button does nothing, and the options' Keep
# aspect stretches the picture and brings the bars back at once. On the 1280x800 screen,
# from a 960x600 window, Alt+Enter goes to full screen (the desktop's size)
# and back to the window's own size, the game running and the mouse working
# all the way.
#
#   test_screen_shapes.sh GAME [WIDTHxHEIGHT ...]   (default: all three)
if [[ -z ${E2E_SHAPE:-} ]]; then
    [[ $# -ge 1 ]] || { echo "usage: $0 <path-to-tollbrook> [WIDTHxHEIGHT ...]" >&2; exit 2; }
    game=$1
    shift
    sizes=("$@")
    (( ${#sizes[@]} )) || sizes=(1280x800 1024x768 2560x1080)
    for size in "${sizes[@]}"; do
        E2E_SHAPE=$size "$(dirname "$0")/../../scripts/with-xvfb.sh" --size "$size" bash "$0" "$game" ||
            exit 1
    done
    exit 0
fi
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
screen_w=${E2E_SHAPE%x*} screen_h=${E2E_SHAPE#*x}
[[ $(xdpyinfo | awk '/dimensions:/ { print $2; exit }') == "$E2E_SHAPE" ]] || e2e_fail "the screen is not $E2E_SHAPE"

# What each screen must show, worked out by hand: the bars' sides and width.
case $E2E_SHAPE in
    1280x800) bars=rows bar=40 ;;    # 1280x720 in the middle
    1024x768) bars=rows bar=96 ;;    # 1024x576
    2560x1080) bars=columns bar=320 ;; # 1920x1080
    *) e2e_fail "no expectation for $E2E_SHAPE" ;;
esac

# probe SHOT REQUEST...: figures of a screenshot in screen pixels, one line
# per request: "max X,Y,W,H" the brightest channel in a box; "box X,Y,W,H
# OTHER_SHOT" the bounding box (x y w h) of the pixels that differ from the
# other shot by more than 40 in some channel.
probe() {
    $E2E_PYTHON - "$@" <<'PY'
import sys
from PIL import Image, ImageChops
shot = Image.open(sys.argv[1]).convert("RGB")
args = sys.argv[2:]
while args:
    kind, box = args[0], [int(v) for v in args[1].split(",")]
    area = (box[0], box[1], box[0] + box[2], box[1] + box[3])
    if kind == "max":
        print(max(hi for _, hi in shot.crop(area).getextrema()))
        args = args[2:]
    else:
        other = Image.open(args[2]).convert("RGB").crop(area)
        diff = ImageChops.difference(shot.crop(area), other).convert("L").point(lambda v: 255 if v > 40 else 0)
        found = diff.getbbox()
        print("0 0 0 0" if found is None else
              "%d %d %d %d" % (box[0] + found[0], box[1] + found[1], found[2] - found[0], found[3] - found[1]))
        args = args[3:]
PY
}

# The picture's rectangle on the screen (E2E_WIN_*, which the measuring
# helpers map the logical screen onto) from the window's: the largest 16:9
# rectangle centred in it.
picture_in_window() {
    local w=$E2E_WIN_W h=$E2E_WIN_H
    if (( w * 720 > h * 1280 )); then
        E2E_WIN_W=$(( (2 * h * 1280 + 720) / 1440 ))
        E2E_WIN_X=$(( E2E_WIN_X + (w - E2E_WIN_W) / 2 ))
    elif (( w * 720 < h * 1280 )); then
        E2E_WIN_H=$(( (2 * w * 720 + 1280) / 2560 ))
        E2E_WIN_Y=$(( E2E_WIN_Y + (h - E2E_WIN_H) / 2 ))
    fi
}
# The pointer to a point of the logical screen, or to a screen pixel.
pointer_to() { xdotool mousemove "$(e2e_screen_x "$1")" "$(e2e_screen_y "$2")"; }
click_pixel() { xdotool mousemove "$1" "$2"; sleep 0.05; xdotool click 1; }

e2e_case "$E2E_SHAPE"
e2e_workdir
layout=$E2E_GAME/res/layout/main_menu_l.xml
settings=$E2E_GAME/res/settings.xml
num() { e2e_xml "$layout" "string($1)"; }
[[ $(e2e_xml "$settings" 'string(/settings/resolution/@aspect)') == keep ]] ||
    e2e_fail "the shipped settings do not keep the picture's shape"
sed -i "s|<resolution w=\"[0-9]*\" h=\"[0-9]*\"|<resolution w=\"$screen_w\" h=\"$screen_h\"|" "$settings"
menu_bg=$(e2e_background main) || exit 1
options_bg=$(e2e_image "$(num '/main_menu/option/@bg')") || exit 1
button() { num "/main_menu/main/button[$1]/@$2"; }
readonly OPTIONS=4 QUIT=8

e2e_start
e2e_wait_window
(( E2E_WIN_W == screen_w && E2E_WIN_H == screen_h )) || e2e_fail "the window is ${E2E_WIN_W}x$E2E_WIN_H"
window=("$E2E_WIN_X" "$E2E_WIN_Y" "$E2E_WIN_W" "$E2E_WIN_H")
picture_in_window
e2e_focus
pointer_to 1200 60
e2e_wait_picture menu "$menu_bg" "$options_bg"
menu=$E2E_SHOT
echo "   picture at ${E2E_WIN_X},${E2E_WIN_Y} ${E2E_WIN_W}x$E2E_WIN_H"

e2e_step "black bars of $bar pixels"
if [[ $bars == rows ]]; then
    edges=("0,0,$screen_w,$bar" "0,$(( screen_h - bar )),$screen_w,$bar")
    inside=("0,$bar,$screen_w,2" "0,$(( screen_h - bar - 2 )),$screen_w,2")
else
    edges=("0,0,$bar,$screen_h" "$(( screen_w - bar )),0,$bar,$screen_h")
    inside=("$bar,0,2,$screen_h" "$(( screen_w - bar - 2 )),0,2,$screen_h")
fi
read -r -d '' -a got < <(probe "$menu" max "${edges[0]}" max "${edges[1]}" max "${inside[0]}" max "${inside[1]}")
(( got[0] <= 8 && got[1] <= 8 )) || e2e_fail "the bars are not black: brightest ${got[0]} and ${got[1]}"
(( got[2] > 8 && got[3] > 8 )) || e2e_fail "the picture does not reach the bars' edge: brightest ${got[2]} and ${got[3]}"
echo "   bars: brightest ${got[0]}, ${got[1]}; the picture's edge rows: ${got[2]}, ${got[3]}"

e2e_step "a button keeps its proportions"
bx=$(button $OPTIONS x) by=$(button $OPTIONS y) bw=$(button $OPTIONS w) bh=$(button $OPTIONS h)
pointer_to $(( bx + bw / 2 )) $(( by + bh / 2 ))
e2e_wait_change hover "$menu" "$bx,$by,$bw,$bh"
hover=$E2E_SHOT
# Hovering lights the button's border: what changed around it is the button.
search="$(( $(e2e_screen_x $(( bx - 20 ))) )),$(( $(e2e_screen_y $(( by - 20 ))) )),$(( (bw + 40) * E2E_WIN_W / 1280 )),$(( (bh + 40) * E2E_WIN_H / 720 ))"
read -r _ _ pw ph < <(probe "$hover" box "$search" "$menu")
# The same change between the button's own two pictures, in logical pixels.
img_b=$(e2e_image "$(button $OPTIONS img_b)") || exit 1
img_h=$(e2e_image "$(button $OPTIONS img_h)") || exit 1
read -r _ _ lw lh < <(probe "$img_h" box "0,0,$bw,$bh" "$img_b")
scale=$(( E2E_WIN_W * 1000 / 1280 ))
want_w=$(( lw * scale / 1000 )) want_h=$(( lh * scale / 1000 ))
echo "   the button is ${pw}x$ph pixels, ${want_w}x$want_h expected (${lw}x$lh logical)"
(( pw >= want_w - 3 && pw <= want_w + 3 && ph >= want_h - 3 && ph <= want_h + 3 )) ||
    e2e_fail "the button is ${pw}x$ph pixels, ${want_w}x$want_h keeps its shape"
# Width over height within 5% of the picture's (its soft edges, scaled, lose a
# pixel or two of 49): a stretched picture is 11%
# off on 16:10, 33% on 4:3 and 25% on 21:9.
(( pw * lh * 100 >= lw * ph * 95 && pw * lh * 100 <= lw * ph * 105 )) ||
    e2e_fail "the button's proportions are ${pw}:$ph, its picture's $lw:$lh"

e2e_step "a click on a bar does nothing"
# Where the stretched picture had the middle of Quit, outside the picture now.
qx=$(( $(button $QUIT x) + $(button $QUIT w) / 2 )) qy=$(( $(button $QUIT y) + $(button $QUIT h) / 2 ))
if [[ $bars == rows ]]; then
    px=$(( window[0] + qx * screen_w / 1280 )) py=$(( window[1] + screen_h - bar / 2 ))
    (( py * 720 / screen_h >= $(button $QUIT y) )) || e2e_fail "the bar is not where Quit was stretched"
else
    px=$(( window[0] + bar * 2 / 3 )) py=$(( window[1] + qy * screen_h / 720 ))
    (( px * 1280 / screen_w >= $(button $QUIT x) )) || e2e_fail "the bar is not where Quit was stretched"
fi
click_pixel "$px" "$py"
pointer_to 1200 60
e2e_wait_picture menu-after-bar "$menu_bg" "$options_bg"
sleep 0.5
e2e_running || e2e_fail "a click on the bar at $px,$py ended the game"
e2e_shot after-bar
(( $(e2e_shot_diff "$E2E_SHOT" "$menu" 0 0 1280 720) <= 2 )) || e2e_fail "a click on the bar changed the screen"

e2e_step "a click at a button's centre picks it"
e2e_click_picture() { pointer_to "$1" "$2"; sleep 0.05; xdotool click 1; }
e2e_click_picture $(( bx + bw / 2 )) $(( by + bh / 2 ))
pointer_to 1200 20
e2e_wait_picture options "$options_bg" "$menu_bg"
options=$E2E_SHOT

e2e_step "Keep aspect off and on again, at once"
aspect=/main_menu/option/resolution/aspect
ax=$(( $(num $aspect/@x) + $(num $aspect/@w) / 2 )) ay=$(( $(num $aspect/@y) + $(num $aspect/@h) / 2 ))
picture=("$E2E_WIN_X" "$E2E_WIN_Y" "$E2E_WIN_W" "$E2E_WIN_H")
e2e_click_picture "$ax" "$ay"
# Stretched, the picture fills the window: the bars' rows show it.
E2E_WIN_X=${window[0]} E2E_WIN_Y=${window[1]} E2E_WIN_W=${window[2]} E2E_WIN_H=${window[3]}
pointer_to 1200 20
e2e_wait_picture stretched "$options_bg" "$menu_bg"
(( $(probe "$E2E_SHOT" max "${edges[0]}") > 8 )) || e2e_fail "Keep aspect off left the bars black"
e2e_click_picture "$ax" "$ay"
E2E_WIN_X=${picture[0]} E2E_WIN_Y=${picture[1]} E2E_WIN_W=${picture[2]} E2E_WIN_H=${picture[3]}
pointer_to 1200 20
e2e_wait_picture kept "$options_bg" "$menu_bg"
(( $(probe "$E2E_SHOT" max "${edges[0]}") <= 8 )) || e2e_fail "Keep aspect on again left no bars"

e2e_key Escape
pointer_to 1200 60
e2e_wait_picture menu-again "$menu_bg" "$options_bg"
e2e_keep_screenshots "$menu" "shape_${E2E_SHAPE}.png"
e2e_key alt+F4
e2e_expect_exit 0

if [[ $E2E_SHAPE == 1280x800 ]]; then
    e2e_case "Alt+Enter to full screen and back"
    sed -i "s|<resolution w=\"[0-9]*\" h=\"[0-9]*\"|<resolution w=\"960\" h=\"600\"|" "$settings"
    e2e_start
    e2e_wait_window
    (( E2E_WIN_W == 960 && E2E_WIN_H == 600 )) || e2e_fail "the window is ${E2E_WIN_W}x$E2E_WIN_H"
    picture_in_window
    e2e_focus
    pointer_to 1200 60
    e2e_wait_picture window "$menu_bg" "$options_bg"
    e2e_key alt+Return
    deadline=$(e2e_deadline 10)
    until e2e_read_geometry; (( E2E_WIN_W == screen_w && E2E_WIN_H == screen_h )); do
        e2e_running || e2e_fail "the game ended on Alt+Enter"
        e2e_before "$deadline" || e2e_fail "full screen is ${E2E_WIN_W}x$E2E_WIN_H, not the desktop's $E2E_SHAPE"
        sleep 0.1
    done
    # With no window manager to place it, the full-screen window stays where
    # the window was; its picture is the whole 1280x720, 40 rows down, and
    # the button under the pointer lights up.
    picture_in_window
    e2e_shot full
    pointer_to $(( bx + bw / 2 )) $(( by + bh / 2 ))
    e2e_wait_change full-hover "$E2E_SHOT" "$bx,$by,$bw,$bh"
    pointer_to 1200 60
    e2e_key alt+Return
    deadline=$(e2e_deadline 10)
    until e2e_read_geometry; (( E2E_WIN_W == 960 && E2E_WIN_H == 600 )); do
        e2e_running || e2e_fail "the game ended on the second Alt+Enter"
        e2e_before "$deadline" || e2e_fail "the window came back ${E2E_WIN_W}x$E2E_WIN_H, not 960x600"
        sleep 0.1
    done
    picture_in_window
    e2e_wait_picture window-again "$menu_bg" "$options_bg"
    e2e_click_picture $(( bx + bw / 2 )) $(( by + bh / 2 ))
    pointer_to 1200 20
    e2e_wait_picture options-after "$options_bg" "$menu_bg"
    e2e_key alt+F4
    e2e_expect_exit 0

    # A player's report: full screen with a 1024x576 window size showed the
    # bottom-left part of the picture and the mouse did nothing. Full screen
    # takes the monitor's size, the whole picture between bars.
    e2e_case "full screen with a 1024x576 window size"
    sed -i "s|<resolution w=\"[0-9]*\" h=\"[0-9]*\"|<resolution w=\"1024\" h=\"576\"|; s|<fullscreen>false|<fullscreen>true|" "$settings"
    e2e_start
    e2e_wait_window
    (( E2E_WIN_W == screen_w && E2E_WIN_H == screen_h )) || e2e_fail "full screen is ${E2E_WIN_W}x$E2E_WIN_H"
    picture_in_window
    e2e_focus
    pointer_to 1200 60
    e2e_wait_picture full-menu "$menu_bg" "$options_bg"
    e2e_click_picture $(( bx + bw / 2 )) $(( by + bh / 2 ))
    pointer_to 1200 20
    e2e_wait_picture full-options "$options_bg" "$menu_bg"
    # The options' switch leaves full screen for a window of the chosen size.
    e2e_click_picture $(( $(num /main_menu/option/fullscreen/@x) + 20 )) $(( $(num /main_menu/option/fullscreen/@y) + 20 ))
    deadline=$(e2e_deadline 10)
    until e2e_read_geometry; (( E2E_WIN_W == 1024 && E2E_WIN_H == 576 )); do
        e2e_before "$deadline" || e2e_fail "the switch left a ${E2E_WIN_W}x$E2E_WIN_H window, not 1024x576"
        sleep 0.1
    done
    picture_in_window
    pointer_to 1200 20
    e2e_wait_picture window-options "$options_bg" "$menu_bg"
    e2e_key alt+F4
    e2e_expect_exit 0
fi
e2e_pass
