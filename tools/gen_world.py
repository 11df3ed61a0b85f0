#!/usr/bin/python3
"""Writes the world of the default pack: levels, their pictures and image
lists, the level catalogue, movement paths, people, move sets, character
sheets and portraits.

Usage: gen_world.py OUT_ROOT [--xml-only]

Everything is computed from levels.py (where things are), cast.py (who is
who), figures.py and portraits.py (how people look) and level_art.py (how
places look). The XML is printed like the rest of the pack (gen_xml.py).
"""

import os
import sys

import art
import cast
import figures
import level_art
import levels
import portraits
import tiled
from gen_xml import El, note, to_text

LEVEL_DIR = "res/levels/"
LEVEL_GFX = "res/gfx/levels/"


def rect(name, r):
    return El(name, [("x", r[0]), ("y", r[1]), ("w", r[2]), ("h", r[3])])


def level_paths(name):
    return LEVEL_DIR + name + "_l.xml", LEVEL_DIR + name + "_r.xml"


def layer_path(level, image):
    return LEVEL_GFX + level + "/" + image + ".png"


# ---------------------------------------------------------------- levels

def catalogue():
    root = El("world")
    for name in levels.ORDER:
        layout, res = level_paths(name)
        root.add(El("loc", [("name", name), ("title", levels.TITLES[name]), ("layout", layout), ("res", res)]))
    return root


def character(element, name, image, box_x, box_y, moveset, extra=None, visible_if=None, facing=None):
    x, y = levels.sprite_pos(box_x, box_y)
    attrs = [("name", name), ("x", x), ("y", y), ("w", levels.FRAME[0]), ("h", levels.FRAME[1]), ("img", image),
             ("moveset", moveset)]
    if facing:
        attrs.append(("dir", facing))
    for key, value in sorted((extra or {}).items()):
        attrs.append((key, value))
    el = El(element, attrs)
    el.add(rect("box_v", levels.BOX))
    if visible_if:
        conds = [(visible_if, "")] if isinstance(visible_if, str) else visible_if
        el.add(El("visible", children=[El("cond", [("var", var), ("rel", "and"), ("prefix", prefix)])
                                       for var, prefix in conds]))
    return el


def thing(key, box_x, box_y):
    """A prop or obstacle: a still picture with a frame and walking box of its own."""
    t = cast.THINGS_BY_KEY[key]
    fw, fh = getattr(level_art, t["frame"])
    box = t["box"]
    el = El("person", [("name", t["name"]), ("x", box_x - box[0]), ("y", box_y - box[1]), ("w", fw), ("h", fh),
                       ("img", key), ("moveset", 1)] +
            ([("talk_margin", t["talk_margin"])] if "talk_margin" in t else []))
    el.add(rect("box_v", box))
    return el


def level_file(name):
    lv = levels.LEVELS[name]
    w, h = lv["size"]
    root = El("level", [("w", w), ("h", h), ("map", "true" if lv["map"] else "false")] +
              ([("talk_margin", lv["talk_margin"])] if lv.get("talk_margin") else []))
    root.add(rect("walk_area", lv["walk"]))
    layers = root.add(El("layers", [("obj", lv["obj"])]))
    for image, x, y, lw, lh, vx, vy, delay in lv["layers"]:
        layers.add(El("layer", [("x", x), ("y", y), ("w", lw), ("h", lh), ("vx", vx), ("vy", vy), ("delay", delay),
                                ("img", image)]))
    sprites = root.add(El("sprites"))
    bx, by, facing = lv["player"]
    sprites.add(character("player", cast.PLAYER["name"], "player", bx, by, 0, facing=facing))
    for key, bx, by, extra, visible_if in lv["people"]:
        person = cast.PEOPLE_BY_KEY[key]
        sprites.add(character("person", person["name"], key, bx, by, levels.moveset_of(key), extra, visible_if))
    for key, bx, by in lv.get("things", []):
        sprites.add(thing(key, bx, by))
    blocked = root.add(El("nowalk_areas"))
    for r in lv["blocked"]:
        blocked.add(rect("area", r))
    triggers = root.add(El("trig_area"))
    for r in lv["triggers"]:
        triggers.add(rect("trigger", r))
    exits = root.add(El("exits"))
    for area, dest, direction, (ex, ey) in lv["exits"]:
        exit_el = rect("exit", area)
        # An exit without an arrow leaves "dir" out: the game knows no
        # direction called anything else.
        exit_el.attrs += [("level", dest)] + ([("dir", direction)] if direction else [])
        exit_el.add(El("entry", [("x", ex), ("y", ey)]))
        exits.add(exit_el)
    peace, fight = lv["music"]
    root.add(El("music", [("peace", peace), ("fight", fight)]))
    root.add(El("mode", [("allow_switch", "true" if lv["allow_switch"] else "false")]))
    return root


