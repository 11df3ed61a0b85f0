"""Full-screen pictures: the menu backgrounds and the loading screen."""

from PIL import Image, ImageDraw

import art
import layout
import scene


TAGLINE = "A market town on the river toll"


def tagline_centre(x, width):
    """Where the game writes the tagline: centred under the copper rule."""
    return x + width // 2, layout.TITLE_RULE_Y + 28


def title_block(img, x, baseline, width):
    """The game's name with a copper rule; the game writes the tagline under it."""
    art.draw_text(img, (x - 4, baseline), "Tollbrook", art.font("EBGaramond12-Bold.otf", 92), art.PARCHMENT,
                  anchor="ls", shadow_offset=(0, 4), shadow_blur=6)
    rule_y = layout.TITLE_RULE_Y
    cx = x + width // 2
    ruled_diamond(img, cx, rule_y, width // 2)


def main_bg():
    img = scene.darken_left(scene.paint("dusk"), width=720, alpha=200)
    title_block(img, layout.TITLE_X, 124, layout.WIDE[0])
    return img


def ruled_diamond(img, cx, y, half):
    d = ImageDraw.Draw(img)
    d.line((cx - half, y, cx - 14, y), fill=art.COPPER, width=2)
    d.line((cx + 14, y, cx + half, y), fill=art.COPPER, width=2)
    art.diamond(d, cx, y, 6, art.AMBER)


def diff_bg():
    img = scene.backdrop("dusk", blur=4, shade=120)
    img = art.compose_panel(img, layout.DIFF_PANEL)
    ruled_diamond(img, layout.DIFF_TITLE[0], layout.DIFF_TITLE[1] + 34, 150)
    return img


def load_bg():
    img = scene.backdrop("dusk", blur=4, shade=130)
    img = art.compose_panel(img, layout.LOAD_PANEL)
    heading(img, layout.LOAD_TITLE[0], layout.LOAD_TITLE[1], 30, 180)
    return img


def skin_bg():
    img = scene.backdrop("dusk", blur=4, shade=130)
    img = art.compose_panel(img, layout.SKIN_PANEL)
    ruled_diamond(img, layout.SKIN_TITLE[0], layout.SKIN_TITLE[1] + 34, 150)
    return img


def cred_bg():
    img = scene.darken_left(scene.paint("night", seed=11), width=900, alpha=150)
    img = art.compose_panel(img, layout.CRED_PANEL)
    img = art.compose_panel(img, layout.CRED_RIBBON, ornaments=False)
    return art.compose_panel(img, layout.CRED_CLOSING, ornaments=False)


def heading(img, cx, cy, rule_below, half=120):
    """The rule under a heading centred on (cx, cy); the game writes the words."""
    ruled_diamond(img, cx, cy + rule_below, half)


# The headings and labels the game writes over these pictures:
# (text, x, y, font, colour, align), the layout's coordinates; align 1
# centres the line on (x, y), 0 starts it there at its top.
LOAD_WORDS = [("Saved games", layout.LOAD_TITLE[0], layout.LOAD_TITLE[1], 6, art.PARCHMENT, 1)]
MODS_WORDS = [("Content packs", layout.MODS_TITLE[0], layout.MODS_TITLE[1], 6, art.PARCHMENT, 1),
              ("The pack you choose is used by the next new game", layout.MODS_HINT[0], layout.MODS_HINT[1], 5,
               art.CREAM, 1)]
OPT_WORDS = [(text, cx, cy, 6, art.PARCHMENT, 1) for text, cx, cy in layout.OPT_HEADINGS] + [
    ("ACTION", layout.KEY_DESC_X, art.top_for_middle(2, layout.KEY_LABEL_Y), 2, art.CREAM, 0),
    ("KEY", layout.KEY_PRIMARY_X + layout.KEY_BUTTON[0] // 2, layout.KEY_LABEL_Y, 2, art.CREAM, 1),
    ("ALTERNATIVE", layout.KEY_ALT_X + layout.KEY_BUTTON[0] // 2, layout.KEY_LABEL_Y, 2, art.CREAM, 1),
    ("PAD", layout.KEY_PAD_X + layout.KEY_BUTTON[0] // 2, layout.KEY_LABEL_Y, 2, art.CREAM, 1),
]


def opt_bg():
    """Two panels: sound and window on the left, the key table on the right,
    with the rules under their headings (the words are OPT_WORDS)."""
    img = scene.backdrop("dusk", blur=4, shade=130)
    img = art.compose_panel(img, layout.OPT_LEFT_PANEL)
    img = art.compose_panel(img, layout.OPT_KEYS_PANEL)
    for _, cx, cy in layout.OPT_HEADINGS:
        heading(img, cx, cy, layout.OPT_RULE_BELOW)
    return img


def mods_bg():
    img = scene.backdrop("dusk", blur=4, shade=130)
    img = art.compose_panel(img, layout.MODS_PANEL)
    heading(img, layout.MODS_TITLE[0], layout.MODS_TITLE[1], 30, 180)
    return img


def loading_bg():
    """Night over the town; the animation runs centred near the bottom edge."""
    img = scene.backdrop("night", seed=11, blur=2, shade=90)
    title = art.font("EBGaramond12-Bold.otf", 72)
    art.draw_text(img, (640, 300), "Tollbrook", title, art.PARCHMENT, anchor="mm", shadow_offset=(0, 4), shadow_blur=6)
    ruled_diamond(img, 640, 352, 140)
    # The game writes "Loading" centred at (640, 596), in the player's language.
    return img


LOAD_FRAME = (200, 40)


def loading_frames():
    """Four frames: the light walks along a row of four diamonds."""
    w, h = LOAD_FRAME
    frames = []
    for f in range(4):
        def paint(img, d, k, f=f):
            cy = h * k / 2
            d.line((12 * k, cy, (w - 12) * k, cy), fill=art.rgba(art.COPPER, 160), width=2 * k)
            for i in range(4):
                cx = (40 + i * 40) * k
                lit = i == f
                near = abs(i - f) == 1
                art.diamond(d, cx, cy, 12 * k, art.rgba(art.INK))
                color = art.GLOW if lit else (art.AMBER if near else art.EMBER)
                art.diamond(d, cx, cy, (9 if lit else 6) * k, art.rgba(color))
        frames.append(art.supersample(w, h, 4, paint))
    return frames
