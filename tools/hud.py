"""The heads-up display, the pause menu and the game-over screen: their
geometry, their layout file and their pictures, from one set of numbers so
the painted panels and the buttons laid on them stay aligned.

The tray sits along the bottom edge, where the levels keep their walkways
and never their marker band: health and the threat indicator on the left,
the map, journal, inventory and pause buttons on the right.
"""

import os

from PIL import Image, ImageDraw, ImageFilter

import art
import layout
import ui_kit

SS = 4

# Tray: square buttons along the bottom right, left to right.
TRAY_BUTTON = (56, 56)
TRAY_Y = 720 - 16 - TRAY_BUTTON[1]
TRAY_STEP = 64
TRAY = [
    # (element, image, tooltip)
    ("map", "hud_map", "Map"),
    ("obj", "hud_journal", "Journal"),
    ("inv", "hud_inventory", "Inventory"),
    ("opt", "hud_pause", "Pause menu"),
]
TRAY_X = 1280 - 16 - (len(TRAY) - 1) * TRAY_STEP - TRAY_BUTTON[0]
TRAY_TOOLTIP_Y = TRAY_Y - 22

# Health plate and threat indicator, bottom left.
HEALTH_PLATE = (144, 56)
HEALTH_POS = (16, TRAY_Y)
HEALTH_TEXT = (HEALTH_POS[0] + 62, TRAY_Y + 17)
MODE_SIZE = (56, 56)
MODE_POS = (HEALTH_POS[0] + HEALTH_PLATE[0] + 8, TRAY_Y)