def level_images(name):
    lv = levels.LEVELS[name]
    root = El("res", children=[note("Layers of the level, then the sheets of the people in it.")])
    for layer in lv["layers"]:
        root.add(El("image", [("name", layer[0]), ("path", layer_path(name, layer[0]))]))
    seen = []
    for key, *_ in lv["people"]:
        if key not in seen:
            seen.append(key)
            root.add(El("image", [("name", key), ("path", cast.sheet_path(key))]))
    for key, *_ in lv.get("things", []):
        root.add(El("image", [("name", key), ("path", cast.sheet_path(key))]))
    return root


def movement():
    root = El("movement")
    for i, (title, repeat, steps, *leave) in enumerate(levels.MOVEMENT):
        root.add(note(title))
        s = root.add(El("set", [("id", i), ("repeat", "true" if repeat else "false")] +
                        ([("leave", "true")] if leave else [])))
        for direction, count in steps:
            s.add(El("walk", [("dir", direction), ("steps", count)]))
    return root


# ---------------------------------------------------------------- people

def person(p, portraits_names):
    img, img_f, img_e = portraits_names
    el = El("person", [("name", p["name"]), ("img", img), ("img_f", img_f), ("img_e", img_e), ("opinion", p["opinion"]),
                       ("type", p["type"])])
    stats = el.add(El("stats"))
    for stat in ("health", "attack", "defense", "speed"):
        value = p["stats"][stat]
        stats.add(El(stat, [("cur", value), ("val", value)]))
    hints = el.add(El("hints"))
    for hint in p["hints"]:
        hints.add(El("hint", [("text", hint)]))
    if p.get("pleased"):
        el.add(El("pleased", [("text", p["pleased"])]))
    for kind in ("likes", "hates"):
        body, opinion, tone = p[kind]
        el.add(El(kind, [("body", body), ("opinion", opinion), ("tone", tone)]))
    return el


GROUPS = [
    ("res/people/player.xml", "The player's own person: the name every level gives the player sprite.", lambda: [cast.PLAYER]),
    ("res/people/town.xml", "The townsfolk of the bridge and the market.",
     lambda: [p for p in cast.PEOPLE if p["key"] != "fisher"] + cast.THINGS),
    ("res/people/river.xml", "Folk of the riverbank.", lambda: [p for p in cast.PEOPLE if p["key"] == "fisher"]),
]


def people_index():
    root = El("characters", [("op_min", 0), ("op_max", 100)])
    for path, _, _ in GROUPS:
        root.add(El("group", text=path))
    return root


def people_file(index):
    _, title, members = GROUPS[index]
    root = El("people", children=[note(title)])
    for p in members():
        names = p.get("portraits") or cast.portrait_names(p["key"])
        if p.get("role"):
            root.add(note("%s, %s" % (p["name"], p["role"])))
        root.add(person(p, names))
    return root


# ---------------------------------------------------------------- moves

BODY = (40, 12, 48, 144)     # vulnerable while a move plays: the whole figure
NO_HIT = (0, 0, 0, 0)


def mirror(r):
    """The same rectangle for the frame facing left (the sheet is mirrored)."""
    x, y, w, h = r
    if w == 0 or h == 0:
        return r
    return (levels.FRAME[0] - x - w, y, w, h)


def pose(side, row, col, hit=NO_HIT, dx=0):
    fw, fh = levels.FRAME
    right = side == "right"
    el = El(side, [("dx", dx if right else -dx), ("dy", 0)])
    el.add(rect("clip", (col * fw, (row if right else row + 1) * fh, fw, fh)))
    el.add(rect("box_v", BODY))
    el.add(rect("box_d", hit if right else mirror(hit)))
    return el


