"""Where everything is in each level: size, layers, walk area, blocked areas,
trigger areas, exits, people and music.

The level files, their image lists, the level catalogue and the previews are
all written from these tables, and the painters in level_art.py draw the
pictures to the same numbers, so a wall in the picture and its blocked area
cannot drift apart.

Coordinates are level pixels, y growing downwards. People are placed by their
walking box (the feet), which is what the game tests against the walk area
and the exits; the sprite's own position is the top-left of its frame.
"""

import os

import figures
import tiled

FRAME = (figures.FRAME_W, figures.FRAME_H)
BOX = (44, 132, 40, 24)      # walking box of every character, relative to its frame


def sprite_pos(box_x, box_y):
    """Frame position of a character whose walking box has its top-left at (box_x, box_y)."""
    return box_x - BOX[0], box_y - BOX[1]


def entry(box_x, box_y):
    return sprite_pos(box_x, box_y)


NO_ENTRY = (-1, -1)   # the "Map" exits: the map chooses where the player goes

# An exit in the top or bottom edge of a walk area would be brushed by anyone
# walking along that edge. Such exits lie in a doorway instead: the walk area
# reaches DOORWAY px past the lane everyone walks, and a blocked strip fills
# that margin except at the doorways, so only a player who turns into one
# reaches its exit. The strips stop a pixel short of the lane (edges that
# meet would count as touching).
DOORWAY = 12


def strip(x0, x1, y, gaps):
    """Blocked rectangles covering x0..x1 at y (DOORWAY - 1 high), but for the
    doorways (x, w) in `gaps`."""
    rects, x = [], x0
    for gx, gw in sorted(gaps):
        if gx > x:
            rects.append((x, y, gx - x, DOORWAY - 1))
        x = gx + gw
    if x < x1:
        rects.append((x, y, x1 - x, DOORWAY - 1))
    return rects


def door_up(x, w, lane_top):
    """The exit at the far end of a doorway in the top edge."""
    return (x + 4, lane_top - DOORWAY, w - 8, 4)


def door_down(x, w, lane_bottom):
    """The exit at the far end of a doorway in the bottom edge."""
    return (x + 4, lane_bottom + DOORWAY - 4, w - 8, 4)


def from_tiled(tmx_path):
    """A level's places as these tables hold them, read from a Tiled map."""
    attrs, children = tiled.tmx_places(tmx_path)
    root = dict(attrs)
    el = {child.name: child for child in children}
    a = lambda e: dict(e.attrs)
    r = lambda e: tuple(int(a(e)[k]) for k in ("x", "y", "w", "h"))
    music, mode = a(el["music"]), a(el["mode"])
    player, people = None, []
    for sprite in el["sprites"].children:
        s = a(sprite)
        box = (int(s["x"]) + BOX[0], int(s["y"]) + BOX[1])
        if sprite.name == "player":
            player = box + (s.get("dir"),)
            continue
        extra = {k: int(v) for k, v in s.items() if k == "movement"}
        conds = []
        for child in sprite.children:
            if child.name == "visible":
                conds = [(a(c)["var"], a(c).get("prefix", "")) for c in child.children]
        people.append((s["img"], box[0], box[1], extra, conds or None))
    exits = []
    for e in el["exits"].children:
        entry_el = a(e.children[0]) if e.children else {"x": -1, "y": -1}
        exits.append((r(e), a(e)["level"], a(e).get("dir"), (int(entry_el["x"]), int(entry_el["y"]))))
    return {
        "size": (int(root["w"]), int(root["h"])), "map": root.get("map") == "true",
        "allow_switch": mode.get("allow_switch") == "true", "music": (music["peace"], music["fight"]),
        "walk": r(el["walk_area"]),
        "layers": [(a(l)["img"],) + tuple(int(a(l)[k]) for k in ("x", "y", "w", "h", "vx", "vy", "delay"))
                   for l in el["layers"].children],
        "obj": int(a(el["layers"])["obj"]),
        "player": player, "people": people,
        "blocked": [r(b) for b in el["nowalk_areas"].children],
        "triggers": [r(t) for t in el["trig_area"].children],
        "exits": exits,
    }

