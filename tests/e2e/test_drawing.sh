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
wait 3s
freeze
PLAY

# shoot CASE MODE: plays the case in MODE (quick or plain), waits for the
# level's frozen moment, and leaves it in $E2E_TMP/CASE-MODE.png.
shoot() {
    local name=$1 mode=$2 plain=0 trace=$E2E_TMP/$1-$2.trace
    [[ $mode == plain ]] && plain=1
    E2E_GAME=$E2E_TMP/$name-$mode
    mkdir -p "$E2E_GAME"
    (TOLLBROOK_PLAIN_DRAWING=$plain exec stdbuf -oL "$play" --window --trace --frame-clock 50 \
        --content "$E2E_TMP/$name.tbkmod" "$E2E_TMP/stand.play" >"$trace" 2>"$E2E_GAME/stderr.txt") &
    E2E_PID=$!
    local deadline
    deadline=$(e2e_deadline 90)
    until grep -q "| end of script" "$trace" 2>/dev/null; do
        e2e_running || e2e_fail "$name ($mode) ended before its level showed"
        e2e_before "$deadline" || e2e_fail "$name ($mode) never reached its level's frozen moment"
        sleep 0.2
    done
    # Two looks at the frozen moment: nothing may move between them.
    local shot=$E2E_TMP/$name-$mode.png again=$E2E_TMP/$name-$mode-again.png
    $E2E_SCREEN shot "$shot" || e2e_fail "could not take a screenshot"
    sleep 0.5
    $E2E_SCREEN shot "$again" || e2e_fail "could not take a screenshot"
    E2E_SHOTS+=("$shot" "$again")
    cmp -s <(convert "$shot" rgb:-) <(convert "$again" rgb:-) ||
        e2e_fail "$name ($mode) still moves with the clock stopped"
    e2e_kill
}

# compare QUICK PLAIN: the two drawings of the same moment must agree on
# every pixel.
compare() {
    $E2E_PYTHON - "$@" <<'PY'
import sys
from PIL import Image, ImageChops
quick, plain = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
differ = ImageChops.difference(quick, plain).convert("L").point(lambda v: 255 if v else 0)
box = differ.getbbox()
if box is not None:
    count = sum(1 for v in differ.getdata() if v)
    print(f"{count} pixels differ, within {box}")
    sys.exit(1)
print("identical")
PY
}

while read -r name; do
    e2e_case "$name"
    shoot "$name" quick
    shoot "$name" plain
    verdict=$(compare "$E2E_TMP/$name-quick.png" "$E2E_TMP/$name-plain.png") ||
        e2e_fail "the quick drawing differs from the plain one: $verdict"
    echo "   $verdict"
done <"$E2E_TMP/cases"
e2e_pass
