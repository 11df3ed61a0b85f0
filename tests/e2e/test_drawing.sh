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
play=$(dirname "$E2E_BIN")/tollbrook-play
[[ -x $play ]] || { echo "no tollbrook-play beside $E2E_BIN" >&2; exit 2; }

# still/CONTENT-LEVEL-PLACE.tbkmod: a content index starting on LEVEL, the
# player at PLACE (start or end), the walkers and exit arrows taken out.
$E2E_PYTHON - "$E2E_TMP" "$E2E_REPO" <<'PY' >"$E2E_TMP/cases" || e2e_fail "could not copy the levels"
import os, sys
import xml.etree.ElementTree as ET

tmp, repo = sys.argv[1], sys.argv[2]
os.chdir(repo)
seen = set()
for content in ("res/default.xml", "mods/riverside.tbkmod"):
    index = ET.parse(content)
    level = index.getroot().find("level")
    listed = level.get("list")
    for loc in ET.parse(listed).getroot():
        # A pack's own levels; those it shares with the story are done.
        if loc.get("layout") in seen:
            continue
        seen.add(loc.get("layout"))
        layout = ET.parse(loc.get("layout"))
        root = layout.getroot()
        for person in root.iter("person"):
            person.attrib.pop("movement", None)
        for exits in root.findall("exits"):
            exits.clear()
        player = root.find("sprites/player")
        width = int(root.get("w"))
        for place in ("start", "end"):
            if place == "end" and player is not None:
                player.set("x", str(width - 2 * int(player.get("w"))))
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

# shoot CASE MODE: plays the case in MODE (quick or plain), waits for the
# level, and leaves its still frame in $E2E_TMP/CASE-MODE.png.
shoot() {
    local name=$1 mode=$2 plain=0 trace=$E2E_TMP/$1-$2.trace
    [[ $mode == plain ]] && plain=1
    E2E_GAME=$E2E_TMP/$name-$mode
    mkdir -p "$E2E_GAME"
    (TOLLBROOK_PLAIN_DRAWING=$plain exec stdbuf -oL "$play" --window --trace \
        --content "$E2E_TMP/$name.tbkmod" "$E2E_TMP/stand.play" >"$trace" 2>"$E2E_GAME/stderr.txt") &
    E2E_PID=$!
    local deadline
    deadline=$(e2e_deadline 60)
    until grep -q "stand.play:7 " "$trace" 2>/dev/null; do
        e2e_running || e2e_fail "$name ($mode) ended before its level showed"
        e2e_before "$deadline" || e2e_fail "$name ($mode) never reached its level"
        sleep 0.2
    done
    # The level's first frames, then more looks a moment apart until one
    # shows something moving (a fire's next flame, a figure's fidget) or a
    # few seconds have shown nothing does: on a busy machine the game may
    # not draw a new frame between two quick looks.
    local shot=$E2E_TMP/$name-$mode.png again=$E2E_TMP/$name-$mode-again.png
    sleep 1.5
    $E2E_SCREEN shot "$shot" || e2e_fail "could not take a screenshot"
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

# compare QUICK QUICK_AGAIN PLAIN PLAIN_AGAIN: the two drawings must agree on
# every pixel that held still across both pairs of looks (and the people
# fidgeting where they stand must be a small part of the screen).
compare() {
    $E2E_PYTHON - "$@" <<'PY'
import sys
from PIL import Image, ImageChops, ImageFilter
quick, quick2, plain, plain2 = (Image.open(p).convert("RGB") for p in sys.argv[1:5])
def moved(a, b):
    return ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0)
# What moved, and a few pixels round it: a figure's next pose.
mask = ImageChops.lighter(moved(quick, quick2), moved(plain, plain2)).filter(ImageFilter.MaxFilter(9))
moving = sum(1 for v in mask.getdata() if v)
if moving > 0.05 * quick.width * quick.height:
    print(f"too much moves to compare: {moving} pixels")
    sys.exit(1)
still = ImageChops.invert(mask)
differ = ImageChops.multiply(moved(quick, plain), still)
box = differ.getbbox()
if box is not None:
    count = sum(1 for v in differ.getdata() if v)
    print(f"{count} still pixels differ, within {box}")
    sys.exit(1)
print(f"identical ({moving} pixels moving left out)")
PY
}

while read -r name; do
    e2e_case "$name"
    shoot "$name" quick
    shoot "$name" plain
    verdict=$(compare "$E2E_TMP/$name-quick.png" "$E2E_TMP/$name-quick-again.png" \
        "$E2E_TMP/$name-plain.png" "$E2E_TMP/$name-plain-again.png") ||
        e2e_fail "the quick drawing differs from the plain one: $verdict"
    echo "   $verdict"
done <"$E2E_TMP/cases"
e2e_pass
