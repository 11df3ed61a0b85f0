#!/usr/bin/env bash
# Takes the README's screenshots from the real game in a private Xvfb
# display: the splash, the main menu, the main menu with the pointer on New
# game, the difficulty screen, the options (also waiting for a key with the
# size list open), the mods menu and the credits; and the brawl with Brick
# by the apple stall, played by the fighter's route in a real window.
#
#   tests/e2e/take_screenshots.sh <path-to-tollbrook> [OUT_DIR]   (default docs/screenshots)
if [[ -z ${XVFB_PID:-} ]]; then
    exec "$(dirname "$0")/../../scripts/with-xvfb.sh" "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
out=$(mkdir -p "${2:-$E2E_REPO/docs/screenshots}" && cd "${2:-$E2E_REPO/docs/screenshots}" && pwd)
e2e_init "$1"

e2e_case "screenshots"
e2e_workdir
layout=$E2E_GAME/res/layout/main_menu_l.xml
menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
button() { e2e_xml "$layout" "string(/main_menu/$1/button[$2]/@$3)"; }

e2e_watch "splash:0.9=$E2E_GAME/res/gfx/corvane.png" "menu:0.6=$menu_bg"
e2e_start
e2e_watch_end
cp "$E2E_WATCH_OUT/splash.png" "$out/splash.png"

e2e_wait_window
e2e_focus
e2e_move 1000 560
e2e_wait_picture main-menu "$menu_bg" "$diff_bg"
# Let the pointer's cursor settle where it was put before keeping the shot.
sleep 0.3
e2e_shot main-menu
cp "$E2E_SHOT" "$out/main_menu.png"

# The pointer on New game (the second button).
x=$(( $(button main 2 x) + $(button main 2 w) * 3 / 4 )) y=$(( $(button main 2 y) + $(button main 2 h) / 2 ))
e2e_move "$x" "$y"
e2e_wait_change hover "$E2E_SHOT" "$(( $(button main 2 x) + 10 )),$(( $(button main 2 y) + 10 )),40,30"
sleep 0.3
e2e_shot hover
cp "$E2E_SHOT" "$out/main_menu_hover.png"

# New game leads to the difficulty choice; the pointer rests on Normal.
xdotool click 1
e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
e2e_move $(( $(button difficulty 2 x) + $(button difficulty 2 w) * 3 / 4 )) $(( $(button difficulty 2 y) + $(button difficulty 2 h) / 2 ))
sleep 0.5
e2e_shot difficulty
cp "$E2E_SHOT" "$out/difficulty.png"

# Back to the main menu, then the options.
e2e_key Escape
e2e_move 1000 560
e2e_wait_picture menu-again "$menu_bg" "$diff_bg"
options_bg=$(e2e_image "$(e2e_xml "$layout" 'string(/main_menu/option/@bg)')") || exit 1
mods_bg=$(e2e_image "$(e2e_xml "$layout" 'string(/main_menu/mod/@bg)')") || exit 1
cred_bg=$(e2e_background cred) || exit 1
num() { e2e_xml "$layout" "string($1)"; }
open_main_button() {
    e2e_click $(( $(button main "$1" x) + 100 )) $(( $(button main "$1" y) + 25 ))
}
open_main_button 4
e2e_wait_picture options "$options_bg" "$menu_bg"
# A smaller window chosen (the first size, 1024x576): the restart notice shows.
change_x=$(( $(num /main_menu/option/resolution/change/@x) + 40 ))
change_y=$(( $(num /main_menu/option/resolution/change/@y) + 20 ))
slot=/main_menu/option/resolution/slot
first_x=$(( $(num $slot/@x) + 40 )) first_y=$(( $(num $slot/@y) + 20 ))
e2e_click "$change_x" "$change_y"
sleep 0.3
e2e_click "$first_x" "$first_y"
e2e_move 1150 600
sleep 0.5
e2e_shot options
cp "$E2E_SHOT" "$out/options.png"

