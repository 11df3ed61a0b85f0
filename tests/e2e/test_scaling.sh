#!/usr/bin/env bash
# A logical screen larger than the window: with a 1920 by 1080 screen and a
# 1280 by 720 resolution the whole layout is scaled into the window, the
# mouse is scaled back (a pointer over the scaled button hovers it), and
# text from a real TTF font is drawn. The content is the game's own with the
# settings and main menu swapped for the fixture in fixtures/scaling.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
fixture=$E2E_DIR/fixtures/scaling

e2e_case "1920x1080 screen in a 1280x720 window"
e2e_workdir
cp "$fixture/settings.xml" "$E2E_GAME/res/settings.xml"
cp "$fixture/main_menu_l.xml" "$fixture/main_menu_r.xml" "$E2E_GAME/res/layout/"
mkdir -p "$E2E_GAME/res/gfx/fixture"
cp "$fixture"/*.png "$E2E_GAME/res/gfx/fixture/"
menu_bg=$(e2e_image main_bg) || exit 1
marker=$E2E_GAME/res/gfx/fixture/marker_b.png
marker_hover=$E2E_GAME/res/gfx/fixture/marker_h.png
slab=$E2E_GAME/res/gfx/fixture/slab.png

e2e_start
e2e_wait_window
(( E2E_WIN_W == 1280 && E2E_WIN_H == 720 )) || e2e_fail "window is ${E2E_WIN_W}x$E2E_WIN_H, expected 1280x720"
(( E2E_LOGICAL_W == 1920 && E2E_LOGICAL_H == 1080 )) || e2e_fail "the fixture's screen was not read"
e2e_focus
e2e_move 1500 100
# The whole 1920x1080 picture, shrunk by two thirds: the background in the
# top-left two thirds of each side, the slab in the middle, the marker near
# the bottom-right corner, black elsewhere.
e2e_wait_screen layout --share 0.9 --picture "$menu_bg+$slab@760,400+$marker@1800,1000" ||
    e2e_fail "the window does not show the scaled layout: $E2E_VERDICT"
layout_shot=$E2E_SHOT

# Edges, in logical units: each region lies a few logical pixels inside or
# outside an edge, so that it falls on the right side of the scaled edge.
checks=(
    "marker:mean:1806,1006,68,48"          # the marker at 1800,1000 (window 1200,667)
    "black:mean:1780,1000,14,60"           # left of it
    "black:mean:1800,978,80,14"            # above it
    "background:mean:1200,300,70,60"       # the right end of the background
    "black:mean:1290,300,70,60"            # past it (window x 860 onwards)
    "background:mean:300,650,60,60"        # the background's bottom
    "black:mean:300,730,60,60"             # below it (window y 487 onwards)
)
regions=()
for check in "${checks[@]}"; do regions+=("${check#*:}"); done
got=($(e2e_measure "$layout_shot" "${regions[@]}"))
want_bg=($(e2e_measure "=$menu_bg" mean:1200,300,70,60 mean:300,650,60,60))
want_marker=$(e2e_measure "=$marker@1800,1000" mean:1806,1006,68,48)
bg_index=0
for i in "${!checks[@]}"; do
    case ${checks[i]%%:*} in
        marker) want=$want_marker ;;
        black) want=0,0,0 ;;
        background) want=${want_bg[bg_index]}; bg_index=$(( bg_index + 1 )) ;;
    esac
    (( $(e2e_color_distance "${got[i]}" "$want") <= 10 )) ||
        e2e_fail "logical region ${regions[i]#*:} is ${got[i]}, expected ${checks[i]%%:*} $want"
done

# The caption: a TTF text, light on the dark slab.
range=$(e2e_measure "$layout_shot" range:840,435,240,50)
spread=$(e2e_measure "$layout_shot" spread:840,435,240,50)
(( ${range%,*} <= 60 && ${range#*,} >= 200 && spread >= 40 )) ||
    e2e_fail "no light text on the slab (grey levels $range, spread $spread)"

# The pointer over the marker in window pixels hovers it in logical units.
e2e_move 1840 1030
e2e_wait_change hover "$layout_shot" 1806,1006,28,48
got=$(e2e_measure "$E2E_SHOT" mean:1806,1006,28,48)
want=$(e2e_measure "=$marker_hover@1800,1000" mean:1806,1006,28,48)
(( $(e2e_color_distance "$got" "$want") <= 10 )) || e2e_fail "the marker shows $got under the pointer, its hover image is $want"

e2e_key alt+F4
e2e_expect_exit 0

e2e_pass
