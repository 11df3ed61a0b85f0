#!/usr/bin/env bash
# The people's sheets are stored cropped, each frame cut to its figure and
# packed, with a crop map beside the file; the window must show exactly what
# the whole sheets showed. Each shipped level, the player at its start and at
# its far end and nobody walking, is played in a real window twice: from the
# game's own content, and from a copy in which every cropped sheet is put
# back whole (tools' art.open_picture) and its map removed. The two
# screenshots must agree on every pixel that held still.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
play=$(dirname "$E2E_BIN")/tollbrook-play
[[ -x $play ]] || { echo "no tollbrook-play beside $E2E_BIN" >&2; exit 2; }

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

# CONTENT-LEVEL-PLACE.tbkmod: a content index starting on LEVEL with the
# player at PLACE (start or end), the walkers and exit arrows taken out.
$E2E_PYTHON - "$E2E_TMP" "$E2E_REPO" <<'PY' >"$E2E_TMP/cases" || e2e_fail "could not copy the levels"
import os, sys
import xml.etree.ElementTree as ET

tmp, repo = sys.argv[1], sys.argv[2]
os.chdir(repo)
done = set()
for content in ("res/default.xml", "mods/riverside.tbkmod"):
    index = ET.parse(content)
    level = index.getroot().find("level")
    listed = level.get("list")
    for loc in ET.parse(listed).getroot():
        if loc.get("layout") in done:
            continue
        done.add(loc.get("layout"))
        layout = ET.parse(loc.get("layout"))
        root = layout.getroot()
        for person in root.iter("person"):
            person.attrib.pop("movement", None)
        for exits in root.findall("exits"):
            exits.clear()
        player = root.find("sprites/player")
        for place in ("start", "end"):
            if place == "end":
                player.set("x", str(int(root.get("w")) - 2 * int(player.get("w"))))
            name = f"{os.path.splitext(os.path.basename(content))[0]}-{loc.get('name')}-{place}"
            layout.write(os.path.join(tmp, name + "_l.xml"), encoding="utf-8", xml_declaration=True)
            one = ET.parse(listed)
            for other in one.getroot():
                if other.get("name") == loc.get("name"):
                    other.set("layout", os.path.join(tmp, name + "_l.xml"))
            one.write(os.path.join(tmp, name + "_levels.xml"), encoding="utf-8", xml_declaration=True)
            level.set("list", os.path.join(tmp, name + "_levels.xml"))
            level.set("start", loc.get("name"))
            index.write(os.path.join(tmp, name + ".tbkmod"), encoding="utf-8", xml_declaration=True)
            print(name)
PY

cat >"$E2E_TMP/stand.play" <<'PLAY'
wait until screen == main timeout 20s
click 260 291
click 640 349
tap Right
tap Activate
wait until screen == play timeout 30s
wait 600s
PLAY

# shoot CASE FROM: plays the case with the content of folder FROM, waits for
# the level and leaves two looks a moment apart in $E2E_TMP/CASE-FROM*.png.
shoot() {
    local name=$1 from=$2 trace=$E2E_TMP/$1-$(basename "$2").trace
    local shot=$E2E_TMP/$name-$(basename "$from").png
    local again=$E2E_TMP/$name-$(basename "$from")-again.png
    (cd "$from" && exec stdbuf -oL "$play" --window --trace --content "$E2E_TMP/$name.tbkmod" \
        "$E2E_TMP/stand.play" >"$trace" 2>"$trace.err") &
    E2E_PID=$!
    local deadline
    deadline=$(e2e_deadline 60)
    until grep -q "stand.play:7 " "$trace" 2>/dev/null; do
        e2e_running || e2e_fail "$name ($from) ended before its level showed"
        e2e_before "$deadline" || e2e_fail "$name ($from) never reached its level"
        sleep 0.2
    done
    sleep 1.5
    $E2E_SCREEN shot "$shot" || e2e_fail "could not take a screenshot"
    # More looks until something moves (a flame, a fidget) or a few seconds
    # show nothing does: a busy machine may draw no new frame between two.
    deadline=$(e2e_deadline 5)
    local looks=0
    while :; do
        sleep 0.3
        $E2E_SCREEN shot "$again" || e2e_fail "could not take a screenshot"
        looks=$((looks + 1))
        (( looks >= 3 )) && ! cmp -s <(convert "$shot" rgb:-) <(convert "$again" rgb:-) && break
        e2e_before "$deadline" || break
    done
    E2E_SHOTS+=("$shot" "$again")
    e2e_kill
}

while read -r name; do
    e2e_case "$name"
    shoot "$name" "$E2E_REPO"
    shoot "$name" "$whole"
    verdict=$($E2E_PYTHON - "$E2E_TMP/$name-$(basename "$E2E_REPO").png" \
        "$E2E_TMP/$name-$(basename "$E2E_REPO")-again.png" "$E2E_TMP/$name-whole.png" \
        "$E2E_TMP/$name-whole-again.png" <<'PY'
import sys
from PIL import Image, ImageChops, ImageFilter
cropped, cropped2, whole, whole2 = (Image.open(p).convert("RGB") for p in sys.argv[1:5])
def moved(a, b):
    return ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0)
mask = ImageChops.lighter(moved(cropped, cropped2), moved(whole, whole2)).filter(ImageFilter.MaxFilter(9))
moving = sum(1 for v in mask.getdata() if v)
if moving > 0.05 * cropped.width * cropped.height:
    sys.exit(f"too much moves to compare: {moving} pixels")
differ = ImageChops.multiply(moved(cropped, whole), ImageChops.invert(mask))
box = differ.getbbox()
if box is not None:
    sys.exit(f"{sum(1 for v in differ.getdata() if v)} still pixels differ, within {box}")
print(f"identical ({moving} pixels moving left out)")
PY
    ) || e2e_fail "the cropped sheets draw differently from the whole ones: $verdict"
    echo "   $verdict"
done <"$E2E_TMP/cases"
e2e_pass
