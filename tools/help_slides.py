"""The help pages: full-screen pictures paged by the help slide show, and the
words and keys the game draws over them.

Each page is a heading, a lead line and a few rows; a row shows caps on the
left (the keys of some actions, a fixed key or a few words) or a small sign
painted into the picture, and a short explanation on the right. The
pictures hold no words and no keys: the game draws those live, from the
layout `layout_element` writes, in the player's language and with the keys
the player bound. The numbers in "keys" are the actions of res/controls.xml
in file order (0 Up, 1 Down, 2 Right, 3 Left, 4 Punch, 5 Kick, 6 Special,
7 Mode, 8 Activate, 9 Map, 10 Journal, 11 Inventory, 12 Pause).
"""

from PIL import Image, ImageDraw

import art
import layout
import scene
import ui_kit
from xml_out import El

ROW_X_KEYS = 168
ROW_X_TEXT = 500
ROW_TEXT_W = 600
ROW_Y = 196
ROW_STEP = 100
LINE_H = 26
TITLE_XY = (164, 68)
LEAD_XY = (168, 122)
FOOTER_XY = (640, 672)

# A key cap: its left end, a middle column stretched to the label's width,
# and its right end; the face is the top `CAP_FACE` pixels, above the edge.
CAP_H = 34
CAP_FACE = 28
CAP_END = 10
CAP_MID = 4
CAP_PAD = 12
CAP_MIN = 36
CAP_GAP = 8
CAP_LINE_GAP = 6

# Each row: "keys" (actions, with their second keys unless "alt" is False),
# "sdl" (fixed key codes), "caps" (words on caps) or "sign" (a picture).
PAGES = [
    ("Walking the town", "Every street, quay and yard of Tollbrook is reached on foot.", [
        dict(keys=[0, 3, 1, 2], text="Walk up, left, down and right. The second row of keys works just as well."),
        dict(sign="exit", text="Amber arrows mark the ways out of a place. Walk into one to go on to the next."),
        dict(keys=[9], text="Open the map to travel between the places you know, where the town allows it."),
        dict(sdl=[27], text="This key always takes you one step back, out of any screen or menu."),
    ]),
    ("Talking to people", "Most trouble in Tollbrook can be talked away, if you choose your words.", [
        dict(sign="talk", text="A speech bubble over someone means they will listen. Walk up to them."),
        dict(keys=[8], text="Speak to whoever stands beside you, and press again to move a dialog on."),
        dict(caps=["Gesture", "Opinion", "Tone"], text="In a conversation, build your answer from a gesture, an opinion and a tone."),
        dict(sign="heart", text="People remember. A good answer raises their opinion of you, a poor one lowers it."),
    ]),
    # The rows follow a fight's rhythm: fists up, the blows, the foe's
    # wind-up to step back from, the opening to strike into.
    ("Fighting", "When words fail, fists will do. Foes close in and strike; cowards run.", [
        dict(keys=[7], text="Switch between talking and fighting. An attack key also raises your fists."),
        dict(keys=[4, 5, 6], text="Punch, kick and special. The second row of keys works just as well."),
        dict(sign="tell", text="A \"!\" over a foe means a blow is winding up: step back out of its reach."),
        dict(keys=[4, 4, 5], alt=False, text="Then strike while the foe stands open after the swing. Combinations hit hardest."),
    ]),
    ("Journal, map and belongings", "Keep track of what you owe, what you carry and where to go.", [
        dict(keys=[10], text="Open the journal: your objectives and what you have learned so far."),
        dict(keys=[11], text="Open your belongings. Equip what you find to improve your stats."),
        dict(keys=[12], text="Pause to save, load or change the options."),
        dict(caps=["Options"], text="Every key can be changed under Options. These pages show the keys you chose."),
    ]),
]

FOOTER = "Page {page} of {pages}   \u00b7   {prev} and {next} turn the page   \u00b7   {back} goes back"


def _keycap(w, h):
    """A blank key cap: a dark outline, a light edge and the face above it."""
    def paint(img, d, k):
        d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius=8 * k, fill=art.rgba(art.INK))
        d.rounded_rectangle((2 * k, 2 * k, w * k - 3 * k, h * k - 3 * k), radius=7 * k, fill=art.rgba(art.CREAM))
        d.rounded_rectangle((2 * k, 2 * k, w * k - 3 * k, h * k - 3 * k - (h - CAP_FACE) * k), radius=7 * k,
                            fill=art.rgba(art.PARCHMENT))
    return art.supersample(w, h, 4, paint)


def cap_parts():
    """The three pictures of a cap: left end, middle column, right end."""
    cap = _keycap(2 * CAP_END + CAP_MID, CAP_H)
    return (cap.crop((0, 0, CAP_END, CAP_H)),
            cap.crop((CAP_END, 0, CAP_END + CAP_MID, CAP_H)),
            cap.crop((CAP_END + CAP_MID, 0, 2 * CAP_END + CAP_MID, CAP_H)))