# A move's frames: (row of the right-facing poses, column, damage box facing right, step forwards).
PUNCH = [(8, 0, NO_HIT, 0), (8, 1, (96, 36, 30, 120), 4), (8, 2, (96, 36, 30, 120), 0), (8, 3, NO_HIT, -4)]
KICK = [(10, 0, NO_HIT, 0), (10, 1, (88, 60, 40, 96), 0), (10, 2, (88, 60, 40, 96), 0), (10, 3, NO_HIT, 0)]
SHOVE = [(12, 0, NO_HIT, -2), (12, 1, (86, 40, 38, 116), 8), (12, 2, (86, 40, 38, 116), 2), (12, 3, NO_HIT, -8)]
HIT = [(14, 0, NO_HIT, -6), (14, 1, NO_HIT, -4), (14, 1, NO_HIT, 0)]
KO = [(14, 3, NO_HIT, 0)]
TO_FIGHT = [(6, 0, NO_HIT, 0)]
TO_TALK = [(2, 0, NO_HIT, 0)]


# Combo states: the punch opens a combo, the kick that follows it in time
# closes it; ANY marks a move that fits whatever state the mover is in.
ANY = 65535
# Where the hit spark sits on a struck figure: over the chest.
SPARK = ("hit_spark", 36, 30)


# How long (ms) one struck by a blow reels before it can walk or strike: long
# enough that a punch opens the way for the kick that follows it, short
# enough that the one struck can answer the next approach.
STUN = 250


def move(kind, frames, damage=0, effect="hit", sound="", attack=False, delay=0, reach=None, state=(ANY, 0),
         spark=False, stun=STUN, windup=0, recover=0, guard=False):
    attrs = [("type", kind), ("damage", damage), ("effect", effect), ("sound", sound), ("stun", stun), ("delay", delay),
             ("attack", "true" if attack else "false")]
    if windup:
        attrs += [("windup", windup), ("recover", recover), ("guard", "true" if guard else "false")]
    el = El("move", attrs)
    if spark:
        el.add(El("img", [("img", SPARK[0]), ("x", SPARK[1]), ("y", SPARK[2])]))
    if reach:
        r = el.add(El("range"))
        r.add(rect("left", mirror(reach)))
        r.add(rect("right", reach))
    el.add(El("state", [("req", state[0]), ("res", state[1])]))
    fl = el.add(El("framelist"))
    for row, col, hit, dx in frames:
        fl.add(El("frame", children=[pose("left", row, col, hit, dx), pose("right", row, col, hit, dx)]))
    return el


def common_moves():
    return [
        note("Reactions and the moves every character can be made to play, in any combo state."),
        move("hit", HIT, effect=""),
        move("ko_idle", KO, effect=""),
        move("mode_fight", TO_FIGHT, effect=""),
        move("mode_talk", TO_TALK, effect=""),
    ]


# Two buttons at once: the start of one move run into the end of another.
PUNCH_KICK = PUNCH[:2] + KICK[1:]
SHOVE_PUNCH = SHOVE[:2] + PUNCH[1:]
SHOVE_KICK = SHOVE[:3] + KICK[2:]


def player_moves():
    return El("moves", children=[
        note("The player's attacks: punch, kick and shove on the three attack buttons, a pair of"),
        note("buttons at once for the heavier blows. A punch opens a combo: a kick within a second"),
        note("of it, once the punch is on its last frame, lands the finishing kick."),
        move("p", PUNCH, 4, sound="punch", state=(ANY, 1), spark=True),
        move("k", KICK, 16, sound="kick", state=(1, 0), spark=True, stun=400),
        move("k", KICK, 6, sound="kick", spark=True),
        move("s", SHOVE, 5, sound="swing", spark=True),
        move("pk", PUNCH_KICK, 9, sound="kick", spark=True),
        move("sp", SHOVE_PUNCH, 8, sound="punch", spark=True),
        move("sk", SHOVE_KICK, 10, sound="kick", spark=True),
    ] + common_moves())