# Layers: (image name, x, y, w, h, vx, vy, delay). vx and vy say how much of the
# camera's movement the layer ignores, in percent: 0 scrolls with the level,
# 100 stays fixed on the screen, 50 moves at half speed (far away), below 0
# moves faster than the level (close to the eye). delay > 0 animates a
# horizontal strip of frames, each w wide, changing every delay milliseconds.
#
# People: (person key, box x, box y, extra attributes, visible-if), where
# visible-if is a variable, or a list of (variable, prefix) that must all
# hold ("!" for not set). Things: (thing key, box x, box y), see cast.THINGS.

LEVELS = {}

# How far from someone's feet the player may stand and still talk to them:
# about half a stride, so nobody has to walk into a person to be heard.
TALK_MARGIN = 24

LEVELS["bridge"] = {
    "size": (2560, 720), "map": True, "allow_switch": True, "music": ("town", "fight"), "talk_margin": TALK_MARGIN,
    "marker": (28, 36, 76),
    "walk": (0, 470 - DOORWAY, 2560, 190 + 2 * DOORWAY),
    "layers": [
        ("bridge_sky", 0, 0, 1280, 720, 100, 100, 0),
        ("bridge_far", 0, 160, 1920, 330, 50, 50, 0),
        ("bridge_flag", 1398, 64, 72, 40, 0, 0, 160),
        ("bridge_deck", 0, 0, 2560, 720, 0, 0, 0),
        ("bridge_front", 0, 300, 2560, 420, 0, 0, 0),
    ],
    "obj": 3,
    "player": (344, 500, "right"),
    "people": [
        # once Brick is gone he waits at his desk in the toll house
        ("keeper", 1600, 548, {}, [("brick_gone", "!")]),
        ("lamplighter", 540, 596, {"movement": 0, "talks": "false"}, None),   # busy with his lamps
        ("guard", 2320, 560, {"movement": 1}, "guard_called"),
        ("cutpurse", 2200, 610, {}, [("mudge_jumps", ""), ("mudge_gone", "!")]),
    ],
    "things": [
        ("notice", 1540, 472),      # the toll notice by the gate
    ],
    "blocked": [
        (880, 470, 120, 70),      # crates and a barrel against the far parapet
        # the toll house, either side of its door: a player walks up into
        # the doorway to go in, never in passing along its front
        (1296, 470, 72, 60),
        (1432, 470, 72, 60),
    ] + strip(0, 2560, 470 - DOORWAY, [(40, 100), (2380, 60)])       # the high road, the wharf steps
      + strip(0, 2560, 661, [(650, 80)]),                            # the stairs down

    "triggers": [
        (1180, 470, 100, 190),    # 0: the approach to the toll gate
        (1900, 470, 100, 190),    # 1: the crown of the bridge, the market in sight
        (1700, 470, 60, 190),     # 2: just past the keeper at his gate
    ],
    "exits": [
        ((0, 470, 16, 190), "riverbank", "left", entry(2140, 560)),
        ((2544, 470, 16, 190), "market", "right", entry(60, 560)),
        ((1376, 470, 48, 24), "toll_house", "up", entry(460, 496)),  # the back of the doorway
        (door_down(650, 80, 660), "riverbank", "down", entry(1720, 540)),
        (door_up(2380, 60, 470), "market", "up", entry(1590, 500)),      # the wharf steps
        (door_up(40, 100, 470), "Map", "up", NO_ENTRY),                  # the high road
    ],
    # fixed points the painter shares
    "toll_house": (1296, 1504),
    "crates": (880, 1000),
    "piers": [300, 620, 940, 1260, 1580, 1900, 2220],
    "near_posts": [230, 1040, 1840],
    "stairs": (640, 740),
    "wharf": (2380, 2440),
}

