#!/usr/bin/python3
"""Draws the levels the way the game will, with their people standing in
them, for checking the art against the level files.

Usage: preview_levels.py OUT_DIR [--boxes] [--look p1|p2|p3]

Reads the generated pictures and the level files from res/ (run
generate_all.sh first). For each level it writes NAME.png with the camera on
the player, and for levels wider than the screen NAME_right.png with the
camera at the far end. --boxes outlines the walk area (white), the blocked
areas (red), the trigger areas (yellow), the exits (cyan) and every walking
box (green). The player is drawn in the chosen look (default p1).

The camera and the parallax follow the rules of the game: the camera centres
the player and stays inside the level (negative for a level smaller than the
screen); a layer is drawn at its position minus the part of the camera's
movement it ignores, vx percent (x - camera + camera * vx / 100), and an
animated layer shows its first frame.
"""

import os
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw

import art
import cast
import levels

REPO = art.REPO
W, H = art.SCREEN_W, art.SCREEN_H


def image_table(res_list):
    table = {}
    for el in ET.parse(os.path.join(REPO, res_list)).getroot().iter("image"):
        table[el.get("name")] = el.get("path")
    return table


def load(path):
    return art.open_picture(os.path.join(REPO, path))


def camera(level, player):
    lw, lh = int(level.get("w")), int(level.get("h"))
    cx = player[0] + 64 - W // 2
    cy = player[1] + 80 - H // 2
    cx, cy = max(cx, 0), max(cy, 0)
    cx, cy = min(cx, lw - W), min(cy, lh - H)
    return cx, cy


def rect(el):
    return tuple(int(el.get(k)) for k in ("x", "y", "w", "h"))


def render(name, look, cam_x=None, boxes=False):
    layout = os.path.join(REPO, "res/levels", name + "_l.xml")
    level = ET.parse(layout).getroot()
    pictures = image_table("res/levels/%s_r.xml" % name)
    if look is not None:
        pictures["player"] = cast.player_paths(look)["normal"]
    sprites = []
    player = None
    for el in level.find("sprites"):
        if el.find("visible") is not None:
            continue                      # hidden until the story sets its variable
        x, y = int(el.get("x")), int(el.get("y"))
        w, h = int(el.get("w")), int(el.get("h"))
        if el.tag == "player":
            player = (x, y)
            if look is None:
                continue                  # no look chosen: the view without the player
        row = 2 if el.get("dir") == "right" else 3
        sheet = load(pictures[el.get("img")])
        frame = sheet.crop((0, row * h, w, (row + 1) * h))
        box = rect(el.find("box_v"))
        sprites.append((x, y, frame, (x + box[0], y + box[1], box[2], box[3])))
    cx, cy = camera(level, player)
    if cam_x is not None:
        cx = cam_x
    screen = Image.new("RGBA", (W, H), (0, 0, 0, 255))
    obj = int(level.find("layers").get("obj"))
    for i, layer in enumerate(level.find("layers")):
        x, y = int(layer.get("x")), int(layer.get("y"))
        w, h = int(layer.get("w")), int(layer.get("h"))
        vx, vy = int(layer.get("vx")), int(layer.get("vy"))
        pic = load(pictures[layer.get("img")]).crop((0, 0, w, h))
        sx = x - cx + int(cx * vx / 100)
        sy = y - cy + int(cy * vy / 100)
        paste(screen, pic, sx, sy)
        if i == obj:
            for sx_, sy_, frame, _ in sorted(sprites, key=lambda s: s[1] + s[2].size[1]):
                paste(screen, frame, sx_ - cx, sy_ - cy)
    if boxes:
        d = ImageDraw.Draw(screen)

        def outline(r, color):
            d.rectangle((r[0] - cx, r[1] - cy, r[0] + r[2] - cx, r[1] + r[3] - cy), outline=color, width=2)
        outline(rect(level.find("walk_area")), (255, 255, 255, 255))
        for el in level.find("nowalk_areas"):
            outline(rect(el), (255, 60, 60, 255))
        for el in level.find("trig_area"):
            outline(rect(el), (255, 230, 60, 255))
        for el in level.find("exits"):
            outline(rect(el), (60, 230, 255, 255))
            r = rect(el)
            d.text((r[0] - cx + 2, r[1] - cy - 14), "%s %s" % (el.get("level"), el.get("dir")), fill=(60, 230, 255, 255))
        for *_, box in sprites:
            outline(box, (60, 255, 90, 255))
    return screen.convert("RGB"), cx


def paste(screen, pic, x, y):
    w, h = pic.size
    left, top = max(0, -x), max(0, -y)
    if left >= w or top >= h:
        return
    screen.alpha_composite(pic.crop((left, top, w, h)), (max(0, x), max(0, y)))


def main(argv):
    out = argv[0] if argv and not argv[0].startswith("--") else "/tmp/tollbrook-levels"
    boxes = "--boxes" in argv
    look = argv[argv.index("--look") + 1] if "--look" in argv else "p1"
    os.makedirs(out, exist_ok=True)
    for name in levels.ORDER:
        img, cx = render(name, look, boxes=boxes)
        img.save(os.path.join(out, name + ".png"))
        lw = levels.LEVELS[name]["size"][0]
        if lw > W:
            img, _ = render(name, look, cam_x=lw - W, boxes=boxes)
            img.save(os.path.join(out, name + "_right.png"))


if __name__ == "__main__":
    main(sys.argv[1:])
