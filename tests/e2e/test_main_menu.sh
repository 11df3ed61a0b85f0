#!/usr/bin/env bash
# The main menu in the real window: its background, buttons and captions
# after the splash; the hover image under the pointer and the pressed image
# under a held mouse button; keyboard navigation with the arrow keys and the
# activate key; New game leading to the difficulty screen and Escape coming
# back; Quit ending the process cleanly. Button places come from the
# layout file, and what a button should look like from its images.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_case "main menu"
e2e_workdir
layout=$E2E_GAME/res/layout/main_menu_l.xml
menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
count=$(e2e_xml "$layout" 'count(/main_menu/main/button)')
(( count == 8 )) || e2e_fail "the main menu layout has $count buttons, the menu gives meaning to 8"

# The buttons' places and images, by index.
declare -a bx by bw bh img_b img_h img_s cap_x cap_y tip_x tip_y
for (( i = 0; i < count; i++ )); do
    node="/main_menu/main/button[$(( i + 1 ))]"
    bx[i]=$(e2e_xml "$layout" "string($node/@x)")
    by[i]=$(e2e_xml "$layout" "string($node/@y)")
    bw[i]=$(e2e_xml "$layout" "string($node/@w)")
    bh[i]=$(e2e_xml "$layout" "string($node/@h)")
    img_b[i]=$(e2e_image "$(e2e_xml "$layout" "string($node/@img_b)")") || exit 1
    img_h[i]=$(e2e_image "$(e2e_xml "$layout" "string($node/@img_h)")") || exit 1
    img_s[i]=$(e2e_image "$(e2e_xml "$layout" "string($node/@img_s)")") || exit 1
    cap_x[i]=$(e2e_xml "$layout" "string($node/caption/@x)")
    cap_y[i]=$(e2e_xml "$layout" "string($node/caption/@y)")
    tip_x[i]=$(e2e_xml "$layout" "string($node/tooltip/@x)")
    tip_y[i]=$(e2e_xml "$layout" "string($node/tooltip/@y)")
done
readonly CONTINUE=0 NEW_GAME=1 LOAD=2 QUIT=7

# A strip at the left end of each button, clear of its centred caption and
# of the cursor, which the pointer leaves at the right end.
strips=()
for (( i = 0; i < count; i++ )); do
    strips+=("mean:$(( bx[i] + 10 )),$(( by[i] + 10 )),40,$(( bh[i] - 20 ))")
done

# What each strip looks like with no button ("none"), or with the button's
# normal, hover or pressed image over the background: every button drawn each
# way on one logical screen (they do not overlap).
declare -A expected_mean=()
for kind in none normal hover pressed; do
    layers=$menu_bg
    for (( i = 0; i < count; i++ )); do
        case $kind in
            normal) layers+="+${img_b[i]}@${bx[i]},${by[i]}" ;;
            hover) layers+="+${img_h[i]}@${bx[i]},${by[i]}" ;;
            pressed) layers+="+${img_s[i]}@${bx[i]},${by[i]}" ;;
        esac
    done
    means=($(e2e_measure "=$layers" "${strips[@]}")) || e2e_fail "could not draw the expected $kind buttons"
    for (( i = 0; i < count; i++ )); do expected_mean[$i.$kind]=${means[i]}; done
done

# looks SHOT: sets LOOKS[i] to which of none, normal, hover and pressed the
# strip of button i in the screenshot is closest to ("unknown" when none is
# close).
looks() {
    local means i kind d best best_d
    means=($(e2e_measure "$1" "${strips[@]}"))
    LOOKS=()
    for (( i = 0; i < count; i++ )); do
        best="unknown(${means[i]})" best_d=11
        for kind in none normal hover pressed; do
            d=$(e2e_color_distance "${means[i]}" "${expected_mean[$i.$kind]}")
            if (( d < best_d )); then best=$kind best_d=$d; fi
        done
        LOOKS[i]=$best
    done
}