LEVELS["market"] = {
    "size": (1920, 720), "map": True, "allow_switch": True, "music": ("town", "fight"), "talk_margin": TALK_MARGIN,
    "marker": (58, 34, 70),
    "walk": (0, 480 - DOORWAY, 1920, 180 + DOORWAY),
    "layers": [
        ("market_sky", 0, 0, 1280, 720, 100, 100, 0),
        ("market_far", 0, 100, 1600, 380, 50, 50, 0),
        ("market_square", 0, 0, 1920, 720, 0, 0, 0),
        ("market_fountain", 1040, 376, 96, 112, 0, 0, 140),
        ("market_front", 0, 0, 1920, 720, 0, 0, 0),
    ],
    "obj": 3,
    "player": (60, 560, "right"),
    "people": [
        ("vendor", 700, 540, {}, None),
        ("washerwoman", 1200, 590, {"movement": 2}, None),
        # planted at the end of Fennick's counter, where the journal and his talk put him
        ("thug", 880, 560, {}, [("market_brawl", ""), ("brick_gone", "!")]),
    ],
    "things": [
        ("cart", 1650, 482),        # Fennick's apple cart, loaded for the dawn
    ],
    "blocked": [
        (600, 480, 220, 40),      # the apple stall's counter
        (1000, 480, 176, 60),     # the fountain
    ] + strip(0, 1920, 480 - DOORWAY, [(1560, 60)]),                  # the alley

    "triggers": [
        (600, 522, 240, 138),     # 0: in front of the apple stall
    ],
    "exits": [
        ((0, 480, 16, 180), "bridge", "left", entry(2480, 560)),
        ((1904, 480, 16, 180), "Map", "right", NO_ENTRY),             # the east gate and the roads
        (door_up(1560, 60, 480), "bridge", "up", entry(2300, 520)),  # the alley down to the wharf
    ],
    "stall": (600, 820),
    "fountain": (1000, 1176),
    "alley": (1560, 1620),
}

LEVELS["toll_house"] = {
    # Smaller than the screen: the game keeps the level against the bottom
    # right of the screen, so the room is drawn 160 px in from the level's
    # left and top edges' far sides. The level is 1120x640 and the room fills
    # its top-left 960x560; the camera then sits at (-160, -80) and the room
    # appears centred, framed by a surround fixed to the screen.
    "size": (1120, 640), "map": False, "allow_switch": False, "music": ("hearth", "brawl"),
    "marker": (40, 26, 20),
    "walk": (40, 340, 880, 200 + DOORWAY),
    "layers": [
        ("toll_surround", 0, 0, 1280, 720, 100, 100, 0),
        ("toll_room", 0, 0, 960, 560, 0, 0, 0),
        ("toll_fire", 92, 232, 112, 72, 0, 0, 120),
        ("toll_front", 0, 380, 960, 180, 0, 0, 0),
    ],
    "obj": 2,
    "player": (460, 496, "right"),
    "people": [
        ("keeper", 800, 352, {}, "brick_gone"),   # at the end of his desk, by the ledger
    ],
    "blocked": [
        (560, 340, 220, 50),      # the keeper's desk
        (60, 340, 180, 30),       # the hearth
    ] + strip(40, 920, 541, [(420, 120)]),                           # the door out

    "triggers": [
        (560, 392, 220, 60),      # 0: at the desk, by the ledger
    ],
    "exits": [
        (door_down(420, 120, 540), "bridge", "down", entry(1380, 545)),
    ],
    "room": (960, 560),
    "desk": (560, 780),
    "hearth": (60, 240),
}

