#!/usr/bin/env bash
# The people's sheets are stored cropped, each frame cut to its figure and
# packed, with a crop map beside the file; the window must show exactly what
# the whole sheets showed. Each shipped level, the player at its start and at
# its far end and nobody walking, is played in a real window twice: from the
# game's own content, and from a copy in which every cropped sheet is put
# back whole (tools' art.open_picture) and its map removed, each frozen at
# the same moment of a clock that moves a fixed step a frame. The two
# screenshots must be the same picture.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
[[ -x $(dirname "$E2E_BIN")/tollbrook-play ]] || { echo "no tollbrook-play beside $E2E_BIN" >&2; exit 2; }

# The copy with whole sheets: res/ and mods/ with every NAME.crop.xml's
# NAME.png written whole in its place.
whole=$E2E_TMP/whole
mkdir -p "$whole"
cp -r "$E2E_REPO/res" "$E2E_REPO/mods" "$whole/"
$E2E_PYTHON - "$whole" "$E2E_REPO/tools" <<'PY' || e2e_fail "could not put the sheets back whole"
import glob, os, sys
sys.path.insert(0, sys.argv[2])
import art
maps = glob.glob(os.path.join(sys.argv[1], "**", "*.crop.xml"), recursive=True)
if not maps:
    sys.exit("no cropped sheet in the content")
for crop in maps:
    picture = crop[: -len(".crop.xml")] + ".png"
    sheet = art.open_picture(picture)
    os.remove(crop)
    sheet.save(picture)
PY

$E2E_PYTHON "$E2E_DIR/still_levels.py" "$E2E_TMP" "$E2E_REPO" >"$E2E_TMP/cases" ||
    e2e_fail "could not copy the levels"

while read -r name; do
    e2e_case "$name"
    e2e_still_shoot "$name" cropped "$E2E_REPO"
    e2e_still_shoot "$name" whole "$whole"
    verdict=$($E2E_PYTHON "$E2E_DIR/still_compare.py" "$E2E_TMP/$name-cropped.png" \
        "$E2E_TMP/$name-whole.png") ||
        e2e_fail "the cropped sheets draw differently from the whole ones: $verdict"
    echo "   $verdict"
done <"$E2E_TMP/cases"
e2e_pass
