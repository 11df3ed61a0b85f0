#!/usr/bin/env bash
# The quicker drawing shows the same pixels as painting every quad back to
# front: each shipped level (the default story's and the riverside pack's),
# with the camera at the player's start and at the level's far end, is
# played in a real window twice, once with TOLLBROOK_PLAIN_DRAWING=1, and the
# two screenshots must be identical to the pixel wherever nothing moved.
#
# Comparing against the plain drawing of the same build, rather than against
# committed pictures, keeps the test true while the levels' art and layout
# change. So that the same pixels are due, each level is a copy in which
# little moves: no walking rounds and no exit arrows, only the animated layers
# (a flag, a fountain) and people shifting where they stand, which two looks
# at each run find and leave out. Such a frame is the one the kept backdrop
# serves, with the animated layer's part of it drawn afresh, so every way of
# drawing less is held against the plain one.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
[[ -x $(dirname "$E2E_BIN")/tollbrook-play ]] || { echo "no tollbrook-play beside $E2E_BIN" >&2; exit 2; }

$E2E_PYTHON "$E2E_DIR/still_levels.py" "$E2E_TMP" "$E2E_REPO" >"$E2E_TMP/cases" ||
    e2e_fail "could not copy the levels"

while read -r name; do
    e2e_case "$name"
    e2e_still_shoot "$name" quick "$E2E_REPO" TOLLBROOK_PLAIN_DRAWING=0
    e2e_still_shoot "$name" plain "$E2E_REPO" TOLLBROOK_PLAIN_DRAWING=1
    verdict=$($E2E_PYTHON "$E2E_DIR/still_compare.py" "$E2E_TMP/$name-quick.png" \
        "$E2E_TMP/$name-quick-again.png" "$E2E_TMP/$name-plain.png" "$E2E_TMP/$name-plain-again.png") ||
        e2e_fail "the quick drawing differs from the plain one: $verdict"
    echo "   $verdict"
done <"$E2E_TMP/cases"
e2e_pass