# The rhythm of a foe's strike (ms on Normal; difficulty scales them): it
# closes in behind its guard, waits, winds up with its tell showing (long
# enough to see and step back or turn away), swings, and stands open after
# the swing, long enough for the punch and the kick that follows it.
TOWNSFOLK_WINDUP = 400
TOWNSFOLK_OPENING = 900
BRAWLER_PUNCH_WINDUP = 350
BRAWLER_PUNCH_OPENING = 500     # he follows a punch up soon: two blows, then the kick's long opening
BRAWLER_KICK_WINDUP = 400
BRAWLER_KICK_OPENING = 1000


def townsfolk_moves():
    return El("moves", children=[
        note("Anyone provoked into a fight swings a slow punch, winding it up first, and stands"),
        note("open after it; between punches the fists stay up."),
        move("p", PUNCH, 2, sound="punch", attack=True, delay=900, spark=True,
             windup=TOWNSFOLK_WINDUP, recover=TOWNSFOLK_OPENING, guard=True),
    ] + common_moves())


def brawler_moves():
    return El("moves", children=[
        note("A practised fighter: a quick punch, and a kick that reaches from further away and"),
        note("leaves him open longest."),
        move("p", PUNCH, 4, sound="punch", attack=True, delay=700, spark=True,
             windup=BRAWLER_PUNCH_WINDUP, recover=BRAWLER_PUNCH_OPENING, guard=True),
        move("k", KICK, 6, sound="kick", attack=True, delay=1100, reach=(80, 0, 48, 160), spark=True,
             windup=BRAWLER_KICK_WINDUP, recover=BRAWLER_KICK_OPENING, guard=True),
    ] + common_moves())


def bluster_moves():
    return El("moves", children=[
        note("All shout and no blows: takes hits and falls, never attacks."),
    ] + common_moves())


def move_list():
    root = El("movelist")
    for i, (path, title) in enumerate(levels.MOVE_SETS):
        root.add(note(title))
        root.add(El("set", [("id", i), ("path", path)]))
    return root


XML = [
    ("res/levels/levels.xml", catalogue),
    ("res/levels/movement.xml", movement),
    ("res/people/people.xml", people_index),
    ("res/fight/moves.xml", move_list),
    ("res/fight/player.xml", player_moves),
    ("res/fight/townsfolk.xml", townsfolk_moves),
    ("res/fight/brawler.xml", brawler_moves),
    ("res/fight/bluster.xml", bluster_moves),
]
for _i in range(len(GROUPS)):
    XML.append((GROUPS[_i][0], (lambda i: lambda: people_file(i))(_i)))
# ---------------------------------------------------------------- the riverside pack

# The pack plays the town's levels, but its riverbank has a tar brazier by
# the jetty that burns whoever walks into it, and a drunk bargeman who picks
# a fight he never throws a punch in.
RIVERSIDE = "mods/riverside/"
BRAZIER_BOX = (8, 80, 48, 14)       # the feet of its legs
# Where the brazier spits its warning: the ground for a stride around it.
BRAZIER_WARNING = (1000, 500, 230, 110)
# What burns: the heat around its foot, a little wider than the legs, so that
# whoever stands against it (walking boxes may not overlap) feels it.
BRAZIER_HEAT = (-8, 56, 80, 38)


def riverside_catalogue():
    root = El("world", children=[note("The town's levels; the riverbank is the pack's own.")])
    for name in levels.ORDER:
        layout, res = level_paths(name)
        if name == "riverbank":
            layout, res = RIVERSIDE + "riverbank_l.xml", RIVERSIDE + "riverbank_r.xml"
        root.add(El("loc", [("name", name), ("title", levels.TITLES[name]), ("layout", layout), ("res", res)]))
    return root


def riverside_riverbank():
    root = level_file("riverbank")
    sprites = [c for c in root.children if c.name == "sprites"][0]
    fw, fh = level_art.BRAZIER_FRAME
    brazier = El("person", [("name", "Brazier"), ("x", 1080), ("y", 490), ("w", fw), ("h", fh), ("img", "brazier"),
                            ("moveset", 1)])
    brazier.add(rect("box_v", BRAZIER_BOX))
    fire = rect("box_d", BRAZIER_HEAT)
    fire.attrs += [("damage", 3), ("effect", "hit"), ("sound", "swing")]
    brazier.add(fire)
    sprites.add(brazier)
    # Sprawled on the traps, he has nothing to say; the first blow wakes him.
    sprites.add(character("person", "Crane", "thug", 1500, 600, 3, {"talks": "false"}))
    # Trigger 1: the ground around the brazier, where it warns before it burns.
    triggers = [c for c in root.children if c.name == "trig_area"][0]
    triggers.add(rect("trigger", BRAZIER_WARNING))
    return root


