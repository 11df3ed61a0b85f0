# Steering the player in the real window by what the screen shows, for the
# tests that walk (sourced after lib.sh). A busy machine makes the frame rate
# and the time a look takes unknown, so nothing here holds a key for a time
# and hopes: keys are pressed in short pulses, the player is let come to a
# stop, and the next pulse follows from where she stands, with a bound on
# how many are tried.

STEER_PROBE="$E2E_PYTHON $E2E_DIR/colour_probe.py"

# The walks take a screenshot and look for colours in it many times over;
# one probe process answers them all (colour_probe.py serve), which a busy
# machine makes seconds faster per look than a Python started for each.
# start_probe: once the window is known.
start_probe() {
    coproc SCREEN_PROBE { $STEER_PROBE serve --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
        --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H"; }
}

# ask COMMAND ARGS...: one answer of the probe, in ANSWER.
ask() {
    printf '%q ' "$@" >&"${SCREEN_PROBE[1]}"
    echo >&"${SCREEN_PROBE[1]}"
    IFS= read -r ANSWER <&"${SCREEN_PROBE[0]}" || e2e_fail "the screen probe stopped"
    [[ $ANSWER != error:* ]] || e2e_fail "screen probe: $ANSWER ($*)"
}

# shot NAME: as e2e_shot, through the probe. A test may define its own
# after sourcing this file (to look at every shot for something); the walks
# below then use that one.
shot() {
    E2E_SHOT=$E2E_TMP/$E2E_SLUG-$1.png
    ask shot "$E2E_SHOT"
    E2E_SHOTS+=("$E2E_SHOT")
}

# found SHOT COLOUR [REGION] [TOLERANCE]: sets FOUND (count) and BOX_X0
# BOX_Y0 BOX_X1 BOX_Y1 (-1s when there is none).
found() {
    ask find "$1" "$2" "${3:--}" "${4:-10}"
    read -r FOUND BOX_X0 BOX_Y0 BOX_X1 BOX_Y1 <<<"$ANSWER"
}

# hold KEY MS: the key down for MS milliseconds, in one xdotool.
hold() { xdotool keydown "$1" sleep "$(printf '%d.%03d' $(( $2 / 1000 )) $(( $2 % 1000 )))" keyup "$1"; }

# main_colour SHEET: the colour most of a character's sheet is painted in,
# leaving out greys, browns and darks (outlines, hair, boots).
main_colour() {
    $E2E_PYTHON - "$1" <<'PY'
import colorsys, sys
from collections import Counter
from PIL import Image
pixels = Counter(p[:3] for p in Image.open(sys.argv[1]).convert("RGBA").getdata() if p[3] == 255)
def vivid(c):
    h, s, v = colorsys.rgb_to_hsv(*(x / 255 for x in c))
    return s > 0.4 and v > 0.3
print("%d,%d,%d" % max((n, c) for c, n in pixels.items() if vivid(c))[1])
PY
}

# settle NAME COAT STRIP: screenshots until two in a row show the player's
# coat in the same place and the strip of the town (which scrolls while the
# camera follows her) unchanged: she has stopped. Sets PLAYER_X, the middle
# of her coat, and leaves the shot in E2E_SHOT and her coat's box in BOX_*.
# Returns 1 when someone walking past in front hides her coat: where she is
# is then unknown for the moment. At most 20 looks: a player who never
# stops fails the test.
STEER_LOOKS=0
settle() {
    local name=$1 coat=$2 strip=$3 previous="" previous_box="" box n
    for n in $(seq 1 20); do
        STEER_LOOKS=$(( STEER_LOOKS + 1 ))
        shot "$name-$STEER_LOOKS"
        found "$E2E_SHOT" "$coat" "" 10
        if (( FOUND < 200 )); then
            sleep 0.3
            return 1
        fi
        box="$BOX_X0 $BOX_Y0 $BOX_X1 $BOX_Y1"
        if [[ -n $previous && $box == "$previous_box" ]]; then
            ask diff "$previous" "$E2E_SHOT" "$strip"
            if (( ANSWER == 0 )); then
                PLAYER_X=$(( (BOX_X0 + BOX_X1) / 2 ))
                return 0
            fi
        fi
        previous=$E2E_SHOT previous_box=$box
        sleep 0.1
    done
    e2e_fail "the player did not come to a stop (20 looks)"
}

# walk_beside NAME COAT TARGET_COLOUR LANE STRIP: walks the player left or
# right until the middle of her coat is within 20 pixels of the middle of
# the TARGET_COLOUR (a person's coat) in the LANE region of the screen,
# where their walking boxes overlap. Until the target is on screen she walks
# right, in pulses that grow to 0.6 s. Each pulse is sized from the gap left and the distance the pulse
# before covered, so she slows as she nears and turns back when she
# overshoots; a pulse that moved nothing (blocked, or a press lost on a busy
# machine) is followed by a longer one. Sets GAP, TARGET_X and PLAYER_X
# (GAP 0 and TARGET_X at the player when she ends up hiding the person).
walk_beside() {
    local name=$1 coat=$2 colour=$3 lane=$4 strip=$5
    local pulse=300 way=Right n last_gap="" moved want
    for n in $(seq 1 80); do
        if ! settle "$name" "$coat" "$strip"; then
            # Hidden behind someone: on the way she was going, no further
            # than the last pulse, which was sized for the gap then.
            hold "$way" "$(( pulse > 300 ? 300 : pulse ))"
            continue
        fi
        found "$E2E_SHOT" "$colour" "$lane" 6
        if (( FOUND > 200 )); then
            TARGET_X=$(( (BOX_X0 + BOX_X1) / 2 ))
            GAP=$(( TARGET_X - PLAYER_X ))
            (( ${GAP#-} <= 20 )) && return 0
            way=Right
            (( GAP < 0 )) && way=Left
            if [[ -n $last_gap ]]; then
                moved=$(( last_gap - GAP ))
                moved=${moved#-}
                if (( moved == 0 )); then
                    pulse=$(( pulse * 3 / 2 ))
                else
                    # Aim at two thirds of the gap, at the speed the last
                    # pulse showed.
                    want=$(( ${GAP#-} * 2 * pulse / (3 * moved) ))
                    pulse=$want
                fi
            fi
            last_gap=$GAP
        elif [[ -n $last_gap ]] && (( ${last_gap#-} <= 64 )); then
            # Gone from sight when close: the player stands in front of
            # the person and hides him, which is where she was headed.
            TARGET_X=$PLAYER_X GAP=0
            return 0
        else
            # Still out of sight: at least the rest of the screen away.
            TARGET_X="" GAP=""
            [[ -n $last_gap ]] && e2e_fail "the person went out of sight (last gap $last_gap)"
            pulse=$(( pulse * 3 / 2 ))
        fi
        (( pulse < 30 )) && pulse=30
        (( pulse > 600 )) && pulse=600
        hold "$way" "$pulse"
    done
    e2e_fail "the player never got beside the person (gap ${GAP:-unknown} after 80 pulses)"
}

# walk_into_lane NAME COAT TOP Y LOW HIGH STRIP: Up and Down pulses until
# the player's y in the level is within LOW..HIGH (4 pixels inside where it
# can be). Her y was Y when her coat's top was at TOP on screen: the levels
# walked are one screen high, so the camera never moves up or down. Pulses
# grow while they move nothing. Sets PLAYER_Y.
walk_into_lane() {
    local name=$1 coat=$2 top=$3 y0=$4 low=$5 high=$6 strip=$7
    local target=$(( (low + high) / 2 )) pulse=60 last_y="" n
    for n in $(seq 1 40); do
        settle "$name" "$coat" "$strip" || continue  # someone walks past in front
        PLAYER_Y=$(( y0 + BOX_Y0 - top ))
        (( PLAYER_Y >= low + 4 && PLAYER_Y <= high - 4 )) && return 0
        if [[ $PLAYER_Y == "$last_y" ]]; then
            pulse=$(( pulse * 3 / 2 > 600 ? 600 : pulse * 3 / 2 ))
        elif [[ -n $last_y ]] && (( (PLAYER_Y - target) * (last_y - target) < 0 )); then
            pulse=$(( pulse / 2 < 30 ? 30 : pulse / 2 ))  # past the middle: back, slower
        fi
        last_y=$PLAYER_Y
        if (( PLAYER_Y < target )); then hold Down "$pulse"; else hold Up "$pulse"; fi
    done
    e2e_fail "could not bring the player into the lane (y $PLAYER_Y, wanted $low..$high)"
}
