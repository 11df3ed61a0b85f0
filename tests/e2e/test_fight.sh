#!/usr/bin/env bash
# A fight in the real window, in the yard of the scripted-fight fixture: an
# attack button starts the fight, Rook walks over and punches the player,
# and a frame on screen shows his punch (the attack frame of his sheet) with
# the hit spark on the player and, for the moment the fight holds still,
# the burst of the blow around it.
#
# With E2E_SCREENSHOTS=DIR the frame of the blow is kept there as fight.png.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
PROBE="$E2E_PYTHON $E2E_DIR/colour_probe.py"
E2E_WAIT=${E2E_WAIT:-40}

e2e_case "a blow and its spark"
e2e_workdir
fixtures=tests/play/fixtures
mkdir -p "$E2E_GAME/$fixtures"
cp -r "$E2E_REPO/$fixtures/fight" "$E2E_REPO/$fixtures/fight_win_by_combo.xml" "$E2E_GAME/$fixtures/"
# The fight fixture is the content the game plays; the player lasts out
# many blows.
sed -i "s|cur=\"res/default.xml\"|cur=\"$fixtures/fight_win_by_combo.xml\"|" "$E2E_GAME/res/settings.xml"
sed -i 's|<health cur="40" val="40"/>|<health cur="4000" val="4000"/>|' "$E2E_GAME/$fixtures/fight/fighters.xml"
grep -q "$fixtures/fight_win_by_combo.xml" "$E2E_GAME/res/settings.xml" || e2e_fail "the settings name no current content to replace"

menu_bg=$(e2e_background main) || exit 1
diff_bg=$(e2e_background diff) || exit 1
skin_bg=$(e2e_background skin) || exit 1
loading=$E2E_GAME/res/gfx/load/loading.png
yard=$E2E_GAME/res/gfx/levels/market/market_square.png@0,0
spark=$(e2e_image hit_spark) || exit 1
burst=$(e2e_image hit_flash) || exit 1
# Rook's frames facing left, cut from his sheet: the punch with the fist out
# (columns 1 and 2 of the "punch left" row), and the ones he shows between
# blows (walking and standing in fight mode), which the punch must match
# better.
frames=$E2E_TMP/frame
$E2E_PYTHON - "$E2E_GAME/res/gfx/people/thug.png" "$frames" <<'PY' || e2e_fail "cannot cut Rook's frames"
import sys
from PIL import Image
sheet = Image.open(sys.argv[1]).convert("RGBA")
for row, column in ((9, 1), (9, 2), (5, 0), (5, 1), (5, 2), (5, 3), (7, 0)):
    sheet.crop((column * 128, row * 160, column * 128 + 128, row * 160 + 160)).save(
        "%s-%d-%d.png" % (sys.argv[2], row, column))
PY

e2e_start
e2e_wait_window 20
e2e_focus
e2e_move 1270 10
e2e_new_game
e2e_wait_picture yard "$yard" "$loading" "$skin_bg"

e2e_step "punch to start the fight and catch Rook's blow"
e2e_key z
# match PICTURE REGION: sets DIFFERENCE, AT_X, AT_Y for the picture's best
# place in the region of the shot E2E_SHOT.
match() {
    read -r DIFFERENCE AT_X AT_Y < <($PROBE match "$E2E_SHOT" --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
        --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" --picture "$1" --region "$2")
}
# The spark's amber core over the player's chest (the player stands at 200,
# 428 and the camera at the level's corner) tells when a blow lands. The
# first frame that shows it is the one of the blow, with Rook's fist out;
# the spark stays on while the player reels, after the fist is back. Rook
# strikes again and again, as the player lasts out his blows, so a blow
# whose first frame was grabbed late is followed by another.
amber=242,170,81
blow="" attempts=0
while [[ -z $blow ]] && (( attempts < 12 )); do
    attempts=$(( attempts + 1 ))
    E2E_SHOT=$E2E_TMP/blow-$attempts.png
    E2E_SHOTS+=("$E2E_SHOT")
    $PROBE never --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" \
        --colour "$amber" --tolerance 10 --region 190,450,130,80 --min 20 --first --timeout 30 \
        --stop "$E2E_TMP/never-stop" --out "$E2E_SHOT" >"$E2E_TMP/never.log" && continue
    punch=999 other=999
    for frame in "$frames"-*.png; do
        match "$frame" 200,410,90,30
        if [[ $frame == *-9-* ]]; then
            (( DIFFERENCE < punch )) && punch=$DIFFERENCE
        else
            (( DIFFERENCE < other )) && other=$DIFFERENCE
        fi
    done
    echo "   blow $attempts: punch frames differ by $punch, others by $other"
    if (( punch <= 16 && punch < other )); then blow=$E2E_SHOT; fi
    # Past this blow's spark before waiting for the next.
    sleep 0.6
done
[[ -n $blow ]] || e2e_fail "no frame showed Rook's fist out with a spark on the player ($attempts blows watched)"

e2e_step "the hit spark is drawn whole on the player"
match "$spark" 170,430,100,40
echo "   hit spark: difference $DIFFERENCE at $AT_X,$AT_Y"
(( DIFFERENCE <= 12 )) || e2e_fail "the hit spark is not drawn over the player (difference $DIFFERENCE at $AT_X,$AT_Y)"

e2e_step "the burst of the blow around the spark"
# The first frame of the spark is the first of the hit pause, which the
# burst lasts: centred on the spark, its rays clear of the figures' middle.
match "$burst" 180,400,70,70
echo "   burst: difference $DIFFERENCE at $AT_X,$AT_Y"
(( DIFFERENCE <= 20 )) || e2e_fail "the blow's burst is not drawn around the spark (difference $DIFFERENCE at $AT_X,$AT_Y)"

e2e_step "clean standard error"
grep -v "^Couldn't open res/" "$E2E_GAME/stderr.txt" | grep -q . && e2e_fail "the game wrote to standard error: $(head -n 3 "$E2E_GAME/stderr.txt")"
e2e_key alt+F4
e2e_expect_exit 0

if [[ -n ${E2E_SCREENSHOTS:-} ]]; then
    mkdir -p "$E2E_SCREENSHOTS"
    cp "$blow" "$E2E_SCREENSHOTS/fight.png"
    echo "screenshots in $E2E_SCREENSHOTS"
fi
e2e_pass