def riverside_riverbank_images():
    root = level_images("riverbank")
    root.add(note("The pack's own: the brazier, and the bargeman in the market thug's clothes."))
    root.add(El("image", [("name", "brazier"), ("path", RIVERSIDE + "brazier.png")]))
    root.add(El("image", [("name", "thug"), ("path", cast.sheet_path("thug"))]))
    return root


def riverside_people():
    root = El("characters", [("op_min", 0), ("op_max", 100)])
    for path, _, _ in GROUPS:
        root.add(El("group", text=path))
    root.add(El("group", text=RIVERSIDE + "riverbank.xml"))
    return root


def riverside_folk():
    brazier = {"name": "Brazier", "type": "obstacle", "opinion": 50, "hints": [], "likes": (-1, -1, -1),
               "hates": (-1, -1, -1), "stats": {"health": 1, "attack": 2, "defense": 0, "speed": 0}}
    crane = {"name": "Crane", "type": "neutral", "opinion": 10, "likes": (-1, -1, -1), "hates": (-1, -1, -1),
             "hints": ["Shouts a great deal", "Never lands a blow"],
             "stats": {"health": 30, "attack": 0, "defense": 2, "speed": 2}}
    return El("people", children=[
        note("The tar brazier by the jetty: stands in the way and burns whoever touches its fire."),
        person(brazier, cast.portrait_names("fisher")),
        note("Crane, a drunk bargeman: asleep on the traps until struck, then he fights with no attack to throw."),
        person(crane, cast.portrait_names("thug")),
    ])


XML += [
    (RIVERSIDE + "levels.xml", riverside_catalogue),
    (RIVERSIDE + "riverbank_l.xml", riverside_riverbank),
    (RIVERSIDE + "riverbank_r.xml", riverside_riverbank_images),
    (RIVERSIDE + "people.xml", riverside_people),
    (RIVERSIDE + "riverbank.xml", riverside_folk),
]
for _name in levels.ORDER:
    XML.append((level_paths(_name)[0], (lambda n: lambda: level_file(n))(_name)))
    XML.append((level_paths(_name)[1], (lambda n: lambda: level_images(n))(_name)))


def _touch(a, b):
    """Rectangles (x, y, w, h) overlap, edges touching included, as the game tests them."""
    return a[0] <= b[0] + b[2] and b[0] <= a[0] + a[2] and a[1] <= b[1] + b[3] and b[1] <= a[1] + a[3]


def _inside(box, area):
    return box[0] >= area[0] and box[1] >= area[1] and box[0] + box[2] <= area[0] + area[2] and box[1] + box[3] <= area[1] + area[3]


def check_places():
    """Everyone can move where they start, every walker's route stays walkable,
    and every entry puts the player somewhere free and outside the exits."""
    bw, bh = levels.BOX[2], levels.BOX[3]
    speeds = {p["key"]: p["stats"]["speed"] for p in cast.PEOPLE}
    steps = {"right": (1, 0), "left": (-1, 0), "up": (0, -1), "down": (0, 1)}

    def free(name, box, what, exits_too=False):
        lv = levels.LEVELS[name]
        if not _inside(box, lv["walk"]):
            raise SystemExit("gen_world: %s in %s leaves the walk area" % (what, name))
        for r in lv["blocked"]:
            if _touch(box, r):
                raise SystemExit("gen_world: %s in %s stands in a blocked area" % (what, name))
        if exits_too:
            for area, *_ in lv["exits"]:
                if _touch(box, area):
                    raise SystemExit("gen_world: %s in %s stands in an exit" % (what, name))

    for name in levels.ORDER:
        lv = levels.LEVELS[name]
        bx, by, _ = lv["player"]
        free(name, (bx, by, bw, bh), "the player's start", exits_too=True)
        for key, x, y, extra, _ in lv["people"]:
            free(name, (x, y, bw, bh), key)
            if "movement" in extra:
                _, repeat, route, *_ = levels.MOVEMENT[extra["movement"]]
                for direction, count in route:
                    dx, dy = steps[direction]
                    for _ in range(count):
                        x += dx * speeds[key]
                        y += dy * speeds[key]
                        free(name, (x, y, bw, bh), key + " on its path")
        for area, dest, _, (ex, ey) in lv["exits"]:
            if dest == "Map":
                continue
            if dest not in levels.LEVELS:
                raise SystemExit("gen_world: an exit of %s leads to %s, which is not a level" % (name, dest))
            free(dest, (ex + levels.BOX[0], ey + levels.BOX[1], bw, bh), "the entry from " + name, exits_too=True)