LEVELS["riverbank"] = {
    "size": (2240, 720), "map": True, "allow_switch": True, "music": ("river", "fight"), "talk_margin": TALK_MARGIN,
    "marker": (18, 46, 58),
    "walk": (0, 500 - DOORWAY, 2240, 150 + DOORWAY),
    "layers": [
        ("river_sky", 0, 0, 1280, 720, 100, 100, 0),
        ("river_far", 0, 200, 1760, 300, 50, 50, 0),
        ("river_bridge", 0, 0, 2000, 500, 25, 25, 0),
        ("river_bank", 0, 0, 2240, 720, 0, 0, 0),
        ("river_front", 0, 420, 2480, 300, -25, -25, 0),
    ],
    "obj": 3,
    "player": (300, 560, "right"),
    "people": [
        ("fisher", 940, 540, {}, None),
    ],
    "blocked": [
        (1200, 500, 180, 40),     # an upturned punt on the mud
    # the stairs up: a doorway three strides wide, so a player who turns up
    # anywhere in front of the painted steps takes them
    ] + strip(0, 2240, 500 - DOORWAY, [(1680, 120)]),

    "triggers": [
        (880, 500, 140, 150),     # 0: the jetty, where Tobin fishes
    ],
    "exits": [
        ((2224, 500, 16, 150), "bridge", "right", entry(60, 560)),
        (door_up(1680, 120, 500), "bridge", "up", entry(670, 600)),  # the stairs up to the deck
        ((0, 500, 16, 150), "Map", "left", NO_ENTRY),                  # the towpath out of town
    ],
    "jetty": (860, 1040),
    "boat": (1200, 1380),
    "stairs": (1670, 1810),
}

# The lantern fair on the meadow outside the walls, where the second sample
# pack opens. Exactly one screen: the camera never moves. It is drawn in the
# Tiled map editor: where its people, areas and exits are comes from
# tools/maps/fairground.tmx (docs/tiled.md); only its paint is here.
LEVELS["fairground"] = dict(
    from_tiled(os.path.join(os.path.dirname(os.path.abspath(__file__)), "maps", "fairground.tmx")),
    marker=(52, 22, 44),
    booth=(560, 740),
    tents=[(80, 300), (900, 1160)],
)

# The levels drawn in Tiled, each from tools/maps/NAME.tmx.
TILED = ["fairground"]

# Catalogue order: the start level first.
ORDER = ["bridge", "market", "toll_house", "riverbank", "fairground"]
# What the player reads for each level: on save cards and in the ready
# names of saves.
TITLES = {"bridge": "Toll bridge", "market": "Market", "toll_house": "Toll house",
          "riverbank": "Riverbank", "fairground": "Fairground"}

# Movement sets by id: (name, repeat, [(dir, steps)]). A step moves the
# walker by its "speed" stat once per animation tick (15 a second).
MOVEMENT = [
    ("lamplighter's round on the bridge", True, [("right", 40), ("up", 8), ("left", 40), ("down", 8)]),
    ("the watch marches to the gate", False, [("left", 60)]),
    ("pacing to and fro: Nell by the fountain, Piet at the fair", True, [("right", 12), ("left", 12)]),
    ("the watch goes back to his post", False, [("right", 60)]),
    # Ways out, walked before going (leave="true"): the story hides the
    # walker at once, but the game keeps them in sight to the end.
    ("Brick limps off across the square to the wharf alley", False, [("right", 230), ("up", 30)], "leave"),
    ("Mudge scrambles over the parapet", False, [("up", 24)], "leave"),
]

# The story variable that says the player, toll unpaid, walked on past the
# bridge's gate (set on the deck just past it, trigger area 2; cleared on the
# approach to the gate, area 0).
PAST_THE_GATE = "past_the_gate"

# The ways out above, by the story's name for them.
BRICK_LEAVES = 4
MUDGE_LEAVES = 5

# Move sets by id: (file, description).
MOVE_SETS = [
    ("res/fight/player.xml", "the player"),
    ("res/fight/townsfolk.xml", "townsfolk who can be provoked"),
    ("res/fight/brawler.xml", "a fighter with a reaching kick"),
    ("res/fight/bluster.xml", "a troublemaker who never strikes"),
]


def moveset_of(key):
    return 2 if key == "thug" else 1
