"""Pictures of the story: the dialog box, the reply panel and the frames of
the story's animations, with the geometry the dialog layout is written from.

The dialog box is a parchment sheet with a copper rim and a copper name tab
at its top left: story text is dark ink on it, and the opinion notice's
green, red and black read well on parchment. The reply panel is the pack's
night panel, with a small diamond in front of every reply row.
"""

from PIL import Image, ImageDraw

import art

SS = 4

# The dialog box: its picture and where the text, name and notice sit on it.
BOX_W, BOX_H = 860, 196
BOX_POS = (392, 508)          # along the bottom, right of the portrait
BOX_ALT = (28, 16)            # along the top, left of the portrait
TAB = (24, 0, 284, 44)        # the name tab, relative to the box
BODY_TOP = 22                 # the sheet starts under the tab's top half
TEXT_OFFSET = (36, 60)
LINE_WIDTH = 72               # characters per line of body text (font 0)
LINE_HEIGHT = 26
NOTICE_OFFSET = (560, 32)     # the opinion notice, top right of the sheet

# The portrait (200x240) beside the box, bottom-aligned with it.
PORTRAIT_W, PORTRAIT_H = 200, 240
PORTRAIT_POS = (176, BOX_POS[1] + BOX_H - PORTRAIT_H)
PORTRAIT_ALT = (BOX_ALT[0] + BOX_W + 16, BOX_ALT[1])

# The reply panel, above the right half of the dialog box.
REPLY_W, REPLY_H = 560, 176
REPLY_POS = (BOX_POS[0] + BOX_W - REPLY_W, BOX_POS[1] - REPLY_H - 12)
REPLY_ROWS = 4
REPLY_ROW_H = 36
REPLY_FIRST = (44, 22)        # the first reply's top left, relative to the panel
REPLY_TEXT_W = REPLY_W - REPLY_FIRST[0] - 24
# The bullet before each reply shown (and none before an empty row): its
# top left from the reply's, so its centre sits 18 px left of the text, on
# the line's middle.
REPLY_BULLET = 10
REPLY_BULLET_AT = (-18 - REPLY_BULLET // 2, 12 - REPLY_BULLET // 2)

# The coins the keeper drops into his toll box: a framed inset where the
# reply panel would be, above the right of the dialog box.
COIN_FRAMES = 4
COIN_W, COIN_H = 220, 176
COIN_POS = (BOX_POS[0] + BOX_W - COIN_W - 8, BOX_POS[1] - COIN_H - 12)

GFX = "res/gfx/story/"


def image_names():
    """(name, path) of every picture here, for the common image list."""
    names = [("dialog_box", GFX + "dialog_box.png"), ("dialog_box_narration", GFX + "dialog_box_narration.png"),
             ("reply_bg", GFX + "reply_bg.png"),
             ("reply_bullet", GFX + "reply_bullet.png")]
    names += [("toll_coins_%d" % i, GFX + "toll_coins_%d.png" % i) for i in range(COIN_FRAMES)]
    return names


def dialog_box(name_plate=True):
    """The box a line is read in; narration, which nobody speaks, has it
    without the plate the speaker's name is written on."""
    w, h = BOX_W, BOX_H

    def paint(img, d, k):
        shade = art.rgba(art.INK, 150)
        d.rounded_rectangle((3 * k, (BODY_TOP + 5) * k, (w - 1) * k, (h - 1) * k), radius=12 * k, fill=shade)
        sheet = (0, BODY_TOP * k, (w - 4) * k, (h - 5) * k)
        d.rounded_rectangle(sheet, radius=12 * k, fill=art.rgba(art.PARCHMENT), outline=art.rgba(art.COPPER), width=3 * k)
        inset = 8 * k
        d.rounded_rectangle((sheet[0] + inset, sheet[1] + inset, sheet[2] - inset, sheet[3] - inset),
                            radius=7 * k, outline=art.rgba(art.CREAM), width=k)
        if name_plate:
            x0, y0, x1, y1 = [v * k for v in TAB]
            d.rounded_rectangle((x0, y0, x1, y1), radius=9 * k, fill=art.rgba(art.EMBER), outline=art.rgba(art.COPPER),
                                width=2 * k)
            for cx in (x0 + 14 * k, x1 - 14 * k):
                art.diamond(d, cx, (y0 + y1) // 2, 4 * k, art.rgba(art.GLOW))
        for cx, cy in ((0, BODY_TOP * k), ((w - 4) * k, BODY_TOP * k), (0, (h - 5) * k), ((w - 4) * k, (h - 5) * k)):
            art.diamond(d, cx + (6 * k if cx == 0 else -6 * k), cy + (6 * k if cy == BODY_TOP * k else -6 * k), 5 * k, art.rgba(art.COPPER))

    return art.supersample(w, h, SS, paint)


def reply_panel():
    w, h = REPLY_W, REPLY_H
    return art.panel_overlay((w, h), (6, 6, w - 7, h - 7), fill_alpha=236)


def reply_bullet():
    layer = Image.new("RGBA", (REPLY_BULLET, REPLY_BULLET), (0, 0, 0, 0))
    c = REPLY_BULLET // 2
    art.diamond(ImageDraw.Draw(layer), c, c, 4, art.rgba(art.COPPER))
    return layer


def toll_coins(frame):
    """The keeper's iron-bound toll box in a small night panel, with two
    coppers falling into it: they drop a little further each frame and
    vanish into the slot."""
    w, h = COIN_W, COIN_H
    layer = art.panel_overlay((w, h), (6, 6, w - 7, h - 7), fill_alpha=236)

    def paint(img, d, k):
        ox = (w - 120) // 2
        box = ((ox) * k, 96 * k, (ox + 120) * k, 158 * k)
        d.ellipse(((ox - 10) * k, 150 * k, (ox + 130) * k, 164 * k), fill=art.rgba(art.INK, 160))
        d.rounded_rectangle(box, radius=6 * k, fill=art.rgba(art.EMBER), outline=art.rgba(art.INK), width=2 * k)
        for y in (108, 140):
            d.rectangle((ox * k, y * k, (ox + 120) * k, (y + 5) * k), fill=art.rgba(art.INK))
        d.rectangle(((ox + 40) * k, 94 * k, (ox + 80) * k, 100 * k), fill=art.rgba(art.INK))
        d.ellipse(((ox + 54) * k, 118 * k, (ox + 66) * k, 130 * k), fill=art.rgba(art.COPPER))
        for i, x in enumerate((ox + 50, ox + 70)):
            y = 22 + frame * 22 + i * 10
            if y > 84:
                continue
            d.ellipse(((x - 9) * k, y * k, (x + 9) * k, (y + 14) * k), fill=art.rgba(art.COPPER), outline=art.rgba(art.INK), width=k)
            d.ellipse(((x - 4) * k, (y + 4) * k, (x + 2) * k, (y + 8) * k), fill=art.rgba(art.GLOW))

    layer.alpha_composite(art.supersample(w, h, SS, paint))
    return layer


def write_pictures(out):
    art.save_png(dialog_box(), out + "/" + GFX + "dialog_box.png")
    art.save_png(dialog_box(name_plate=False), out + "/" + GFX + "dialog_box_narration.png")
    art.save_png(reply_panel(), out + "/" + GFX + "reply_bg.png")
    art.save_png(reply_bullet(), out + "/" + GFX + "reply_bullet.png")
    for i in range(COIN_FRAMES):
        art.save_png(toll_coins(i), out + "/" + GFX + "toll_coins_%d.png" % i)
