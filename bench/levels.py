#!/usr/bin/python3
"""Writes, for bench/levels.sh, one content index per shipped level (the
default story's and each sample pack's own) that starts a new game on it,
and a script that walks the player from one end of it to the other and
back, over and over.

    levels.py OUTDIR        prints one line per level: NAME WALK_SCRIPT

The walking copy leaves out the level's trigger areas and places nobody may
walk, so no event stops the walk and no fence turns the player: what is
drawn (layers, people on their rounds, animations) is the level's own.
"""
import os
import sys
import xml.etree.ElementTree as ET

NEW_GAME = """wait until screen == main timeout 20s
click 260 291                       # New game
click 640 349                       # Normal
tap Right
tap Activate                        # the first look
tap Activate                        # the same look again: begin
wait until screen == play timeout 30s
"""


def box(node):
    """The walking box of a sprite in the level: x0, y0, x1, y1."""
    b = node.find("box_v")
    x, y = int(node.get("x")) + int(b.get("x")), int(node.get("y")) + int(b.get("y"))
    return x, y, x + int(b.get("w")), y + int(b.get("h"))


def rect(node):
    x, y = int(node.get("x")), int(node.get("y"))
    return x, y, x + int(node.get("w")), y + int(node.get("h"))


def walking_line(root, player):
    """Puts the player on a row of the walk area that no one standing and no
    exit lies across, and returns the player's leftmost and rightmost x on
    it, short of the exits at the ends."""
    wx0, wy0, wx1, wy1 = rect(root.find("walk_area"))
    b = player.find("box_v")
    bx, by, bw, bh = (int(b.get(k)) for k in ("x", "y", "w", "h"))
    standing = [box(p) for p in root.iter("person") if p.get("movement") is None]
    exits = [rect(e) for e in root.iter("exit")]
    ends = [e for e in exits if e[0] <= wx0 + 16 or e[2] >= wx1 - 16]
    across = standing + [e for e in exits if e not in ends]
    top = wy1 - 2 - bh
    while top > wy0 and any(not (top + bh + 4 <= r[1] or top >= r[3] + 4) for r in across):
        top -= 2
    player.set("y", str(top - by))
    margin = 32
    low, high = wx0 + margin - bx, wx1 - margin - bx - bw
    for e in ends:
        if e[1] < top + bh and top < e[3]:
            if e[0] <= wx0 + 16:
                low = max(low, e[2] + margin - bx)
            else:
                high = min(high, e[0] - margin - bx - bw)
    player.set("x", str(min(max(int(player.get("x")), low), high)))
    return low, high


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    seen = set()
    for content in ["res/default.xml"] + sorted(
            os.path.join("mods", f) for f in os.listdir("mods") if f.endswith(".tbkmod")):
        index = ET.parse(content)
        level = index.getroot().find("level")
        listed = level.get("list")
        pack = os.path.splitext(os.path.basename(content))[0]
        for loc in ET.parse(listed).getroot():
            if loc.get("layout") in seen:
                continue
            seen.add(loc.get("layout"))
            name = f"{pack}-{loc.get('name')}"
            layout = ET.parse(loc.get("layout"))
            root = layout.getroot()
            for tag in ("trig_area", "nowalk_areas"):
                for found in root.findall(tag):
                    found.clear()
            player = root.find("sprites/player")
            low, high = walking_line(root, player)
            layout_path = os.path.join(out, name + "_l.xml")
            layout.write(layout_path, encoding="utf-8", xml_declaration=True)
            catalogue = ET.parse(listed)
            for other in catalogue.getroot():
                if other.get("name") == loc.get("name"):
                    other.set("layout", layout_path)
            catalogue.write(os.path.join(out, name + "_levels.xml"), encoding="utf-8",
                            xml_declaration=True)
            level.set("list", os.path.join(out, name + "_levels.xml"))
            level.set("start", loc.get("name"))
            index.write(os.path.join(out, name + ".tbkmod"), encoding="utf-8",
                        xml_declaration=True)
            level.set("list", listed)
            walk = os.path.join(out, name + "-walk.play")
            with open(walk, "w", encoding="utf-8") as script:
                script.write(f"# {name}, walked end to end\n" + NEW_GAME)
                for _ in range(20):
                    script.write(f"press Right\nwait until player x >= {high} timeout 60s\n"
                                 f"release Right\npress Left\n"
                                 f"wait until player x <= {low} timeout 60s\nrelease Left\n")
            stand = os.path.join(out, name + "-stand.play")
            with open(stand, "w", encoding="utf-8") as script:
                script.write(f"# {name}, the player standing\n" + NEW_GAME + "wait 600s\n")
            print(name)


main()