def check_tiled():
    """A level drawn in Tiled is written from its map like any other, through
    the tables; the converter must print the same file from the map itself,
    or one of the two reads the map wrongly."""
    for name in levels.TILED:
        tmx = os.path.join(os.path.dirname(os.path.abspath(__file__)), "maps", name + ".tmx")
        if tiled.tmx_to_level(tmx) != to_text(level_file(name)):
            raise SystemExit("gen_world: %s and tools/tiled.py do not agree on %s" % (tmx, name))


def write_xml(out):
    check_places()
    check_tiled()
    for rel, make in XML:
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(to_text(make()))


# ---------------------------------------------------------------- pictures

def check_marker(name, pictures):
    """The top rows of the screen must show only the level's marker colour:
    the fixed first layer has it there, and no other layer reaches them."""
    lv = levels.LEVELS[name]
    rows = level_art.MARKER_CLEAR
    w, h = lv["size"]
    cam_y = min(0, h - art.SCREEN_H)          # levels are never taller than the screen
    first = pictures[0].convert("RGB").crop((0, 0, art.SCREEN_W, rows))
    if first.getcolors(1) != [(art.SCREEN_W * rows, lv["marker"])]:
        raise SystemExit("gen_world: the top rows of %s's first layer are not its marker colour" % name)
    for layer, img in zip(lv["layers"][1:], pictures[1:]):
        top = layer[2] - cam_y + int(cam_y * layer[6] / 100)
        reach = rows - top
        if reach > 0 and img.getchannel("A").crop((0, 0, img.size[0], min(img.size[1], reach))).getbbox():
            raise SystemExit("gen_world: layer %s of %s draws into the marker rows" % (layer[0], name))


def write_pictures(out):
    def save(img, rel):
        art.save_png(img, os.path.join(out, rel), compress_level=6)

    def save_sheet(img, rel, frame=(figures.FRAME_W, figures.FRAME_H)):
        art.save_cropped_sheet(img, os.path.join(out, rel), *frame)

    for name in levels.ORDER:
        pictures = [getattr(level_art, layer[0])() for layer in levels.LEVELS[name]["layers"]]
        check_marker(name, pictures)
        for layer, img in zip(levels.LEVELS[name]["layers"], pictures):
            save(img, layer_path(name, layer[0]))
    for entry in cast.LOOKS:
        paths = cast.player_paths(entry["id"])
        normal = figures.sheet(entry["look"])
        save_sheet(normal, paths["normal"])
        for worn in figures.WORN:
            save_sheet(figures.sheet(entry["look"], worn=worn), cast.worn_path(entry["id"], worn))
        save_sheet(figures.digital(normal), paths["digital"])
        save_sheet(figures.sheet(figures.young(entry["look"])), paths["young"])
        save(portraits.portrait(entry["look"], ""), paths["face"])
        save(portraits.portrait(figures.young(entry["look"]), "", child=True), paths["face_y"])
    for t in cast.THINGS:
        save_sheet(getattr(level_art, t["painter"])(), cast.sheet_path(t["key"]), getattr(level_art, t["frame"]))
    for p in cast.PEOPLE:
        save_sheet(figures.sheet(p["look"]), cast.sheet_path(p["key"]))
        for image, mood in zip(cast.portrait_names(p["key"]), ("", "f", "e")):
            save(portraits.portrait(p["look"], mood), cast.FACE_DIR + image + ".png")


def main():
    args = sys.argv[1:]
    out = args[0] if args and not args[0].startswith("--") else art.REPO
    write_xml(out)
    if "--xml-only" not in args:
        write_pictures(out)


if __name__ == "__main__":
    main()
