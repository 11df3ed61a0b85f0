"""Copies of every shipped level (the default story's and the riverside
pack's) in which little moves, for the real-window tests that hold two ways
of drawing a level against each other: nobody walks a round, no exit arrow
shows, and the player stands at the level's start or its far end.

    still_levels.py TMP REPO    writes TMP/NAME.tbkmod (with its level list
                                and layout) for each case and prints NAME,
                                CONTENT-LEVEL-PLACE
"""
import os
import sys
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
