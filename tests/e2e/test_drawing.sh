#!/usr/bin/env bash
# The quicker drawing shows the same pixels as painting every quad back to
# front: each shipped level (the default story's and the riverside pack's),
# with the camera at the player's start and at the level's far end, is
# played in a real window twice, once with TOLLBROOK_PLAIN_DRAWING=1, and the
# two screenshots must be identical to the pixel.
#
# Comparing against the plain drawing of the same build, rather than against
# committed pictures, keeps the test true while the levels' art and layout
# change. So that the same pixels are due, each level is a copy without
# walking rounds and exit arrows, the game's clock moves a fixed step per
# frame (--frame-clock) and the game stops at the same frame in both runs,
# its window holding that frame (freeze):
# what moves with time (a flag, a fountain, a fire, people shifting where they
# stand) shows the same moment however busy the machine is. Timed by the real
# clock, two looks a fountain's cycle apart caught one flame in one run and
# another in the other, and no comparison of what moved could tell a kept
# picture that missed a frame from bad luck. The step is longer than a
# frame's (a machine drawing 20 frames a second), so the animated layers change
# every few frames and the kept backdrop is served, with their part of it
# drawn afresh, frame after frame before the clock stops: a patch it missed
# stays in the picture that is then shown.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
[[ -x $(dirname "$E2E_BIN")/tollbrook-play ]] || { echo "no tollbrook-play beside $E2E_BIN" >&2; exit 2; }

# still/CONTENT-LEVEL-PLACE.tbkmod: a content index starting on LEVEL, the
# player at PLACE (start or end), the walkers and exit arrows taken out.
$E2E_PYTHON "$E2E_DIR/still_levels.py" "$E2E_TMP" "$E2E_REPO" >"$E2E_TMP/cases" ||
    e2e_fail "could not copy the levels"

while read -r name; do
    e2e_case "$name"
    e2e_still_shoot "$name" quick "$E2E_REPO" TOLLBROOK_PLAIN_DRAWING=0
    e2e_still_shoot "$name" plain "$E2E_REPO" TOLLBROOK_PLAIN_DRAWING=1
    verdict=$($E2E_PYTHON "$E2E_DIR/still_compare.py" "$E2E_TMP/$name-quick.png" \
        "$E2E_TMP/$name-plain.png") ||
        e2e_fail "the quick drawing differs from the plain one: $verdict"
    echo "   $verdict"
done <"$E2E_TMP/cases"
e2e_pass