CAP_NAMES = ("help_key_l", "help_key_m", "help_key_r")


def layout_element():
    """The "help" element of the main-menu layout: the slide show, where its
    words go, and each page's words and keys."""
    def style(tag, xy, font, color, extra=()):
        return El(tag, [("x", xy[0]), ("y", xy[1]), ("font", font),
                        ("r", color[0]), ("g", color[1]), ("b", color[2])] + list(extra))

    helps = El("help", [("x", 0), ("y", 0), ("keyboard", "true")])
    helps.add(style("title", TITLE_XY, 6, art.PARCHMENT))
    helps.add(style("lead", LEAD_XY, 5, art.CREAM))
    helps.add(style("rows", (ROW_X_KEYS, ROW_Y + 40), 0, art.PARCHMENT,
                    [("step", ROW_STEP), ("text_x", ROW_X_TEXT), ("width", ROW_TEXT_W), ("line", LINE_H)]))
    cap = [(attr, name) for attr, name in zip(("img_l", "img_m", "img_r"), CAP_NAMES)]
    cap += [(attr, "res/gfx/help/%s.png" % name) for attr, name in zip(("path_l", "path_m", "path_r"), CAP_NAMES)]
    cap += [("font", 2), ("r", art.INK[0]), ("g", art.INK[1]), ("b", art.INK[2]), ("h", CAP_H), ("face", CAP_FACE),
            ("pad", CAP_PAD), ("min", CAP_MIN), ("gap", CAP_GAP), ("line_gap", CAP_LINE_GAP)]
    helps.add(El("cap", cap))
    helps.add(style("footer", FOOTER_XY, 2, art.CREAM, [("text", FOOTER)]))
    return helps


def add_slides(helps):
    for i, (heading, lead, rows) in enumerate(PAGES):
        # The slides name their files: the pictures are loaded when help is
        # first shown, not with the rest at start-up.
        slide = El("slide", [("img", "help_%d" % (i + 1)), ("path", "res/gfx/help/help_%d.png" % (i + 1))])
        slide.add(El("title", [("text", heading)]))
        slide.add(El("lead", [("text", lead)]))
        for row in rows:
            attrs = []
            if "keys" in row:
                attrs.append(("keys", " ".join(str(k) for k in row["keys"])))
                if not row.get("alt", True):
                    attrs.append(("alt", "false"))
            if "sdl" in row:
                attrs.append(("sdl", " ".join(str(k) for k in row["sdl"])))
            attrs.append(("text", row["text"]))
            el = El("row", attrs)
            for word in row.get("caps", []):
                el.add(El("cap", [("text", word)]))
            slide.add(el)
        helps.add(slide)


def _sign(name):
    """Small pictures that stand in for keys in some rows."""
    if name == "exit":
        return ui_kit.exit_strip("right", 65).crop((130, 0, 195, 44))
    if name == "talk":
        return ui_kit.talk_bubble().resize((66, 60), Image.LANCZOS)
    if name == "heart":
        return _meter()
    if name == "tell":
        # The warning a foe shows over their head, a little larger.
        return ui_kit.tell_flash(56)
    raise ValueError(name)


def _meter():
    """An opinion gauge: a bar with a marker moving up."""
    w, h = 220, 46

    def paint(img, d, k):
        d.rounded_rectangle((0, 14 * k, w * k, 32 * k), radius=9 * k, fill=art.rgba(art.INK), outline=art.rgba(art.COPPER), width=2 * k)
        d.rounded_rectangle((4 * k, 18 * k, 150 * k, 28 * k), radius=5 * k, fill=art.rgba(art.AMBER))
        art.diamond(d, 150 * k, 23 * k, 12 * k, art.rgba(art.GLOW))
        d.polygon([(186 * k, 30 * k), (200 * k, 14 * k), (214 * k, 30 * k)], fill=art.rgba(art.GLOW))
    return art.supersample(w, h, 4, paint)


def page(index):
    """The picture of a page: the panel, its rules and the signs of the rows
    that have one; the words and keys are the game's to draw."""
    rows = PAGES[index][2]
    img = scene.backdrop("dusk", blur=4, shade=140)
    img = art.compose_panel(img, layout.HELP_PANEL)
    x0, y0, x1, _ = layout.HELP_PANEL
    d = ImageDraw.Draw(img)
    d.line((ROW_X_KEYS, y0 + 130, x1 - 64, y0 + 130), fill=art.COPPER, width=2)
    base = img.convert("RGBA")
    for r, row in enumerate(rows):
        cy = ROW_Y + r * ROW_STEP + 40
        if "sign" in row:
            sign = _sign(row["sign"])
            base.alpha_composite(sign, (ROW_X_KEYS, cy - sign.size[1] // 2))
        if r < len(rows) - 1:
            ImageDraw.Draw(base).line((ROW_X_KEYS, cy + ROW_STEP // 2, x1 - 64, cy + ROW_STEP // 2), fill=art.rgba(art.COPPER, 70), width=1)
    return base.convert("RGB")
