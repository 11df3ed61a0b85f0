#!/usr/bin/env bash
# The bridge with 40 characters, played headless with --profile: the update
# and draw time of our own code per frame (median, 99th percentile, worst),
# to watch a level's cost as content grows. The crowd is a copy of the
# bridge with people added, every second one walking a path, reached through
# a temporary content index; bench/crowded_bridge.play walks the player
# along the deck among them. Goal: at most 1 ms per level frame.
#
#   bench/crowded_bridge.sh [BUILD_DIR] [CHARACTERS]
#
# Without BUILD_DIR it configures and builds a Release tree in build/bench.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-}
characters=${2:-40}
if [[ -z $build ]]; then
    build=build/bench
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOLLBROOK_TESTS=OFF -DTOLLBROOK_BENCH=ON >/dev/null
    cmake --build "$build" --target tollbrook-play >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$characters" <<'PY'
import os, sys
import xml.etree.ElementTree as ET

work, wanted = sys.argv[1], int(sys.argv[2])
index = ET.parse("res/default.xml")
level = index.getroot().find("level")
catalogue = ET.parse(level.get("list"))
bridge = next(loc for loc in catalogue.getroot() if loc.get("name") == level.get("start"))
layout = ET.parse(bridge.get("layout"))
sprites = layout.getroot().find("sprites")
people = [s for s in sprites if s.tag == "person"]
walk = layout.getroot().find("walk_area")
top, height = int(walk.get("y")), int(walk.get("h"))
width = int(layout.getroot().get("w"))
for i in range(wanted - len(sprites)):
    model = people[i % len(people)]
    extra = ET.SubElement(sprites, "person", {
        "name": model.get("name"), "x": str(120 + (i * 211) % (width - 360)),
        "y": str(top - 132 + (i * 37) % max(1, height - 24)), "w": model.get("w"),
        "h": model.get("h"), "img": model.get("img"), "moveset": model.get("moveset", "1")})
    if i % 2 == 0:
        extra.set("movement", "0")
    ET.SubElement(extra, "box_v", model.find("box_v").attrib)
layout.write(os.path.join(work, "crowded_l.xml"), encoding="utf-8", xml_declaration=True)
bridge.set("layout", os.path.join(work, "crowded_l.xml"))
catalogue.write(os.path.join(work, "levels.xml"), encoding="utf-8", xml_declaration=True)
level.set("list", os.path.join(work, "levels.xml"))
index.write(os.path.join(work, "crowded.tbkmod"), encoding="utf-8", xml_declaration=True)
print(f"the bridge with {len(sprites)} characters")
PY
"$build/tollbrook-play" --profile --content "$work/crowded.tbkmod" bench/crowded_bridge.play
echo "goal: at most 1 ms per level frame"
