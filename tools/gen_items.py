#!/usr/bin/python3
"""Writes the player's things: the item list and its pictures, the inventory,
journal and map layouts with their art, and the errands the townsfolk give.

Usage: gen_items.py OUT_ROOT

Run after gen_world.py: the map's place pictures are views of the generated
levels. The positions below are shared by the layouts and the backgrounds
painted for them, so a slot and its painted frame cannot drift apart.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFilter

import art
import preview_levels
import ui_kit
from gen_xml import El, add_words, note, rgb, to_text

# ------------------------------------------------------------------ items

# id, name, type, description, bonuses, picture painter
ITEMS = [
    ("oak_cudgel", "Oak cudgel", "hand", "A knotted length of oak. Heavy, honest, hard to argue with.",
     [("attack", "+3")], "cudgel"),
    ("brass_knuckles", "Brass knuckles", "hand", "Cold brass for a warm argument. Slows the hand a little.",
     [("attack", "+5"), ("speed", "-1")], "knuckles"),
    ("boat_hook", "Boat hook", "hand", "A ferryman's hook: keeps a brawler at arm's length.",
     [("attack", "+2"), ("defense", "+1")], "hook"),
    ("storm_lantern", "Storm lantern", "hand", "Piet's spare lamp. Light makes a body braver.",
     [("health", "+10"), ("defense", "+1")], "lantern"),
    ("felt_hat", "Felt hat", "head", "Keeps the drizzle off and the eyes sharp.",
     [("defense", "+1"), ("speed", "+1")], "hat"),
    ("watch_helmet", "Watch helmet", "head", "Dented iron of the town watch. It rings when struck and slows the feet.",
     [("defense", "+4"), ("speed", "-1")], "helmet"),
    ("wool_coat", "Wool coat", "body", "Fennick's old coat. It has kept a man dry through three floods.",
     [("health", "+20")], "coat"),
    ("leather_jerkin", "Leather jerkin", "body", "Stiff boiled leather, laced at the side.",
     [("health", "+10"), ("defense", "+3")], "jerkin"),
    ("oilskin", "Oilskin cape", "body", "A fisherman's cape, light and slick with oil.",
     [("defense", "+1"), ("speed", "+2")], "cape"),
    ("toll_token", "Toll token", "charm", "Aldous's brass token. The bridge is yours to cross.",
     [("defense", "+1")], "token"),
    ("river_stone", "River stone", "charm", "A smooth stone with a hole worn through. Quick feet, they say.",
     [("speed", "+2")], "stone"),
    ("lucky_copper", "Lucky copper", "charm", "A bent copper coin that always lands face up.",
     [("attack", "+1"), ("defense", "+1")], "copper"),
    ("eel_bone", "Eel bone", "charm", "Tobin swears by it. Nimble, but it saps the punch.",
     [("attack", "-2"), ("speed", "+3")], "bone"),
]

# What an item shows on the player while worn: a word of figures.WORN, whose
# sheets the world generator paints beside each look's.
WORN = {"watch_helmet": "helmet"}

ITEM_SIZE = 56


def items_xml():
    children = [note("Every thing the story can give. Types match the inventory's slots: hand, head, body, charm.")]
    for key, name, kind, desc, bonuses, _ in ITEMS:
        attrs = [("id", key), ("name", name), ("type", kind), ("img", "item_" + key), ("desc", desc)]
        if key in WORN:
            attrs.append(("worn", WORN[key]))
        el = El("item", attrs)
        for stat, val in bonuses:
            el.add(El("bonus", [("type", stat), ("val", val)]))
        children.append(el)
    return El("items", children=children)


def _item_picture(kind):
    """A small icon in the pack's palette, drawn at 4x and reduced."""
    k = 4
    s = ITEM_SIZE * k
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = s // 2

    def rgba(color, alpha=255):
        return art.rgba(color, alpha)

    wood, brass, iron = (134, 88, 52), (214, 170, 84), (150, 156, 170)
    if kind == "cudgel":
        d.line((c - 70, c + 80, c + 60, c - 70), fill=rgba(wood), width=44)
        d.ellipse((c + 20, c - 110, c + 100, c - 30), fill=rgba(wood))
        for dx, dy in ((40, -70), (70, -90), (55, -50)):
            d.ellipse((c + dx - 10, c + dy - 10, c + dx + 10, c + dy + 10), fill=rgba(art.EMBER))
    elif kind == "knuckles":
        d.rounded_rectangle((c - 96, c - 40, c + 96, c + 30), radius=30, fill=rgba(brass))
        for i in range(4):
            x = c - 72 + i * 48
            d.ellipse((x - 20, c - 26, x + 20, c + 14), fill=(0, 0, 0, 0))
        d.rounded_rectangle((c - 80, c + 30, c + 80, c + 70), radius=18, fill=rgba(brass))
    elif kind == "hook":
        d.line((c - 80, c + 100, c + 40, c - 60), fill=rgba(wood), width=26)
        d.arc((c + 10, c - 110, c + 100, c - 20), 180, 90, fill=rgba(iron), width=18)
        d.line((c + 30, c - 60, c + 56, c - 100), fill=rgba(iron), width=18)
    elif kind == "lantern":
        d.arc((c - 40, c - 110, c + 40, c - 40), 180, 360, fill=rgba(iron), width=12)
        d.rectangle((c - 56, c - 74, c + 56, c - 56), fill=rgba(art.EMBER))
        d.rounded_rectangle((c - 48, c - 56, c + 48, c + 70), radius=12, fill=rgba(art.GLOW, 230), outline=rgba(art.EMBER), width=10)
        d.ellipse((c - 18, c - 20, c + 18, c + 30), fill=rgba(art.AMBER))
        d.rectangle((c - 60, c + 70, c + 60, c + 90), fill=rgba(art.EMBER))
    elif kind == "hat":
        d.ellipse((c - 104, c + 10, c + 104, c + 60), fill=rgba((92, 72, 60)))
        d.rounded_rectangle((c - 60, c - 70, c + 60, c + 40), radius=30, fill=rgba((110, 86, 70)))
        d.rectangle((c - 60, c + 4, c + 60, c + 22), fill=rgba(art.COPPER))
    elif kind == "helmet":
        d.chord((c - 90, c - 90, c + 90, c + 90), 180, 360, fill=rgba(iron))
        d.rectangle((c - 110, c - 6, c + 110, c + 20), fill=rgba((120, 126, 140)))
        d.line((c, c - 90, c, c - 6), fill=rgba((200, 204, 214)), width=12)
        d.ellipse((c - 40, c - 70, c - 24, c - 54), fill=rgba((90, 94, 108)))
    elif kind in ("coat", "jerkin", "cape"):
        color = {"coat": (122, 92, 70), "jerkin": (150, 96, 56), "cape": (70, 96, 92)}[kind]
        body = [(c - 50, c - 96), (c + 50, c - 96), (c + 96, c - 50), (c + 76, c + 100), (c - 76, c + 100), (c - 96, c - 50)]
        d.polygon(body, fill=rgba(color))
        d.polygon([(c - 24, c - 96), (c, c - 40), (c + 24, c - 96)], fill=rgba(art.INK))
        if kind == "coat":
            for y in (c - 20, c + 20, c + 60):
                d.ellipse((c - 10, y - 10, c + 10, y + 10), fill=rgba(art.COPPER))
        elif kind == "jerkin":
            for y in range(c - 30, c + 90, 28):
                d.line((c - 20, y, c + 20, y + 14), fill=rgba(art.PARCHMENT), width=6)
        else:
            d.line((c - 60, c - 60, c - 40, c + 90), fill=rgba((100, 130, 124)), width=8)
    elif kind == "token":
        d.ellipse((c - 90, c - 90, c + 90, c + 90), fill=rgba(brass), outline=rgba(art.EMBER), width=10)
        d.polygon([(c - 56, c + 20), (c, c - 40), (c + 56, c + 20)], outline=rgba(art.EMBER), width=10)
        d.line((c - 60, c + 20, c + 60, c + 20), fill=rgba(art.EMBER), width=10)
    elif kind == "stone":
        d.ellipse((c - 96, c - 70, c + 96, c + 80), fill=rgba((128, 136, 150)))
        d.ellipse((c - 70, c - 56, c + 20, c - 10), fill=rgba((160, 168, 182)))
        d.ellipse((c + 10, c - 10, c + 46, c + 26), fill=(0, 0, 0, 0))
    elif kind == "copper":
        d.ellipse((c - 80, c - 80, c + 80, c + 80), fill=rgba(art.COPPER), outline=rgba(art.EMBER), width=10)
        d.ellipse((c - 44, c - 44, c + 44, c + 44), outline=rgba(art.AMBER), width=8)
        d.line((c - 80, c + 40, c + 80, c + 20), fill=rgba(art.EMBER), width=6)
    elif kind == "bone":
        d.line((c - 80, c + 80, c + 80, c - 80), fill=rgba(art.PARCHMENT), width=26)
        for x, y in ((c - 80, c + 80), (c + 80, c - 80)):
            d.ellipse((x - 26, y - 36, x + 10, y), fill=rgba(art.PARCHMENT))
            d.ellipse((x - 10, y, x + 26, y + 36), fill=rgba(art.PARCHMENT))
        for i in range(-3, 4):
            x, y = c + i * 20, c - i * 20
            d.line((x - 16, y - 16, x + 16, y + 16), fill=rgba(art.CREAM), width=6)
    small = img.resize((ITEM_SIZE, ITEM_SIZE), Image.LANCZOS)
    # A soft ink shadow under the icon, so it stands off the slot.
    shadow = Image.new("RGBA", small.size, art.rgba(art.INK, 0))
    shadow.putalpha(small.getchannel("A").filter(ImageFilter.GaussianBlur(2)).point(lambda v: v * 3 // 4))
    out = Image.new("RGBA", small.size, (0, 0, 0, 0))
    out.alpha_composite(shadow, (0, 0))
    out.alpha_composite(shadow, (1, 2))
    out.alpha_composite(small)
    return out


# -------------------------------------------------------------- inventory

PANEL = (136, 72, 1144, 616)
SLOT = 80
TITLE_Y = 112
HEADING_Y = 156
EQUIP = [  # slot type, x, y: worn on the figure's head, body and hands
    ("head", 276, 184), ("hand", 176, 284), ("body", 276, 284), ("hand", 376, 284), ("charm", 276, 384),
]
STORAGE_X, STORAGE_Y, STORAGE_STEP = 508, 184, 92
STORAGE_TYPES = ["hand", "hand", "hand", "head",
                 "head", "body", "body", "body",
                 "charm", "charm", "charm", "charm"]
STATS_X, STATS_Y, STATS_STEP = 904, 200, 56
VALUE_X, PREVIEW_X = 1024, 1084
NAME_Y, DESC_Y = 492, 536
TEXT_X = 176
BACK = (40, 648)


def storage_slots():
    return [(kind, STORAGE_X + (i % 4) * STORAGE_STEP, STORAGE_Y + (i // 4) * STORAGE_STEP)
            for i, kind in enumerate(STORAGE_TYPES)]


def _selected(color):
    return [("r_s", color[0]), ("g_s", color[1]), ("b_s", color[2])]


def caption(text, x, y, font=3, color=art.PARCHMENT, selected=art.AMBER):
    return El("caption", [("x", x), ("y", y), ("text", text), ("font", font)] + rgb("", color)
              + _selected(selected) + [("align", 1)])


def back_button(text="Back"):
    x, y = BACK
    return El("close", [("x", x), ("y", y), ("img_b", "back_b"), ("img_s", "back_s"), ("img_h", "back_h"),
                        ("type", 0), ("w", 200), ("h", 48), ("click", "click")],
              children=[caption(text, x + 100, y + 24)])


# A slot's kind is written at its top, clear of the centred item picture,
# in the caption colours faded into the plate.
SLOT_LABEL_Y = 10


def slot_button(kind, x, y):
    label = caption(kind, x + SLOT // 2, y + SLOT_LABEL_Y, font=2, color=art.mix(art.CREAM, art.NIGHT, 0.41),
                    selected=art.mix(art.AMBER, art.NIGHT, 0.41))
    return El("button", [("x", x), ("y", y), ("img_b", "slot_%s_b" % kind), ("img_s", "slot_%s_s" % kind),
                         ("img_h", "slot_%s_h" % kind), ("type", 0), ("w", SLOT), ("h", SLOT),
                         ("click", "click"), ("slot", kind)], children=[label])


def stat_element(tag, label, row):
    y = STATS_Y + row * STATS_STEP
    return El(tag, children=[
        El("info", [("x", STATS_X), ("y", y), ("font", 0)] + rgb("", art.CREAM) + [("text", label)]),
        El("value", [("x", VALUE_X), ("y", y), ("font", 0)] + rgb("", art.PARCHMENT)),
        El("preview", [("x", PREVIEW_X), ("y", y), ("font", 0)] + rgb("", art.CREAM)
           + [("r_inc", 132), ("g_inc", 214), ("b_inc", 120), ("r_dec", 230), ("g_dec", 96), ("b_dec", 80)]),
    ])


def inventory_layout():
    return El("inventory", children=[
        add_words(El("bg", [("img", "inventory_bg"), ("x", 0), ("y", 0)]), INVENTORY_WORDS),
        El("description", [("x", TEXT_X), ("y", DESC_Y), ("w", 1104 - TEXT_X), ("font", 0)] + rgb("", art.CREAM)),
        El("name", [("x", TEXT_X), ("y", NAME_Y), ("font", 1)] + rgb("", art.AMBER)),
        back_button(),
        El("equip", children=[slot_button(*s) for s in EQUIP]),
        El("storage", children=[slot_button(*s) for s in storage_slots()]),
        El("stats", children=[
            stat_element("health", "Health", 0),
            stat_element("attack", "Attack", 1),
            stat_element("defense", "Defence", 2),
            stat_element("speed", "Speed", 3),
        ]),
    ])


def screen_panel():
    """A panel over the dimmed level: the sub-screens drawn during play. The
    game writes the title (title_words) and the headings."""
    size = (art.SCREEN_W, art.SCREEN_H)
    img = Image.new("RGBA", size, art.rgba(art.INK, 150))
    img.alpha_composite(art.soft_shadow(size, PANEL))
    img.alpha_composite(art.panel_overlay(size, PANEL, fill_alpha=240))
    return img


def title_words(title):
    return (title, 640, TITLE_Y, 6, art.PARCHMENT, 1)


def heading_words(x, text):
    return (text, x, HEADING_Y, 1, art.CREAM, 1)


INVENTORY_WORDS = [title_words("Inventory"), heading_words(316, "Worn"),
                   heading_words(STORAGE_X + (4 * STORAGE_STEP - 12) // 2, "Carried"), heading_words(1004, "Stats")]


def rule(img, x0, x1, y):
    d = ImageDraw.Draw(img)
    d.line((x0, y, x1, y), fill=art.rgba(art.COPPER, 200), width=2)


def inventory_bg():
    img = screen_panel()
    # The worn slots hang on a faint figure, so they read as a body.
    d = ImageDraw.Draw(img)
    figure = art.rgba(art.COPPER, 90)
    for segment in ((316, 264, 316, 284), (316, 364, 316, 384), (256, 324, 276, 324), (356, 324, 376, 324)):
        d.line(segment, fill=figure, width=3)
    d.line((476, 180, 476, 452), fill=art.rgba(art.COPPER, 120), width=2)
    d.line((872, 180, 872, 452), fill=art.rgba(art.COPPER, 120), width=2)
    rule(img, 176, 1104, 470)
    return img


def slot_picture(kind, state):
    """A slot's plate; the game writes its kind on it (slot_button)."""
    return ui_kit.button(SLOT, SLOT, state).copy()


# ---------------------------------------------------------------- journal

TAB = (192, 48)
TAB_X, TAB_Y, TAB_STEP = 176, 148, 200
# The row of tabs ends with the rule under it: more quests than fit scroll.
TAB_ROW_W = 928
ENTRY_X, ENTRY_Y, ENTRY_STEP = 192, 232, 40
# The entries wrap inside the panel, above its hint line.
ENTRY_BOX, ENTRY_LINE = (912, 320), 26


def journal_layout():
    return El("objectives", children=[
        add_words(El("bg", [("img", "journal_bg"), ("x", 0), ("y", 0)]), JOURNAL_WORDS),
        El("text", [("x", ENTRY_X), ("y", ENTRY_Y), ("inc", ENTRY_STEP), ("font", 0),
                    ("w", ENTRY_BOX[0]), ("h", ENTRY_BOX[1]), ("line", ENTRY_LINE)], children=[
            El("active", rgb("", art.PARCHMENT)),
            El("done", rgb("", (150, 140, 120))),
        ]),
        El("tab", [("img_b", "tab_b"), ("img_s", "tab_s"), ("img_h", "tab_h"), ("x", TAB_X), ("y", TAB_Y),
                   ("font", 2), ("inc", TAB_STEP), ("w", TAB_ROW_W)] + rgb("", art.CREAM)
           + _selected(art.AMBER) + [("align", 1)]),
        back_button(),
    ])


# The hint's baseline was at y 580, its right end at x 1104.
JOURNAL_WORDS = [title_words("Journal"),
                 ("Newest last, in the brightest ink", 1104, 580 - art.game_font(2).getmetrics()[0], 2, art.CREAM, 2)]


def journal_bg():
    img = screen_panel()
    rule(img, 176, 1104, TAB_Y + TAB[1] + 4)
    return img


def backlog_bg():
    """What was said: the lines go between the rule and the hint (the game
    writes the title and the hint)."""
    img = screen_panel()
    rule(img, 176, 1104, 152)
    return img


def tab_picture(state):
    w, h = TAB
    plate = ui_kit.button(w, h + 10, state).crop((0, 0, w, h))
    return plate


# -------------------------------------------------------------------- map

MAP_SHEET = (40, 40, 840, 680)
SIDE = (880, 40, 1240, 680)
PIN = 48
VIEW = (320, 180)
VIEW_AT = (900, 150)
NOTICE = (904, 560)
MAP_INK = (70, 44, 28)
# level id, name on the map, pin centre
PLACES = [
    ("riverbank", "Riverbank", (160, 470)),
    ("bridge", "Toll bridge", (420, 372)),
    ("toll_house", "Toll house", (330, 246)),
    ("market", "Market", (628, 226)),
    ("fairground", "Fairground", (660, 548)),
]


# The sheet's title in its ink, the side panel's heading and hints.
MAP_WORDS = [
    ("Tollbrook and its river", (MAP_SHEET[0] + MAP_SHEET[2]) // 2, MAP_SHEET[1] + 48, 5, (96, 62, 40), 1),
    ("Travel", 1060, 100, 6, art.PARCHMENT, 1),
    ("Choose a place on the map", 1060, 380, 0, art.CREAM, 1),
    ("to set out for it.", 1060, 412, 0, art.CREAM, 1),
    ("{map} or {back}: back to the road", 1060, 640, 2, art.CREAM, 1),
]


def map_layout():
    children = [
        add_words(El("bg", [("img", "map_bg")]), MAP_WORDS),
        El("load", [("x", NOTICE[0]), ("y", NOTICE[1]), ("font", 1)] + rgb("", art.AMBER)
           + [("text", "Setting out...")]),
        # "You are here": the player's own face beside the pin of the level
        # being played, so the map shows the look the player chose. The game
        # puts it, with its label, on a side of the pin where both stay on
        # the sheet clear of the pictures painted on it.
        El("here", [("img", "player_f"), ("x", PIN + 6), ("y", 0), ("w", 40), ("h", 48),
                    ("text", "You are here"), ("text_x", PIN + 26), ("text_y", -10), ("font", 2)]
           + rgb("", MAP_INK),
           children=[El("within", _rect(MAP_SHEET, inset=4))]
           + [El("keep_clear", _rect(box)) for box in _map_pictures()]),
    ]
    for key, name, (cx, cy) in PLACES:
        x, y = cx - PIN // 2, cy - PIN // 2
        loc = El("loc", [("x", x), ("y", y), ("img_b", "pin_b"), ("img_s", "pin_s"), ("img_h", "pin_h"),
                         ("type", 0), ("w", PIN), ("h", PIN), ("click", "click")])
        # Dark ink on the light sheet, turning ember under the pointer.
        loc.add(caption(name, cx, cy + 40, font=2, color=MAP_INK, selected=art.EMBER))
        loc.add(El("info", [("x", VIEW_AT[0]), ("y", VIEW_AT[1]), ("id", key), ("img", "place_" + key)]))
        children.append(loc)
    return El("map", [("keyboard", "true")], children=children)


def _rect(box, inset=0):
    x0, y0, x1, y1 = box
    return [("x", x0 + inset), ("y", y0 + inset), ("w", x1 - x0 - 2 * inset), ("h", y1 - y0 - 2 * inset)]


MAP_HOUSES = ((560, 170), (600, 160), (700, 200), (690, 260), (560, 270), (300, 200), (370, 210))
MAP_TENTS = ((560, 520), (600, 640), (740, 520))
MAP_BRIDGE = (420 - 50, 372 - 10, 420 + 50, 372 + 10)
MAP_COMPASS = (760, 600)


def _map_pictures():
    """The boxes (x0, y0, x1, y1) of what is painted on the sheet besides the
    roads and the river: the title, houses, tents, the bridge, the compass."""
    boxes = [(330, 72, 550, 104), MAP_BRIDGE]
    boxes += [(hx - 17, hy - 24, hx + 17, hy + 10) for hx, hy in MAP_HOUSES]
    boxes += [(tx - 20, ty - 18, tx + 20, ty + 14) for tx, ty in MAP_TENTS]
    cx, cy = MAP_COMPASS
    boxes.append((cx - 40, cy - 60, cx + 40, cy + 40))
    return boxes


def _river_points():
    return [(40, 430), (160, 410), (300, 400), (420, 390), (540, 404), (680, 380), (840, 350)]


def map_bg():
    img = Image.new("RGBA", (art.SCREEN_W, art.SCREEN_H), art.rgba(art.INK))
    base = art.vertical_gradient(art.SCREEN_W, art.SCREEN_H, [(0.0, art.NIGHT), (1.0, art.INK)]).convert("RGBA")
    img.alpha_composite(base)
    # The sheet: old parchment, darkened at the edges.
    x0, y0, x1, y1 = MAP_SHEET
    w, h = x1 - x0, y1 - y0
    sheet = Image.new("RGB", (w, h), (206, 190, 150))
    sheet = art.vignette(sheet, strength=90).convert("RGBA")
    d = ImageDraw.Draw(sheet)
    river = [(x - x0, y - y0) for x, y in _river_points()]
    d.line(river, fill=(70, 96, 128, 255), width=46, joint="curve")
    d.line(river, fill=(92, 124, 156, 255), width=30, joint="curve")
    ink = art.rgba((96, 62, 40))
    # Roads in copper ink: the high road, the market street, the fair lane.
    for road in ([(330, 246), (420, 372)], [(420, 372), (628, 226)], [(628, 226), (800, 150)],
                 [(420, 372), (660, 548)], [(160, 470), (420, 372)], [(628, 226), (660, 548)]):
        d.line([(x - x0, y - y0) for x, y in road], fill=ink, width=4)
    # The bridge over the river, houses round the market, tents on the fair.
    bx0, by0, bx1, by1 = MAP_BRIDGE
    d.rectangle((bx0 - x0, by0 - y0, bx1 - x0, by1 - y0), fill=(150, 120, 90, 255), outline=ink, width=3)
    for hx, hy in MAP_HOUSES:
        d.rectangle((hx - 14 - x0, hy - 10 - y0, hx + 14 - x0, hy + 10 - y0), fill=(168, 120, 90, 255), outline=ink, width=2)
        d.polygon([(hx - 17 - x0, hy - 10 - y0), (hx - x0, hy - 24 - y0), (hx + 17 - x0, hy - 10 - y0)], fill=(122, 58, 34, 255))
    for tx, ty in MAP_TENTS:
        d.polygon([(tx - 20 - x0, ty + 14 - y0), (tx - x0, ty - 18 - y0), (tx + 20 - x0, ty + 14 - y0)], fill=(184, 107, 60, 255), outline=ink)
    for rx in range(80, 760, 46):
        d.line((rx - x0 + 40, 470 - y0 + (rx % 3) * 8, rx - x0 + 52, 462 - y0 + (rx % 3) * 8), fill=(80, 110, 70, 255), width=3)
    # A compass rose in the corner.
    cx, cy = MAP_COMPASS[0] - x0, MAP_COMPASS[1] - y0
    d.polygon([(cx, cy - 40), (cx + 8, cy), (cx, cy + 40), (cx - 8, cy)], fill=ink)
    d.polygon([(cx - 40, cy), (cx, cy - 8), (cx + 40, cy), (cx, cy + 8)], fill=ink)
    art.draw_text(sheet, (cx, cy - 46), "N", art.game_font(2), (96, 62, 40), anchor="ms", shadow=False)
    img.alpha_composite(art.soft_shadow(img.size, MAP_SHEET))
    img.alpha_composite(sheet, (x0, y0))
    ImageDraw.Draw(img).rectangle(MAP_SHEET, outline=art.rgba(art.COPPER), width=3)
    # The side panel: where the hovered place's view and the notice appear.
    img.alpha_composite(art.soft_shadow(img.size, SIDE))
    img.alpha_composite(art.panel_overlay(img.size, SIDE, fill_alpha=240))
    vx, vy = VIEW_AT
    ImageDraw.Draw(img).rectangle((vx - 4, vy - 4, vx + VIEW[0] + 3, vy + VIEW[1] + 3), outline=art.rgba(art.COPPER), width=2)
    return img


def pin_picture(state):
    k = 4
    s = PIN * k

    def paint(img, d, _):
        fill = {"normal": art.COPPER, "hover": art.AMBER, "pressed": art.EMBER}[state]
        c = s // 2
        d.ellipse((c - 80, c - 80, c + 80, c + 80), fill=art.rgba(art.INK, 200))
        d.ellipse((c - 64, c - 64, c + 64, c + 64), fill=art.rgba(fill), outline=art.rgba(art.PARCHMENT), width=10)
        art.diamond(d, c, c, 26, art.rgba(art.GLOW if state != "pressed" else art.CREAM))

    return art.supersample(PIN, PIN, k, paint)


def place_picture(key):
    """The level as the game first shows it, reduced into the side panel:
    without the player, whose look is the player's own choice and is shown
    by the map's "you are here" mark instead."""
    view, _ = preview_levels.render(key, None)
    return view.resize(VIEW, Image.LANCZOS)


# ----------------------------------------------------------------- errands

ERRAND = "Errands for Fennick"


def event(eid, kind, title, dialog, triggers=(), effects=(), nexts=()):
    el = El("event", [("id", eid), ("type", kind), ("title", title), ("dialog", dialog)])
    for t, subject, val in triggers:
        el.add(El("trigger", [("type", t), ("subject", subject), ("val", val)]))
    for t, subject, val in effects:
        el.add(El("effect", [("type", t), ("subject", subject), ("val", val)]))
    for n in nexts:
        el.add(El("next", [("id", n)]))
    return el


def errands_events():
    return El("events", children=[
        note("Fennick the apple seller, in front of his stall once Brick is gone: a coat for the cold and an errand."),
        event(0, "", "Fennick", "You're shivering, friend. Take my old wool coat: it kept me dry through three floods.",
              triggers=[("loc", "", "market"), ("", "", "brick_gone"), ("rect", "", "0")],
              effects=[("item", "", "wool_coat"),
                       ("aim", ERRAND, "Fennick gave me his old wool coat. The river wind bites: wear it.")],
              nexts=[1]),
        event(1, "", "Fennick", "And if you pass the toll house, ask Aldous whether my apple cart may cross at dawn.",
              effects=[("aim", ERRAND, "Ask Aldous at the toll house whether the apple cart may cross at dawn."),
                       ("end", "", "")]),
    ])


# ------------------------------------------------------------------ lists

def image_names():
    """The pictures of the inventory, journal and map, for the common list:
    these screens open over any level."""
    names = [("inventory_bg", "res/gfx/screens/inventory_bg.png"),
             ("journal_bg", "res/gfx/screens/journal_bg.png"),
             ("backlog_bg", "res/gfx/screens/backlog_bg.png"),
             ("map_bg", "res/gfx/screens/map_bg.png")]
    for suffix in ("b", "s", "h"):
        for kind in ("hand", "head", "body", "charm"):
            names.append(("slot_%s_%s" % (kind, suffix), "res/gfx/screens/slot_%s_%s.png" % (kind, suffix)))
        names.append(("tab_" + suffix, "res/gfx/screens/tab_%s.png" % suffix))
        names.append(("pin_" + suffix, "res/gfx/screens/pin_%s.png" % suffix))
    for key, *_ in PLACES:
        names.append(("place_" + key, "res/gfx/screens/place_%s.png" % key))
    for item in ITEMS:
        names.append(("item_" + item[0], "res/gfx/items/%s.png" % item[0]))
    return names


XML_FILES = [
    ("res/items/items.xml", items_xml),
    ("res/layout/inventory.xml", inventory_layout),
    ("res/layout/journal.xml", journal_layout),
    ("res/layout/map.xml", map_layout),
    ("res/events/errands.xml", errands_events),
]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else art.REPO
    for rel, make in XML_FILES:
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(to_text(make()))
    def save(img, rel):
        art.save_png(img, os.path.join(out, "res/gfx", rel))

    save(inventory_bg(), "screens/inventory_bg.png")
    save(journal_bg(), "screens/journal_bg.png")
    save(backlog_bg(), "screens/backlog_bg.png")
    save(map_bg(), "screens/map_bg.png")
    for state, suffix in (("normal", "b"), ("pressed", "s"), ("hover", "h")):
        for kind in ("hand", "head", "body", "charm"):
            save(slot_picture(kind, state), "screens/slot_%s_%s.png" % (kind, suffix))
        save(tab_picture(state), "screens/tab_%s.png" % suffix)
        save(pin_picture(state), "screens/pin_%s.png" % suffix)
    for key, *_ in PLACES:
        save(place_picture(key), "screens/place_%s.png" % key)
    for item in ITEMS:
        save(_item_picture(item[5]), "items/%s.png" % item[0])


if __name__ == "__main__":
    main()