# expect_looks SHOT [INDEX=LOOK...]: the named buttons look so, every other
# one but the hidden Continue looks normal.
expect_looks() {
    local shot=$1 i want
    shift
    declare -A wanted=()
    for want in "$@"; do wanted[${want%=*}]=${want#*=}; done
    looks "$shot"
    for (( i = 1; i < count; i++ )); do
        want=${wanted[$i]:-normal}
        [[ ${LOOKS[i]} == "$want" ]] || e2e_fail "button $i looks ${LOOKS[i]}, expected $want"
    done
}

# Both visible pictures in turn, from the launch on.
e2e_watch "splash:0.9=$E2E_GAME/res/gfx/corvane.png" "menu:0.6=$menu_bg"
e2e_start
e2e_watch_end
e2e_wait_window
e2e_focus
# Park the pointer away from the buttons.
e2e_move 1100 80
e2e_wait_picture menu "$menu_bg" "$diff_bg"
menu_shot=$E2E_SHOT

# Without a saved game Continue is hidden: its place shows the bare background.
looks "$menu_shot"
[[ ${LOOKS[CONTINUE]} == none ]] || e2e_fail "Continue is drawn although there is no saved game (${LOOKS[CONTINUE]})"
# Every other button is drawn with its normal image and a caption over it: the
# caption's middle holds light and dark pixels, the plain strip is smooth.
expect_looks "$menu_shot"
regions=()
for (( i = 1; i < count; i++ )); do
    regions+=("spread:$(( cap_x[i] - 40 )),$(( cap_y[i] - 10 )),80,20" "spread:${strips[i]#mean:}")
done
spreads=($(e2e_measure "$menu_shot" "${regions[@]}"))
for (( i = 1; i < count; i++ )); do
    text=${spreads[2 * (i - 1)]} plain=${spreads[2 * (i - 1) + 1]}
    (( text >= 30 && text > plain + 20 )) ||
        e2e_fail "button $i shows no caption (grey spread $text at its caption, $plain beside it)"
done

e2e_step "hover and press"
# The pointer on the right end of Load: the hover image, and its tooltip.
e2e_move $(( bx[LOAD] + bw[LOAD] - 40 )) $(( by[LOAD] + bh[LOAD] / 2 ))
e2e_wait_change hover "$menu_shot" ${strips[LOAD]#mean:}
hover_shot=$E2E_SHOT
expect_looks "$hover_shot" "$LOAD=hover"
tip=$(e2e_shot_diff "$menu_shot" "$hover_shot" $(( tip_x[LOAD] - 60 )) $(( tip_y[LOAD] - 8 )) 120 16)
(( tip >= 4 )) || e2e_fail "no tooltip appeared under the hovered button (difference $tip)"
# Off the buttons again: all normal.
e2e_move 1100 80
e2e_wait_change unhover "$hover_shot" ${strips[LOAD]#mean:}
expect_looks "$E2E_SHOT"

e2e_step "keyboard"
# Down selects the first visible button (New game), Down again the next;
# Up from New game skips the hidden Continue and wraps round to Quit, and
# Down from Quit wraps to New game.
steps=("Down:$NEW_GAME" "Down:$LOAD" "Up:$NEW_GAME" "Up:$QUIT" "Down:$NEW_GAME")
previous=$menu_shot
for n in "${!steps[@]}"; do
    key=${steps[n]%:*} want=${steps[n]#*:}
    e2e_key "$key"
    e2e_wait_change "$n-after-$key" "$previous" ${strips[want]#mean:}
    expect_looks "$E2E_SHOT" "$want=hover"
    previous=$E2E_SHOT
done

e2e_step "new game and back"
# The activate key (Return) on New game: the difficulty screen.
e2e_key Return
# The difficulty background is a dimmed copy of the menu's: both are named
# so that the closer one must win.
e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
e2e_key Escape
e2e_wait_picture back "$menu_bg" "$diff_bg"
e2e_check e2e_running
# Once more with the mouse: a click on New game.
e2e_click $(( bx[NEW_GAME] + bw[NEW_GAME] - 40 )) $(( by[NEW_GAME] + bh[NEW_GAME] / 2 ))
e2e_wait_picture difficulty-by-mouse "$diff_bg" "$menu_bg"
e2e_key Escape
e2e_wait_picture back-again "$menu_bg" "$diff_bg"

e2e_step "quit"
# Holding the mouse button on Quit shows its pressed image; releasing it
# there quits.
e2e_move 1100 80
e2e_wait_picture before-quit "$menu_bg"
before=$E2E_SHOT
e2e_move $(( bx[QUIT] + bw[QUIT] - 40 )) $(( by[QUIT] + bh[QUIT] / 2 ))
sleep 0.05
xdotool mousedown 1
e2e_wait_change pressed "$before" ${strips[QUIT]#mean:}
# The hover image may show for a frame before the press lands.
for _ in 1 2 3 4 5; do
    looks "$E2E_SHOT"
    [[ ${LOOKS[QUIT]} == pressed ]] && break
    sleep 0.1
    e2e_shot pressed
done
[[ ${LOOKS[QUIT]} == pressed ]] || e2e_fail "Quit does not show its pressed image while held (${LOOKS[QUIT]})"
xdotool mouseup 1
e2e_expect_exit 0

e2e_pass