# The key table waiting for a new Pause alternative, with the size list
# open and the pointer on a size.
e2e_click "$change_x" "$change_y"
e2e_click $(( $(num /main_menu/option/keybind/alt/@x) + 20 )) $(( $(num /main_menu/option/keybind/alt/@y) + 12 * $(num /main_menu/option/keybind/alt/@inc) + 10 ))
e2e_move "$first_x" "$first_y"
sleep 0.5
e2e_shot key-bindings
cp "$E2E_SHOT" "$out/key_bindings.png"
# The first Escape gives up waiting for the key, the second leaves.
e2e_key Escape Escape

e2e_move 1000 560
e2e_wait_picture menu-for-mods "$menu_bg" "$options_bg"
open_main_button 5
e2e_wait_picture mods "$mods_bg" "$menu_bg"
e2e_move $(( $(num /main_menu/mod/@x) + $(num /main_menu/mod/@w) * 2 + 60 )) $(( $(num /main_menu/mod/@y) + 60 ))
sleep 0.5
e2e_shot mods
cp "$E2E_SHOT" "$out/mods.png"
e2e_key Escape

e2e_move 1000 560
e2e_wait_picture menu-for-credits "$menu_bg" "$mods_bg"
open_main_button 7
e2e_wait_picture credits "$cred_bg" "$menu_bg"
e2e_move 1000 120
sleep 0.5
e2e_shot credits
cp "$E2E_SHOT" "$out/credits.png"

e2e_key alt+F4
e2e_expect_exit 0

# The brawl with Brick: the fighter's route, played by its script in a real
# window at the real pace, up to his fight; a frame there with a blow's
# spark at the fighters' chest height is kept, burst and all, at half size
# as the other shots of play.
e2e_step "the brawl with Brick"
play=$(dirname "$1")/tollbrook-play
[[ -x $play ]] || e2e_fail "no tollbrook-play beside $1"
trace=$E2E_TMP/brawl-trace.log
(cd "$E2E_REPO" && exec "$play" --window --trace tests/play/act_fighter.play) >"$trace" 2>&1 &
E2E_PID=$!
e2e_wait_window 20
deadline=$(e2e_deadline 180)
until grep -q "wait until person Brick in reach" "$trace"; do
    e2e_before "$deadline" || e2e_fail "the fighter's route did not reach Brick's fight in 180 s"
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the fighter's route ended before Brick's fight: $(tail -n 2 "$trace")"
    sleep 0.2
done
# A grab may come a frame after the burst has gone: blows are watched until
# one shows it around its spark.
probe="$E2E_PYTHON $E2E_DIR/colour_probe.py"
geometry=(--window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H")
burst=$(e2e_image hit_flash) || exit 1
brawl="" attempts=0
while [[ -z $brawl ]] && (( attempts < 10 )); do
    attempts=$(( attempts + 1 ))
    shot=$E2E_TMP/brawl-$attempts.png
    $probe never "${geometry[@]}" --colour 242,170,81 --tolerance 10 --region 300,420,800,140 --min 100 \
        --first --timeout 30 --stop "$E2E_TMP/brawl-stop" --out "$shot" >/dev/null && continue
    read -r difference _ < <($probe match "$shot" "${geometry[@]}" --picture "$burst" \
        --region 230,340,820,160)
    (( difference <= 25 )) && brawl=$shot
    sleep 0.4
done
[[ -n $brawl ]] || e2e_fail "no blow of Brick's fight showed its burst ($attempts watched)"
$E2E_PYTHON -c 'import sys
from PIL import Image
Image.open(sys.argv[1]).resize((640, 360), Image.LANCZOS).save(sys.argv[2])' "$brawl" "$out/play_fight.png"
wait "$E2E_PID" || e2e_fail "the fighter's route failed: $(tail -n 2 "$trace")"
E2E_PID=""

# The shots are saved for speed; the kept copies are compressed well.
$E2E_PYTHON -c 'import sys
from PIL import Image
for name in sys.argv[1:]:
    Image.open(name).save(name, optimize=True)' \
    "$out"/{splash,main_menu,main_menu_hover,difficulty,options,key_bindings,mods,credits,play_fight}.png
echo "screenshots in $out: $(cd "$out" && echo *.png)"