# The opponent's health in a fight: a bar at the top centre, where no level
# keeps anything the player must see, with the opponent's name above it.
FOE_BAR = (400, 14)
FOE_POS = (640 - FOE_BAR[0] // 2, 40)
FOE_NAME_Y = FOE_POS[1] - 16
FOE_RIM = 4

# New-item and new-objective markers: a badge on the corner of their button.
MARKER = (22, 22)

# Pause menu: a panel in the middle with six wide buttons.
PAUSE_PANEL = (392, 56, 888, 600)
PAUSE_BUTTONS = ["Save", "Load", "Options", "Help", "Quit to the main menu", "Resume"]
PAUSE_TIPS = [
    "Keep this game under a name of your own",
    "Go back to a saved game",
    "Sound, screen and keys",
    "How to walk, talk and fight",
    "Leave this game without saving",
    "Back to the town",
]
PAUSE_X = 640 - layout.WIDE[0] // 2
PAUSE_Y = 152
PAUSE_STEP = 62
PAUSE_TOOLTIP = (640, 530)
PAUSE_FAILED = (640, 560)
PAUSE_PLAYED = (640, 566)               # the time played, under the tooltips

# The save-name box: the caption, the field with its ready name, and below
# it the letters on screen, for a player without a keyboard.
SAVE_PANEL = (256, 64, 1024, 664)
SAVE_CAPTION = (640, 108)
SAVE_RULE_Y = 140
SAVE_FIELD = (318, 172)
SAVE_FIELD_BOX = (306, 160, 974, 212)
SAVE_HINT = (640, 628)
PAUSE_TITLE = (640, 100)
SAVE_LENGTH = 24
# Thirteen columns of letters; the last row holds Space, Delete and Done,
# three cells wide each.
KEY = (48, 44)
KEY_STEP = (52, 52)
KEY_ROWS = ["ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm", "nopqrstuvwxyz",
            "ÄÖÜäöüß012345", "6789"]
KEY_COLUMNS = 13
KEY_AT = (640 - (KEY_COLUMNS * KEY_STEP[0] - (KEY_STEP[0] - KEY[0])) // 2, 240)

# The question that asks before something is lost: replace a save, leave
# unsaved play.
QUESTION_PANEL = (256, 232, 1024, 488)
QUESTION_TEXT = (640, 290)
QUESTION_BUTTONS = ["Yes", "No"]
QUESTION_Y = 340
QUESTION_STEP = 62

# Game over: the level darkened, a panel with the heading, a quote, two buttons.
OVER_PANEL = (200, 136, 1080, 584)
OVER_TITLE = (640, 206)
OVER_QUOTE = (640, 300)
OVER_BUTTONS = ["Load a game", "Quit to the main menu"]
OVER_X = 640 - layout.WIDE[0] // 2
OVER_Y = 400
OVER_STEP = 62

QUOTES = [
    "Every bridge is crossed twice: once going, once coming back.",
    "The river keeps no grudges. The town keeps all of them.",
    "A toll unpaid is a toll doubled.",
    "Lamps go out; lamplighters come round again.",
    "Fists settle nothing the morning does not unsettle.",
    "Even the market sleeps. Get up before it wakes.",
]

IMAGES = ["hud_%s_%s" % (name, s) for name in ("map", "journal", "inventory", "pause") for s in ("b", "s", "h")] + [
    "hud_health", "mode_rpg", "mode_fight", "notify_inv", "notify_obj", "pause_bg", "save_bg", "over_bg",
    "hud_foe_back", "hud_foe_fill", "letter_b", "letter_h", "letter_wide_b", "letter_wide_h", "question_bg",
]
# The fade after arriving in a level: black shades of falling opacity, as
# many as the game's LevelFade::kSteps, stretched over the screen.
FADE_STEPS = 6
IMAGES += ["fade_%d" % step for step in range(1, FADE_STEPS + 1)]


def image_path(name):
    return "res/gfx/hud/%s.png" % name


# ---------------------------------------------------------------- layout

def layout_xml(El, rgb, button, caption, tooltip, text, add_words):
    """The "hud" layout, built with gen_xml's element helpers."""
    tray = El("tray")
    for i, (tag, images, tip) in enumerate(TRAY):
        x = TRAY_X + i * TRAY_STEP
        el = button(tag, x, TRAY_Y, images, TRAY_BUTTON)
        el.add(tooltip((x + TRAY_BUTTON[0] // 2, TRAY_TOOLTIP_Y), tip))
        tray.add(el)
    tray.add(El("mode", [("rpg", "mode_rpg"), ("fight", "mode_fight"), ("x", MODE_POS[0]), ("y", MODE_POS[1])]))
    health = tray.add(El("health", [("x", HEALTH_TEXT[0]), ("y", HEALTH_TEXT[1]), ("font", 0)] + rgb("", art.PARCHMENT)))
    health.add(El("bg", [("img", "hud_health"), ("x", HEALTH_POS[0]), ("y", HEALTH_POS[1])]))
    tray.add(El("foe", [("x", FOE_POS[0]), ("y", FOE_POS[1]), ("w", FOE_BAR[0]), ("h", FOE_BAR[1]),
                        ("back", "hud_foe_back"), ("fill", "hud_foe_fill"), ("text_y", FOE_NAME_Y), ("font", 2)]
             + rgb("", art.PARCHMENT)))

    pause = El("pause")
    menu = pause.add(El("menu", [("keyboard", "true")]))
    for i, (label, tip) in enumerate(zip(PAUSE_BUTTONS, PAUSE_TIPS)):
        menu.add(button("button", PAUSE_X, PAUSE_Y + i * PAUSE_STEP, "button", layout.WIDE, label, tip, PAUSE_TOOLTIP))
    pause.add(button("back", layout.BACK_POS[0], layout.BACK_POS[1], "back", layout.BACK, "Back"))
    save = pause.add(El("save", [("x", SAVE_FIELD[0]), ("y", SAVE_FIELD[1]), ("text", ""), ("size", SAVE_LENGTH),
                                 ("font", 1)] + rgb("", art.PARCHMENT)))
    save.add(text("caption", SAVE_CAPTION, "Save the game as", 6, art.PARCHMENT, 1))
    save.add(add_words(El("bg", [("img", "save_bg"), ("x", 0), ("y", 0)]), SAVE_WORDS))
    letters = save.add(El("letters", [("x", KEY_AT[0]), ("y", KEY_AT[1]), ("step_x", KEY_STEP[0]),
                                      ("step_y", KEY_STEP[1]), ("w", KEY[0]), ("h", KEY[1]), ("font", 1)]
                          + rgb("", art.PARCHMENT) + [("r_s", art.AMBER[0]), ("g_s", art.AMBER[1]), ("b_s", art.AMBER[2])]
                          + [("key", "letter_b"), ("key_lit", "letter_h"), ("wide", "letter_wide_b"),
                             ("wide_lit", "letter_wide_h"), ("space", "Space"), ("delete", "Delete"),
                             ("done", "Done")]))
    for row in KEY_ROWS:
        letters.add(El("row", text=row))
    question = pause.add(El("question"))
    question.add(El("bg", [("img", "question_bg"), ("x", 0), ("y", 0)]))
    question.add(text("text", QUESTION_TEXT, "", 1, art.PARCHMENT, 1))
    answers = question.add(El("menu", [("keyboard", "true")]))
    for i, label in enumerate(QUESTION_BUTTONS):
        answers.add(button("button", PAUSE_X, QUESTION_Y + i * QUESTION_STEP, "button", layout.WIDE, label))
    pause.add(add_words(El("bg", [("img", "pause_bg"), ("x", 0), ("y", 0)]), PAUSE_WORDS))
    pause.add(text("failed", PAUSE_FAILED, "Could not save", 0, art.AMBER, 1))
    pause.add(text("played", PAUSE_PLAYED, "Played {time}", 2, art.CREAM, 1))

    over = El("game_over")
    over.add(add_words(El("bg", [("img", "over_bg"), ("x", 0), ("y", 0)]), OVER_WORDS))
    title = over.add(El("title", [("x", OVER_QUOTE[0]), ("y", OVER_QUOTE[1]), ("font", 5)] + rgb("", art.CREAM)
                        + [("align", 1)]))
    for quote in QUOTES:
        title.add(El("quote", [("text", quote)]))
    over_menu = over.add(El("menu", [("keyboard", "true")]))
    for i, label in enumerate(OVER_BUTTONS):
        over_menu.add(button("button", OVER_X, OVER_Y + i * OVER_STEP, "button", layout.WIDE, label))

    notify = El("notify")
    for tag, index in (("inv", 2), ("obj", 1)):
        x = TRAY_X + index * TRAY_STEP + TRAY_BUTTON[0] - MARKER[0] + 6
        notify.add(El(tag, [("img", "notify_" + tag), ("x", x), ("y", TRAY_Y - 6)]))

    return El("hud", children=[
        tray, pause, over,
        button("back", layout.BACK_POS[0], layout.BACK_POS[1], "back", layout.BACK, "Back"),
        notify,
    ])


# ---------------------------------------------------------------- pictures

def _icon(kind, color):
    """A 56x56 transparent layer with the tray icon, drawn in `color`."""
    w, h = TRAY_BUTTON
    c = art.rgba(color)
    ink = art.rgba(art.INK)

    def paint(img, d, k):
        def p(x, y):
            return (x * k, y * k)
        if kind == "map":
            # a folded map of three panels with a dotted road
            pts = [p(13, 17), p(23, 14), p(33, 17), p(43, 14), p(43, 40), p(33, 43), p(23, 40), p(13, 43)]
            d.polygon(pts, fill=ink, outline=c)
            d.line([p(13, 17), p(13, 43)], fill=c, width=2 * k)
            for x in (23, 33):
                d.line([p(x, 15), p(x, 41)], fill=c, width=k)
            for i, (x, y) in enumerate([(16, 36), (20, 31), (25, 29), (30, 25), (36, 23), (40, 20)]):
                d.ellipse((p(x - 1.2, y - 1.2), p(x + 1.2, y + 1.2)), fill=c)
        elif kind == "journal":
            # a closed book with a ribbon
            d.rounded_rectangle((p(16, 12), p(40, 44)), radius=3 * k, fill=ink, outline=c, width=2 * k)
            d.line([p(20, 12), p(20, 44)], fill=c, width=2 * k)
            for y in (20, 25, 30):
                d.line([p(24, y), p(36, y)], fill=c, width=k)
            d.polygon([p(32, 44), p(36, 44), p(36, 50), p(34, 48), p(32, 50)], fill=c)
        elif kind == "inventory":
            # a satchel with its flap and strap
            d.arc((p(18, 8), p(38, 30)), 180, 360, fill=c, width=2 * k)
            d.rounded_rectangle((p(13, 19), p(43, 44)), radius=5 * k, fill=ink, outline=c, width=2 * k)
            d.polygon([p(13, 21), p(43, 21), p(40, 31), p(16, 31)], fill=c)
            d.rectangle((p(26, 29), p(30, 35)), fill=ink, outline=c, width=k)
        elif kind == "pause":
            # two bars
            for x in (19, 31):
                d.rounded_rectangle((p(x, 15), p(x + 7, 41)), radius=2 * k, fill=c)
        elif kind == "heart":
            d.ellipse((p(8, 14), p(28, 34)), fill=c)
            d.ellipse((p(24, 14), p(44, 34)), fill=c)
            d.polygon([p(9, 28), p(43, 28), p(26, 46)], fill=c)
            d.ellipse((p(13, 18), p(19, 24)), fill=art.rgba(art.GLOW, 200))
        elif kind == "talk":
            d.rounded_rectangle((p(10, 13), p(46, 37)), radius=9 * k, fill=c)
            d.polygon([p(16, 34), p(14, 46), p(26, 36)], fill=c)
            for i in range(3):
                cx = 19 + i * 9
                d.ellipse((p(cx - 2.4, 22.6), p(cx + 2.4, 27.4)), fill=ink)
        elif kind == "fight":
            # a raised fist
            d.rounded_rectangle((p(15, 18), p(41, 38)), radius=5 * k, fill=c)
            for x in (15, 21.5, 28, 34.5):
                d.rounded_rectangle((p(x, 12), p(x + 6.5, 24)), radius=3 * k, fill=c, outline=ink, width=k)
            d.rounded_rectangle((p(19, 36), p(37, 48)), radius=2 * k, fill=c)
            d.line([p(19, 30), p(30, 30)], fill=ink, width=k)
    return art.supersample(w, h, SS, paint)


def tray_button(kind, state):
    plate = ui_kit.button(TRAY_BUTTON[0], TRAY_BUTTON[1], state)
    plate.alpha_composite(_icon(kind, art.PARCHMENT if state == "normal" else art.AMBER))
    return plate


def health_plate():
    w, h = HEALTH_PLATE
    plate = ui_kit.button(w, h, "normal")
    heart = _icon("heart", art.EMBER)
    # the heart sits in the left of the plate, with a copper edge
    rim = _icon("heart", art.COPPER).filter(ImageFilter.MaxFilter(3))
    plate.alpha_composite(rim, (2, 0))
    plate.alpha_composite(heart, (2, 0))
    return plate


def foe_back():
    """The opponent bar's empty plate: ink with a copper rim, a rim wider
    than the bar on every side."""
    w, h = FOE_BAR[0] + 2 * FOE_RIM, FOE_BAR[1] + 2 * FOE_RIM

    def paint(img, d, k):
        d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius=4 * k, fill=art.rgba(art.INK, 220),
                            outline=art.rgba(art.COPPER), width=2 * k)
    return art.supersample(w, h, SS, paint)


def foe_fill():
    """The opponent's health: ember below, amber along the top, drawn cut
    to the share of health left."""
    w, h = FOE_BAR
    return art.vertical_gradient(w, h, [(0.0, art.AMBER), (0.45, art.COPPER), (1.0, art.EMBER)]).convert("RGBA")


def fade_shade(step):
    """Shade `step` of the fade, 1 the darkest: small, as one colour
    stretches without loss."""
    alpha = round(255 * (FADE_STEPS + 1 - step) / (FADE_STEPS + 1))
    return Image.new("RGBA", (8, 8), art.rgba(art.INK, alpha))


def mode_picture(fight):
    """The threat indicator: a calm speech bubble, or a fist on an ember
    plate with an amber rim while someone hostile is about."""
    w, h = MODE_SIZE
    plate = ui_kit.button(w, h, "pressed" if fight else "normal")
    if fight:
        wash = Image.new("RGBA", (w, h), art.rgba(art.EMBER, 150))
        plate.alpha_composite(Image.composite(wash, Image.new("RGBA", (w, h), (0, 0, 0, 0)),
                                              plate.getchannel("A")))
        plate.alpha_composite(_icon("fight", art.GLOW))
    else:
        plate.alpha_composite(_icon("talk", art.PARCHMENT))
    return plate


def marker(kind):
    """A round amber badge with a mark: "!" for an objective, "+" for an item."""
    w, h = MARKER

    def paint(img, d, k):
        d.ellipse((0, 0, w * k - 1, h * k - 1), fill=art.rgba(art.INK))
        d.ellipse((1.5 * k, 1.5 * k, (w - 1.5) * k, (h - 1.5) * k), fill=art.rgba(art.AMBER))
        c = art.rgba(art.INK)
        cx = w * k / 2
        if kind == "obj":
            d.rounded_rectangle((cx - 1.6 * k, 4.5 * k, cx + 1.6 * k, 13 * k), radius=k, fill=c)
            d.ellipse((cx - 1.8 * k, 15 * k, cx + 1.8 * k, 18.6 * k), fill=c)
        else:
            d.rectangle((cx - 1.5 * k, 5 * k, cx + 1.5 * k, 17 * k), fill=c)
            d.rectangle((cx - 6 * k, 9.5 * k, cx + 6 * k, 12.5 * k), fill=c)
    return art.supersample(w, h, SS, paint)


def _screen_with_panel(box, dim_alpha):
    """A full-screen picture: the level behind darkened, then one panel."""
    size = (art.SCREEN_W, art.SCREEN_H)
    base = Image.new("RGBA", size, art.rgba(art.INK, dim_alpha))
    base.alpha_composite(art.soft_shadow(size, box))
    base.alpha_composite(art.panel_overlay(size, box, fill_alpha=236))
    return base


def _heading(img, xy, rule_y=None, half=180):
    """The rule under a heading centred on xy; the game writes the words."""
    if rule_y is not None:
        d = ImageDraw.Draw(img)
        d.line((xy[0] - half, rule_y, xy[0] - 10, rule_y), fill=art.rgba(art.COPPER), width=2)
        d.line((xy[0] + 10, rule_y, xy[0] + half, rule_y), fill=art.rgba(art.COPPER), width=2)
        art.diamond(d, xy[0], rule_y, 5, art.rgba(art.AMBER))


# The words the game writes over these pictures (see gen_xml.add_words).
PAUSE_WORDS = [("Paused", PAUSE_TITLE[0], PAUSE_TITLE[1], 6, art.PARCHMENT, 1)]
SAVE_WORDS = [("Type a name and press Return, or pick letters with the arrows. Esc goes back.", SAVE_HINT[0],
               SAVE_HINT[1], 2, art.CREAM, 1)]
OVER_WORDS = [("Knocked out", OVER_TITLE[0], OVER_TITLE[1], 6, art.PARCHMENT, 1)]


def pause_bg():
    img = _screen_with_panel(PAUSE_PANEL, 110)
    _heading(img, PAUSE_TITLE, rule_y=128, half=160)
    return img


def save_bg():
    img = _screen_with_panel(SAVE_PANEL, 150)
    d = ImageDraw.Draw(img)
    y = SAVE_RULE_Y
    d.line((640 - 200, y, 630, y), fill=art.rgba(art.COPPER), width=2)
    d.line((650, y, 640 + 200, y), fill=art.rgba(art.COPPER), width=2)
    art.diamond(d, 640, y, 5, art.rgba(art.AMBER))
    d.rounded_rectangle(SAVE_FIELD_BOX, radius=6, fill=art.rgba(art.INK, 240), outline=art.rgba(art.COPPER), width=2)
    return img


def question_bg():
    return _screen_with_panel(QUESTION_PANEL, 150)


def key_picture(lit, cells=1):
    """One cell of the letters on screen, or one of the last row's keys
    `cells` wide."""
    w = cells * KEY_STEP[0] - (KEY_STEP[0] - KEY[0])
    return ui_kit.button(w, KEY[1], "hover" if lit else "normal")


def over_bg():
    img = _screen_with_panel(OVER_PANEL, 170)
    _heading(img, OVER_TITLE, rule_y=OVER_TITLE[1] + 36, half=220)
    return img


def write_pictures(out):
    hud = os.path.join(out, "res", "gfx", "hud")

    def save(img, name):
        art.save_png(img, os.path.join(hud, name + ".png"))

    for kind in ("map", "journal", "inventory", "pause"):
        for state, suffix in (("normal", "b"), ("pressed", "s"), ("hover", "h")):
            save(tray_button(kind, state), "hud_%s_%s" % (kind, suffix))
    save(health_plate(), "hud_health")
    save(mode_picture(False), "mode_rpg")
    save(mode_picture(True), "mode_fight")
    save(marker("inv"), "notify_inv")
    save(marker("obj"), "notify_obj")
    save(pause_bg(), "pause_bg")
    save(save_bg(), "save_bg")
    save(over_bg(), "over_bg")
    save(foe_back(), "hud_foe_back")
    save(foe_fill(), "hud_foe_fill")
    save(key_picture(False), "letter_b")
    save(key_picture(True), "letter_h")
    save(key_picture(False, 3), "letter_wide_b")
    save(key_picture(True, 3), "letter_wide_h")
    save(question_bg(), "question_bg")
    for step in range(1, FADE_STEPS + 1):
        save(fade_shade(step), "fade_%d" % step)
