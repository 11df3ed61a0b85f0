"""Paints the layers of the levels: the same dusk town as the menus, seen up close.

Far layers are the menu scene's silhouettes (dark violet-blue shapes, lit
windows, lamp halos); the ground the characters walk on is drawn in detail
and lit by warm pools under the lamps. Each level's sky is fixed to the
screen and starts with a flat band of the level's marker colour (see
res/README.md), so a test can tell the levels apart by their top rows.

All positions come from levels.py. Every painter is seeded, so the pictures
are the same on every run.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

import art
import levels
import scene

SS = 2                       # supersampling of the silhouettes and shapes
MARKER_ROWS = 96             # rows of flat marker colour at the top of each sky
MARKER_CLEAR = 32            # rows no layer may draw into, on any level

STONE = (86, 80, 98)         # lit stone of the bridge and the town
STONE_DARK = (56, 52, 70)
STONE_HI = (122, 112, 124)
MORTAR = (42, 38, 52)
WOOD = (96, 64, 44)
WOOD_DARK = (58, 38, 28)
SLATE_ROOF = (46, 48, 74)
TOWN = scene.MOODS["dusk"]["town"]
LAMP = (255, 190, 110)


def rgba(c, a=255):
    return art.rgba(c, a)


def canvas(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


class Big:
    """A supersampled RGBA drawing surface in level units."""

    def __init__(self, w, h, k=SS):
        self.w, self.h, self.k = w, h, k
        self.img = Image.new("RGBA", (w * k, h * k), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def P(self, pts):
        return [(x * self.k, y * self.k) for x, y in pts]

    def poly(self, pts, fill, outline=None, width=1):
        self.d.polygon(self.P(pts), fill=fill)
        if outline:
            self.d.line(self.P(pts + [pts[0]]), fill=outline, width=width * self.k)

    def rect(self, box, fill):
        x0, y0, x1, y1 = box
        self.d.rectangle((x0 * self.k, y0 * self.k, x1 * self.k - 1, y1 * self.k - 1), fill=fill)

    def rrect(self, box, r, fill, outline=None, width=1):
        x0, y0, x1, y1 = box
        self.d.rounded_rectangle((x0 * self.k, y0 * self.k, x1 * self.k, y1 * self.k), radius=r * self.k, fill=fill,
                                 outline=outline, width=width * self.k)

    def ellipse(self, box, fill, outline=None, width=1):
        x0, y0, x1, y1 = box
        self.d.ellipse((x0 * self.k, y0 * self.k, x1 * self.k, y1 * self.k), fill=fill, outline=outline, width=width * self.k)

    def line(self, pts, fill, width=1):
        self.d.line(self.P(pts), fill=fill, width=max(1, int(width * self.k)))

    def done(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def over(base, layer, at=(0, 0)):
    base.alpha_composite(layer, at)
    return base


def glow(img, cx, cy, r, color=LAMP, strength=150):
    """Warm light added to an RGBA layer, keeping its transparency."""
    rgb = img.convert("RGB")
    mask = art.radial_mask(img.size[0], img.size[1], cx, cy, r, r * 0.85, strength)
    lit = art.add_light(rgb, mask, color)
    lit = lit.convert("RGBA")
    lit.putalpha(img.getchannel("A"))
    return lit


def halo(img, cx, cy, r, alpha=110, color=art.GLOW):
    """A translucent glow painted onto a layer: it brightens whatever is behind."""
    w, h = img.size
    mask = art.radial_mask(w, h, cx, cy, r, r, alpha)
    layer = Image.new("RGBA", (w, h), rgba(color, 0))
    layer.putalpha(mask)
    img.alpha_composite(layer)
    return img


def pool(img, cx, cy, rx, ry, strength=120):
    """A pool of lamplight on the ground (an ellipse of warm light)."""
    w, h = img.size
    mask = art.radial_mask(w, h, cx, cy, rx, ry, strength)
    mask = Image.composite(mask, Image.new("L", (w, h), 0), img.getchannel("A"))
    lit = art.add_light(img.convert("RGB"), mask, LAMP).convert("RGBA")
    lit.putalpha(img.getchannel("A"))
    return lit


# ---------------------------------------------------------------- skies

def sky(marker, seed, horizon=470, glow_x=640, stops=None, stars=140, width=art.SCREEN_W):
    """The evening sky of a level, fixed to the screen, with its marker band."""
    rng = random.Random(seed)
    h = art.SCREEN_H
    top = MARKER_ROWS / h
    stops = stops or [(0.30, (40, 44, 84)), (0.46, (84, 66, 106)), (0.58, (170, 100, 98)), (0.66, (228, 144, 90)),
                      (0.72, (246, 180, 106)), (1.0, (246, 180, 106))]
    img = art.vertical_gradient(width, h, [(0.0, marker), (top, marker)] + stops)
    body = img.crop((0, MARKER_ROWS, width, h))
    glow_mask = art.radial_mask(width, h - MARKER_ROWS, glow_x, horizon - MARKER_ROWS - 30, 560, 300, 170)
    body = art.add_light(body, glow_mask, (255, 176, 96))
    d = ImageDraw.Draw(body)
    for _ in range(stars):
        x = rng.randrange(width)
        y = int((rng.random() ** 1.6) * (horizon * 0.55 - MARKER_ROWS))
        fade = 1.0 - y / max(1.0, horizon * 0.55 - MARKER_ROWS)
        c = art.mix(body.getpixel((x, y)), (255, 244, 220), (110 + 120 * fade * rng.random()) / 255.0)
        if rng.random() < 0.1:
            d.ellipse((x - 1, y - 1, x + 1, y + 1), fill=c)
        else:
            d.point((x, y), fill=c)
    # long thin clouds with warm undersides
    clouds = Image.new("RGBA", body.size, (0, 0, 0, 0))
    cd = ImageDraw.Draw(clouds)
    for _ in range(8):
        cx = rng.randrange(-100, width + 100)
        cy = rng.randrange(60, 260)
        length = rng.randrange(220, 520)
        thick = rng.randrange(7, 16)
        for _ in range(6):
            ox = rng.randrange(-length // 3, length // 3)
            oy = rng.randrange(-thick, thick)
            box = (cx + ox - length // 2, cy + oy - thick, cx + ox + length // 2, cy + oy + thick)
            cd.ellipse(box, fill=rgba((60, 50, 84), 110))
            cd.ellipse((box[0] + 20, box[3] - 6, box[2] - 20, box[3] + 2), fill=rgba((236, 150, 100), 50 if cy > 180 else 25))
    clouds = clouds.filter(ImageFilter.GaussianBlur(7))
    body = body.convert("RGBA")
    body.alpha_composite(clouds)
    img.paste(body.convert("RGB"), (0, MARKER_ROWS))
    return img.convert("RGBA")


# ---------------------------------------------------------------- town silhouettes

def skyline(w, h, base, rng, color=TOWN, lit=0.3, spire_x=None, min_h=50, max_h=130, gap=(0, 10)):
    """Roofs, chimneys and lit windows standing on the line y = base."""
    k = SS
    b = Big(w, h, k)
    c = rgba(color)
    windows = []
    if spire_x is not None:
        b.rect((spire_x - 24, base - 230, spire_x + 24, base), c)
        b.poly([(spire_x - 30, base - 228), (spire_x, base - 350), (spire_x + 30, base - 228)], c)
        b.line([(spire_x, base - 350), (spire_x, base - 374)], c, 3)
        b.line([(spire_x - 8, base - 364), (spire_x + 8, base - 364)], c, 3)
        windows.append(("clock", spire_x, base - 192))
    x = -20
    while x < w + 40:
        hw = rng.randrange(40, 84)
        hh = rng.randrange(min_h, max_h)
        roof = rng.randrange(18, 44)
        if spire_x is not None and abs(x + hw / 2 - spire_x) < 50:
            x += hw
            continue
        b.rect((x, base - hh, x + hw, base), c)
        b.poly([(x - 3, base - hh), (x + hw / 2, base - hh - roof), (x + hw + 3, base - hh)], c)
        if rng.random() < 0.6:
            chx = x + rng.randrange(6, max(7, hw - 14))
            top = base - hh - roof * 0.5
            b.rect((chx, top - 18, chx + 8, top + 4), c)
        windows.append(("house", x, base - hh, hw, hh))
        x += hw + rng.randrange(gap[0], gap[1])
    layer = b.done()
    lights = canvas(w, h)
    ld = ImageDraw.Draw(lights)
    for body in windows:
        if body[0] == "clock":
            _, bx, by = body
            ld.ellipse((bx - 10, by - 10, bx + 10, by + 10), fill=rgba(art.GLOW, 210))
            continue
        _, bx, by, bw, bh = body
        for row in range(int(bh // 26)):
            for col in range(int(bw // 20)):
                if rng.random() < lit:
                    wx, wy = bx + 7 + col * 20, by + 10 + row * 26
                    colr = art.GLOW if rng.random() < 0.6 else art.AMBER
                    ld.rectangle((wx, wy, wx + 6, wy + 9), fill=rgba(colr, 230))
    layer.alpha_composite(lights.filter(ImageFilter.GaussianBlur(4)))
    layer.alpha_composite(lights)
    return layer


def hills(w, h, y0, amp, seed, color):
    rng = random.Random(seed)
    b = Big(w, h, 1)
    phase = rng.random() * 6.28
    pts = [(0, h)]
    for x in range(0, w + 8, 8):
        pts.append((x, y0 + amp * math.sin(x / 210.0 + phase) + amp * 0.45 * math.sin(x / 67.0 + phase * 2)))
    pts.append((w, h))
    b.poly(pts, rgba(color))
    return b.done()


def water(w, h, seed, top=(60, 56, 90), bottom=(14, 18, 34)):
    """Dark river water with faint horizontal glints."""
    rng = random.Random(seed)
    img = art.vertical_gradient(w, h, [(0.0, top), (1.0, bottom)]).convert("RGBA")
    d = ImageDraw.Draw(img)
    for _ in range(w // 8):
        gx = rng.randrange(0, w)
        gy = rng.randrange(2, h)
        length = rng.randrange(8, 44)
        c = img.getpixel((gx, gy))[:3]
        d.line((gx, gy, gx + length, gy), fill=rgba(art.mix(c, (210, 170, 170), 0.22)))
    return img


def reflect(layer, base, depth, seed, strength=0.45):
    """Mirrors what stands above the line y = base into the water below it."""
    rng = random.Random(seed)
    w = layer.size[0]
    above = layer.crop((0, max(0, base - depth), w, base)).transpose(Image.FLIP_TOP_BOTTOM)
    out = canvas(w, above.size[1])
    y = 0
    while y < above.size[1]:
        band = rng.randint(1, 3)
        amp = 1 + y * 0.06
        shift = int(round(rng.uniform(-amp, amp)))
        out.paste(above.crop((0, y, w, min(above.size[1], y + band))), (shift, y))
        y += band
    out = out.filter(ImageFilter.GaussianBlur(1.0))
    alpha = out.getchannel("A").point(lambda v: int(v * strength))
    out.putalpha(alpha)
    return out


# ---------------------------------------------------------------- props

def cobbles(img, x0, x1, y0, y1, seed, base=(68, 62, 78), light=None):
    """Cobbled ground between y0 and y1: rows grow taller towards the viewer."""
    rng = random.Random(seed)
    b = Big(x1 - x0, y1 - y0, SS)
    b.rect((0, 0, x1 - x0, y1 - y0), rgba(MORTAR))
    y = 0.0
    row = 0
    while y < y1 - y0:
        t = y / float(y1 - y0)
        rh = 7 + 11 * t
        sw = rh * 1.9
        x = -rng.random() * sw - (sw / 2 if row % 2 else 0)
        while x < x1 - x0:
            ww = sw * rng.uniform(0.8, 1.2)
            jit = rng.randint(-7, 7)
            c = tuple(max(0, min(255, v + jit)) for v in art.mix(base, STONE_DARK, 0.35 * (1 - t)))
            b.rrect((x + 1, y + 1, x + ww - 1, y + rh - 1), rh * 0.35, rgba(c))
            b.line([(x + 3, y + 2), (x + ww - 3, y + 2)], rgba(art.mix(c, STONE_HI, 0.25)), 1)
            x += ww
        y += rh
        row += 1
    img.alpha_composite(b.done(), (x0, y0))


def lamp(b, x, top, bottom, color, lantern=True, width=6):
    """A lamp standard: post from bottom up to top, with a lantern."""
    c = rgba(color)
    b.rect((x - width / 2, top + 10, x + width / 2, bottom), c)
    b.rect((x - width, bottom - 8, x + width, bottom), c)
    if lantern:
        b.poly([(x - 10, top + 12), (x + 10, top + 12), (x + 7, top - 10), (x - 7, top - 10)], c)
        b.poly([(x - 11, top - 10), (x + 11, top - 10), (x, top - 22)], c)
        b.rect((x - 6, top - 7, x + 6, top + 9), rgba(art.GLOW))


def crate(b, x, base, w, h, depth, color=WOOD):
    """A wooden crate seen a little from above: front face, top face, planks."""
    c = rgba(color)
    top = rgba(art.mix(color, art.PARCHMENT, 0.18))
    dark = rgba(art.mix(color, art.INK, 0.45))
    b.poly([(x, base - h), (x + depth * 0.6, base - h - depth), (x + w + depth * 0.6, base - h - depth), (x + w, base - h)], top)
    b.poly([(x + w, base - h), (x + w + depth * 0.6, base - h - depth), (x + w + depth * 0.6, base - depth), (x + w, base)], dark)
    b.rect((x, base - h, x + w, base), c)
    for i in range(1, 3):
        yy = base - h + h * i / 3
        b.line([(x, yy), (x + w, yy)], dark, 1.5)
    b.line([(x + 3, base - h + 3), (x + w - 3, base - 3)], dark, 2)
    b.line([(x, base - h), (x + w, base - h), (x + w, base), (x, base), (x, base - h)], rgba(art.INK), 1.5)


def barrel(b, x, base, w, h, color=WOOD):
    c = rgba(color)
    dark = rgba(art.mix(color, art.INK, 0.45))
    b.rrect((x, base - h, x + w, base), w * 0.3, c, outline=rgba(art.INK), width=1)
    for yy in (base - h * 0.8, base - h * 0.2):
        b.line([(x + 2, yy), (x + w - 2, yy)], rgba((70, 70, 78)), 3)
    b.ellipse((x + 2, base - h - 5, x + w - 2, base - h + 7), rgba(art.mix(color, art.PARCHMENT, 0.2)), outline=rgba(art.INK))
    b.line([(x + w * 0.7, base - h + 6), (x + w * 0.72, base - 6)], dark, 3)


def ashlar(b, box, seed, base=STONE, block=(34, 17)):
    """Squared stone blocks with mortar lines inside box."""
    rng = random.Random(seed)
    x0, y0, x1, y1 = box
    b.rect(box, rgba(MORTAR))
    y = y0
    row = 0
    while y < y1:
        x = x0 - (block[0] / 2 if row % 2 else 0)
        while x < x1:
            jit = rng.randint(-8, 8)
            c = tuple(max(0, min(255, v + jit)) for v in base)
            bx0, bx1 = max(x0, x + 1), min(x1, x + block[0] - 1)
            by1 = min(y1, y + block[1] - 1)
            if bx1 > bx0 and by1 > y + 1:
                b.rect((bx0, y + 1, bx1, by1), rgba(c))
                b.line([(bx0, y + 1.5), (bx1, y + 1.5)], rgba(art.mix(c, STONE_HI, 0.4)), 1)
            x += block[0]
        y += block[1]
        row += 1


def sign_text(img, xy, text, size=18, color=art.PARCHMENT, font="EBGaramond12-Bold.otf"):
    art.draw_text(img, xy, text, art.font(font, size), color, anchor="mm", shadow=False)


# ---------------------------------------------------------------- the bridge

COPING = (412, 426)
BALUSTERS = (426, 466)
PLINTH = (466, 478)
DECK_TOP = 476


def bridge_sky():
    lv = levels.LEVELS["bridge"]
    return sky(lv["marker"], seed=21, horizon=470, glow_x=700)


def bridge_far():
    """The far bank across the river, seen over the parapet: hills, roofs, the
    church spire, and the water down to the bridge. Scrolls at half speed."""
    _, x0, y0, w, h = ("bridge_far",) + tuple(levels.LEVELS["bridge"]["layers"][1][1:5])
    rng = random.Random(31)
    img = canvas(w, h)
    base = 392 - y0                                   # the far bank's waterline, layer rows
    haze = scene.MOODS["dusk"]["haze"]
    img.alpha_composite(hills(w, h, base - 70, 14, 5, art.mix(haze, (246, 178, 104), 0.18)))
    img.alpha_composite(hills(w, h, base - 40, 10, 6, art.mix(haze, TOWN, 0.45)))
    town = skyline(w, h, base, rng, lit=0.35, spire_x=1180, min_h=40, max_h=110)
    img.alpha_composite(town)
    river = water(w, h - base, 32, top=(96, 70, 96), bottom=(30, 30, 56))
    river.alpha_composite(reflect(img, base, h - base, 33, 0.5))
    img.alpha_composite(river, (0, base))
    ImageDraw.Draw(img).line((0, base, w, base), fill=rgba(art.mix((246, 178, 104), art.INK, 0.5)))
    return img


def bridge_flag():
    """The toll house pennant: four frames of a copper pennant in the wind."""
    w, h = 72, 40
    strip = canvas(w * 4, h)
    for f in range(4):
        b = Big(w, h, 4)
        b.rect((1, 0, 4, h), rgba(art.INK))
        b.ellipse((0, 0, 5, 5), rgba(art.AMBER))
        pts_top, pts_bot = [], []
        for i in range(13):
            t = i / 12.0
            x = 4 + t * 60
            wave = math.sin(t * 5.0 - f * math.pi / 2) * 4 * t
            pts_top.append((x, 6 + wave + t * 6))
            pts_bot.append((x, 26 + wave - t * 6))
        shape = pts_top + list(reversed(pts_bot))
        b.poly(shape, rgba(art.COPPER), outline=rgba(art.INK), width=1)
        stripe = [(x, (yt + yb) / 2 - 2) for (x, yt), (_, yb) in zip(pts_top, pts_bot)]
        b.line(stripe, rgba(art.AMBER), 2)
        strip.alpha_composite(b.done(), (f * w, 0))
    return strip


def _balustrade(b, x0, x1):
    """Coping, vase-shaped balusters and plinth from x0 to x1."""
    b.rect((x0, COPING[0], x1, COPING[1]), rgba(STONE))
    b.rect((x0, COPING[0], x1, COPING[0] + 3), rgba(STONE_HI))
    b.rect((x0, COPING[1] - 2, x1, COPING[1]), rgba(STONE_DARK))
    b.rect((x0, PLINTH[0], x1, PLINTH[1]), rgba(STONE_DARK))
    b.rect((x0, PLINTH[0], x1, PLINTH[0] + 2), rgba(STONE))
    x = x0 + 8
    while x + 14 < x1:
        cx = x + 7
        top, bot = BALUSTERS
        mid = top + (bot - top) * 0.62
        pts = [(cx - 4, top), (cx + 4, top), (cx + 3, top + 6), (cx + 7, mid), (cx + 4, bot - 5), (cx + 6, bot), (cx - 6, bot),
               (cx - 4, bot - 5), (cx - 7, mid), (cx - 3, top + 6)]
        b.poly(pts, rgba(STONE_DARK))
        b.poly([(cx - 1, top + 2), (cx + 3, top + 6), (cx + 6, mid), (cx + 3, bot - 4), (cx, bot - 3)], rgba(STONE))
        x += 22


def _pier(b, x, with_lamp=True, top=388):
    b.rect((x - 22, top, x + 22, PLINTH[1]), rgba(STONE_DARK))
    b.rect((x - 18, top, x + 18, PLINTH[1]), rgba(STONE))
    b.rect((x - 26, top - 8, x + 26, top), rgba(STONE_HI))
    b.line([(x - 18, top + 30), (x + 18, top + 30)], rgba(MORTAR), 1)
    b.line([(x - 18, top + 60), (x + 18, top + 60)], rgba(MORTAR), 1)
    if with_lamp:
        lamp(b, x, top - 96, top - 8, (30, 28, 42), width=5)


def _toll_house(img, b, x0, x1):
    base = 532
    cx = (x0 + x1) / 2
    wall_top = 258
    ashlar(b, (x0, wall_top, x1, base), 41, base=(90, 82, 100), block=(36, 18))
    # a short side wall in shade for depth
    b.poly([(x1, wall_top), (x1 + 18, wall_top - 14), (x1 + 18, base - 56), (x1, base)], rgba(STONE_DARK))
    # corner quoins
    for y in range(wall_top, base, 36):
        b.rect((x0, y, x0 + 14, y + 18), rgba(STONE_HI))
        b.rect((x1 - 14, y + 18, x1, min(base, y + 36)), rgba(STONE_HI))
    # the pointed slate roof with its eaves and a copper ridge finial
    roof_top = 104
    b.poly([(x0 - 18, wall_top + 6), (cx, roof_top), (x1 + 30, wall_top - 6), (x1 + 12, wall_top + 6)], rgba(SLATE_ROOF))
    for i in range(1, 9):
        t = i / 9.0
        y = roof_top + (wall_top - roof_top) * t
        half = (x1 - x0 + 40) / 2 * t
        b.line([(cx - half, y), (cx + half, y)], rgba(art.mix(SLATE_ROOF, art.INK, 0.35)), 1.5)
    b.line([(x0 - 18, wall_top + 6), (x1 + 12, wall_top + 6)], rgba(art.INK), 3)
    b.ellipse((cx - 5, roof_top - 6, cx + 5, roof_top + 4), rgba(art.COPPER))
    # door: arched planks under a lantern, with the step in front
    dx0, dx1 = 1366, 1434
    b.rect((dx0 - 8, 376, dx1 + 8, base), rgba(STONE_HI))
    b.poly([(dx0, base), (dx0, 402), (dx0 + 10, 388), ((dx0 + dx1) / 2, 382), (dx1 - 10, 388), (dx1, 402), (dx1, base)], rgba(WOOD_DARK))
    for x in range(dx0 + 11, dx1, 11):
        b.line([(x, 392), (x, base - 2)], rgba(art.mix(WOOD_DARK, art.INK, 0.4)), 1.5)
    b.line([(dx0 + 4, 420), (dx1 - 4, 420)], rgba((60, 60, 66)), 3)
    b.line([(dx0 + 4, 500), (dx1 - 4, 500)], rgba((60, 60, 66)), 3)
    b.ellipse((dx1 - 15, 462, dx1 - 8, 469), rgba(art.AMBER))
    b.rect((dx0 - 10, base - 4, dx1 + 10, base + 4), rgba(STONE))
    # windows with warm light
    for wx in (x0 + 24, x1 - 58):
        b.rect((wx - 4, 282, wx + 38, 348), rgba(STONE_HI))
        b.rect((wx, 286, wx + 34, 344), rgba(art.GLOW))
        b.rect((wx + 15, 286, wx + 19, 344), rgba(WOOD_DARK))
        b.rect((wx, 312, wx + 34, 316), rgba(WOOD_DARK))
    # the sign over the door
    b.rrect((cx - 40, 340, cx + 40, 366), 3, rgba(art.EMBER), outline=rgba(art.INK), width=2)
    # lantern by the door
    b.line([(dx1 + 10, 396), (dx1 + 22, 396)], rgba(art.INK), 3)
    b.poly([(dx1 + 16, 396), (dx1 + 28, 396), (dx1 + 26, 418), (dx1 + 18, 418)], rgba(art.INK))
    b.rect((dx1 + 19, 400, dx1 + 25, 415), rgba(art.GLOW))
    # the barrier: a striped arm raised on its post
    px = x1 + 14
    b.rect((px - 5, 452, px + 5, 542), rgba(WOOD_DARK))
    b.rect((px - 8, 446, px + 8, 458), rgba(art.INK))
    arm = (px, 452)
    tip = (px + 96, 300)
    for i in range(8):
        t0, t1 = i / 8.0, (i + 1) / 8.0
        a = (arm[0] + (tip[0] - arm[0]) * t0, arm[1] + (tip[1] - arm[1]) * t0)
        c = (arm[0] + (tip[0] - arm[0]) * t1, arm[1] + (tip[1] - arm[1]) * t1)
        b.line([a, c], rgba(art.INK), 9)
        b.line([a, c], rgba(art.EMBER if i % 2 == 0 else art.PARCHMENT), 6)
    return (cx, 353)


def _west_end(b, rng):
    """The bank where the bridge begins: a grassy rise and the high road."""
    grass = (50, 62, 58)
    b.poly([(0, 330), (120, 350), (250, 392), (300, 430), (300, DECK_TOP + 2), (0, DECK_TOP + 2)], rgba(grass))
    b.poly([(36, DECK_TOP + 2), (144, DECK_TOP + 2), (96, 400), (40, 346), (0, 336), (0, 360), (20, 380)], rgba((96, 82, 70)))
    for _ in range(90):
        x = rng.randrange(0, 300)
        y = rng.randrange(360, DECK_TOP)
        if 30 < x < 150 and y > 380:
            continue
        h = rng.randrange(6, 18)
        b.line([(x, y), (x + rng.randrange(-4, 5), y - h)], rgba(art.mix(grass, art.PARCHMENT, 0.15)), 1.5)
    # the signpost of the high road
    b.rect((156, 386, 162, DECK_TOP + 4), rgba(WOOD_DARK))
    b.poly([(120, 392), (198, 392), (206, 401), (198, 410), (120, 410)], rgba(WOOD))
    b.poly([(112, 416), (190, 416), (190, 432), (112, 432), (104, 424)], rgba(WOOD))
    return [((160, 401), "High road"), ((150, 424), "Riverbank")]


def _east_end(b, img_rng):
    """Where the bridge reaches the town: house fronts, and the wharf passage."""
    wx0, wx1 = levels.LEVELS["bridge"]["wharf"]
    houses = [(2248, wx0, 214, 60), (wx1, 2560, 236, 48)]
    for i, (x0, x1, top, roof) in enumerate(houses):
        colour = [(84, 70, 80), (74, 70, 92)][i]
        b.rect((x0, top, x1, DECK_TOP + 2), rgba(colour))
        # timber framing
        for x in range(x0 + 10, x1, 34):
            b.line([(x, top + 6), (x, DECK_TOP)], rgba(WOOD_DARK), 4)
        b.line([(x0, top + 90), (x1, top + 90)], rgba(WOOD_DARK), 5)
        b.poly([(x0 - 10, top + 4), ((x0 + x1) / 2, top - roof), (x1 + 10, top + 4)], rgba(SLATE_ROOF))
        for wy in (top + 30, top + 120):
            for wx in range(x0 + 20, x1 - 24, 50):
                b.rect((wx, wy, wx + 20, wy + 30), rgba(art.GLOW if (wx + wy) % 3 else (60, 60, 80)))
                b.rect((wx + 9, wy, wx + 11, wy + 30), rgba(WOOD_DARK))
    # the passage between them: a dark arch with steps going down
    b.rect((wx0, 300, wx1, DECK_TOP + 4), rgba((40, 36, 52)))
    b.poly([(wx0, 300), (wx0, 330), (wx0 + 10, 316), ((wx0 + wx1) / 2, 306), (wx1 - 10, 316), (wx1, 330), (wx1, 300)], rgba((84, 70, 80)))
    b.rect((wx0 + 6, 330, wx1 - 6, DECK_TOP + 4), rgba((18, 18, 28)))
    for i in range(5):
        y = DECK_TOP - 4 - i * 9
        b.line([(wx0 + 8, y), (wx1 - 8, y)], rgba(art.mix(STONE, art.INK, 0.3 + i * 0.12)), 2)


def bridge_deck():
    lv = levels.LEVELS["bridge"]
    w, h = lv["size"]
    rng = random.Random(51)
    img = canvas(w, h)
    # the deck: cobbles from the far parapet down past the near one
    cobbles(img, 0, w, DECK_TOP - 2, h, 52)
    b = Big(w, h, SS)
    # far parapet with piers; it stops at the bank and at the town
    _balustrade(b, 300, 2248)
    signs = _west_end(b, rng)
    for x in lv["piers"]:
        _pier(b, x)
    _east_end(b, rng)
    # the top steps of the stair down to the landing, in the near edge
    sx0, sx1 = lv["stairs"]
    b.rect((sx0 + 12, 648, sx1 - 12, h), rgba((20, 20, 30)))
    for i in range(5):
        y = 652 + i * 11
        b.rect((sx0 + 12, y, sx1 - 12, y + 3), rgba(art.mix(STONE, art.INK, 0.2 + i * 0.15)))
    # crates and a barrel against the parapet
    cx0, cx1 = lv["crates"]
    crate(b, cx0 + 4, 538, 54, 48, 18)
    crate(b, cx0 + 14, 490, 40, 36, 14, color=(110, 76, 50))
    barrel(b, cx0 + 66, 540, 34, 52)
    crate(b, cx0 + 60, 486, 30, 26, 10, color=(88, 60, 40))
    toll_x0, toll_x1 = lv["toll_house"]
    sign_at = _toll_house(img, b, toll_x0, toll_x1)
    layer = b.done()
    img.alpha_composite(layer)
    sign_text(img, sign_at, "TOLL", 18)
    for at, text in signs:
        sign_text(img, at, text, 12, color=art.PARCHMENT, font="DejaVuSansCondensed-Bold.ttf")
    # lamplight: pools on the deck under every lamp, halos round the lanterns
    for x in lv["piers"]:
        img = pool(img, x, 500, 150, 52, 170)
    for x in lv["near_posts"]:
        img = pool(img, x, 650, 190, 56, 170)
    img = pool(img, 1456, 545, 100, 34, 150)
    for x in lv["piers"]:
        halo(img, x, 388 - 96 - 2, 44, 120)
    halo(img, 1456, 408, 30, 110)
    # the deck darkens towards the viewer
    shade = art.vertical_gradient(w, h, [(0.0, (0, 0, 0)), (0.72, (0, 0, 0)), (1.0, (0, 0, 0))])
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rectangle((0, 600, w, h), fill=60)
    mask = mask.filter(ImageFilter.GaussianBlur(30))
    dark = Image.new("RGBA", (w, h), rgba(art.INK))
    dark.putalpha(Image.composite(mask, Image.new("L", (w, h), 0), img.getchannel("A")))
    img.alpha_composite(dark)
    return img


def bridge_front():
    """The near parapet and the lamp posts on it, drawn over the people."""
    lv = levels.LEVELS["bridge"]
    name, x0, y0, w, h = lv["layers"][4][:5]
    b = Big(w, h, SS)
    top = 664 - y0
    sx0, sx1 = lv["stairs"]
    for a, z in ((0, sx0 - 14), (sx1 + 14, w)):
        b.rect((a, top, z, top + 20), rgba(STONE))
        b.rect((a, top, z, top + 3), rgba(STONE_HI))
        b.rect((a, top + 20, z, h), rgba(STONE_DARK))
        for x in range(a + 20, z, 72):
            b.line([(x, top + 22), (x, h)], rgba(MORTAR), 2)
        b.line([(a, top + 40), (z, top + 40)], rgba(MORTAR), 2)
    for x in (sx0 - 14, sx1 + 14):
        b.rect((x - 14, top - 28, x + 14, h), rgba(STONE))
        b.rect((x - 18, top - 36, x + 18, top - 26), rgba(STONE_HI))
        b.rect((x + 6, top - 26, x + 14, h), rgba(STONE_DARK))
    for x in lv["near_posts"]:
        b.rect((x - 16, top - 8, x + 16, h), rgba(STONE_DARK))
        lamp(b, x, 60, top - 6, (22, 20, 32), width=9)
    img = b.done()
    for x in lv["near_posts"]:
        halo(img, x, 60 - 2, 64, 140)
    return img


# ---------------------------------------------------------------- the market

SQUARE_TOP = 484       # where the houses meet the paving


def market_sky():
    lv = levels.LEVELS["market"]
    stops = [(0.28, (52, 40, 84)), (0.44, (96, 62, 104)), (0.56, (176, 96, 96)), (0.64, (222, 132, 86)), (1.0, (236, 160, 96))]
    return sky(lv["marker"], seed=22, horizon=420, glow_x=500, stops=stops, stars=110)


def market_far():
    """Roofs and the church tower behind the square, at half speed."""
    lv = levels.LEVELS["market"]
    _, x0, y0, w, h = lv["layers"][1][:5]
    rng = random.Random(61)
    img = canvas(w, h)
    img.alpha_composite(hills(w, h, 140, 12, 8, art.mix(scene.MOODS["dusk"]["haze"], (236, 160, 96), 0.2)))
    img.alpha_composite(skyline(w, h, h, rng, lit=0.3, spire_x=900, min_h=140, max_h=230, gap=(-10, 4)))
    return img


def _facade(b, x0, x1, top, colour, rng, sign=None, awning=None, door=True):
    """A half-timbered shop front from top down to the paving."""
    colour = art.mix(colour, art.INK, 0.32)
    b.rect((x0, top, x1, SQUARE_TOP + 2), rgba(colour))
    roof = rng.randrange(40, 70)
    b.poly([(x0 - 8, top + 4), ((x0 + x1) / 2, top - roof), (x1 + 8, top + 4)], rgba(SLATE_ROOF))
    b.line([(x0 - 8, top + 4), ((x0 + x1) / 2, top - roof), (x1 + 8, top + 4)], rgba(art.INK), 2)
    if rng.random() < 0.7:
        cx = x0 + rng.randrange(12, max(13, x1 - x0 - 24))
        b.rect((cx, top - roof * 0.6 - 20, cx + 12, top - roof * 0.3), rgba(art.mix(colour, art.INK, 0.5)))
    # timber frame
    for x in range(int(x0) + 6, int(x1), 46):
        b.line([(x, top + 4), (x, SQUARE_TOP)], rgba(WOOD_DARK), 4)
    mid = top + (SQUARE_TOP - top) * 0.45
    b.line([(x0, mid), (x1, mid)], rgba(WOOD_DARK), 6)
    b.line([(x0, top + 6), (x1, top + 6)], rgba(WOOD_DARK), 4)
    # windows upstairs, lit or dark
    for wx in range(int(x0) + 18, int(x1) - 30, 56):
        lit = rng.random() < 0.65
        b.rect((wx - 3, top + 26, wx + 29, top + 70), rgba(WOOD_DARK))
        b.rect((wx, top + 29, wx + 26, top + 67), rgba(art.GLOW if lit else (52, 52, 76)))
        b.line([(wx + 13, top + 29), (wx + 13, top + 67)], rgba(WOOD_DARK), 2)
    # ground floor: a door and a shop window
    if door:
        dx = x0 + (x1 - x0) * 0.2
        b.rect((dx - 4, SQUARE_TOP - 134, dx + 60, SQUARE_TOP), rgba(WOOD_DARK))
        b.rect((dx + 2, SQUARE_TOP - 128, dx + 54, SQUARE_TOP), rgba(art.mix(WOOD_DARK, WOOD, 0.5)))
        b.line([(dx + 28, SQUARE_TOP - 128), (dx + 28, SQUARE_TOP)], rgba(WOOD_DARK), 2)
        b.ellipse((dx + 42, SQUARE_TOP - 66, dx + 48, SQUARE_TOP - 60), rgba(art.AMBER))
        sx = x0 + (x1 - x0) * 0.55
        b.rect((sx, SQUARE_TOP - 112, sx + 76, SQUARE_TOP - 30), rgba(WOOD_DARK))
        b.rect((sx + 5, SQUARE_TOP - 107, sx + 71, SQUARE_TOP - 35), rgba(art.mix(art.GLOW, art.AMBER, 0.4)))
        b.line([(sx + 38, SQUARE_TOP - 107), (sx + 38, SQUARE_TOP - 35)], rgba(WOOD_DARK), 3)
    if awning:
        ax0, ax1 = x0 + 6, x1 - 6
        ay = SQUARE_TOP - 150
        n = max(2, int((ax1 - ax0) // 22))
        for i in range(n):
            c = awning[i % 2]
            a, z = ax0 + (ax1 - ax0) * i / n, ax0 + (ax1 - ax0) * (i + 1) / n
            b.poly([(a, ay), (z, ay), (z + 4, ay + 30), (a + 4, ay + 30)], rgba(c))
            b.ellipse((a + 4, ay + 24, z + 4, ay + 38), rgba(c))
        b.line([(ax0, ay), (ax1, ay)], rgba(art.INK), 3)
    if sign:
        b.line([(x1 - 24, mid + 8), (x1 + 8, mid + 8)], rgba(art.INK), 3)
        b.rrect((x1 - 16, mid + 12, x1 + 16, mid + 40), 3, rgba(art.EMBER), outline=rgba(art.INK), width=2)


def _stall(b, x0, x1):
    """The apple seller's stall: a counter under a striped awning, crates of apples."""
    top = 380
    for px in (x0 + 8, x1 - 14):
        b.rect((px, top, px + 8, SQUARE_TOP + 36), rgba(WOOD_DARK))
    n = 8
    for i in range(n):
        c = art.EMBER if i % 2 == 0 else art.PARCHMENT
        a, z = x0 - 10 + (x1 - x0 + 20) * i / n, x0 - 10 + (x1 - x0 + 20) * (i + 1) / n
        b.poly([(a, top), (z, top), (z + 6, top + 34), (a + 6, top + 34)], rgba(c))
        b.ellipse((a + 6, top + 26, z + 6, top + 42), rgba(c))
    b.line([(x0 - 10, top), (x1 + 10, top)], rgba(art.INK), 3)
    # the counter, seen a little from above
    ctop = SQUARE_TOP - 6
    b.poly([(x0, ctop), (x0 + 10, ctop - 12), (x1 + 10, ctop - 12), (x1, ctop)], rgba(art.mix(WOOD, art.PARCHMENT, 0.2)))
    b.rect((x0, ctop, x1, SQUARE_TOP + 36), rgba(WOOD))
    for x in range(int(x0) + 20, int(x1), 40):
        b.line([(x, ctop + 4), (x, SQUARE_TOP + 34)], rgba(WOOD_DARK), 2)
    b.line([(x0, SQUARE_TOP + 36), (x1, SQUARE_TOP + 36)], rgba(art.INK), 2)
    # heaps of apples on the counter
    rng = random.Random(71)
    for heap in range(4):
        hx = x0 + 20 + heap * (x1 - x0 - 40) / 3.0
        for i in range(14):
            ax = hx + rng.uniform(-18, 18)
            ay = ctop - 8 - rng.uniform(0, 12) * (1 - abs(ax - hx) / 20)
            c = (176, 52, 40) if rng.random() < 0.7 else (120, 150, 60)
            b.ellipse((ax - 5, ay - 5, ax + 5, ay + 5), rgba(c), outline=rgba(art.INK))
            b.ellipse((ax - 2, ay - 3, ax + 1, ay - 1), rgba(art.mix(c, art.PARCHMENT, 0.5)))


def _fountain(b, x0, x1):
    cx = (x0 + x1) / 2
    base = SQUARE_TOP + 52
    # basin: an oval rim seen from above, a stone wall in front
    b.ellipse((x0, base - 58, x1, base - 18), rgba(STONE_DARK))
    b.ellipse((x0 + 10, base - 52, x1 - 10, base - 24), rgba((50, 70, 100)))
    b.rect((x0, base - 38, x1, base), rgba(STONE))
    b.ellipse((x0, base - 14, x1, base + 8), rgba(STONE))
    b.rect((x0, base - 40, x1, base - 34), rgba(STONE_HI))
    for x in range(int(x0) + 22, int(x1), 30):
        b.line([(x, base - 34), (x, base + 4)], rgba(MORTAR), 2)
    # the column and its bowl
    b.rect((cx - 9, base - 120, cx + 9, base - 40), rgba(STONE))
    b.rect((cx - 9, base - 120, cx - 3, base - 40), rgba(STONE_HI))
    b.ellipse((cx - 30, base - 132, cx + 30, base - 116), rgba(STONE))
    b.ellipse((cx - 24, base - 130, cx + 24, base - 120), rgba((50, 70, 100)))


def market_square():
    lv = levels.LEVELS["market"]
    w, h = lv["size"]
    rng = random.Random(81)
    img = canvas(w, h)
    _flagstones(img, 0, w, SQUARE_TOP - 2, h, 82)
    b = Big(w, h, SS)
    al0, al1 = lv["alley"]
    fronts = [
        (0, 250, 210, (96, 76, 84), None, None),
        (250, 560, 190, (84, 72, 96), True, (art.COPPER, art.PARCHMENT)),
        (560, 860, 230, (100, 82, 74), None, None),
        (860, 1300, 200, (88, 74, 92), True, None),
        (1300, al0, 220, (96, 80, 80), True, (art.SLATE_HI, art.PARCHMENT)),
        (al1, 1820, 206, (84, 72, 96), None, None),
    ]
    for x0, x1, top, colour, sign, awning in fronts:
        _facade(b, x0, x1, top, colour, rng, sign=sign, awning=awning)
    # the alley: a dark passage down to the wharf
    b.rect((al0, 260, al1, SQUARE_TOP + 4), rgba((22, 22, 34)))
    b.poly([(al0, 260), (al0, 300), ((al0 + al1) / 2, 284), (al1, 300), (al1, 260)], rgba((70, 60, 80)))
    for i in range(4):
        y = SQUARE_TOP - 6 - i * 12
        b.line([(al0 + 6, y), (al1 - 6, y)], rgba(art.mix(STONE, art.INK, 0.35 + i * 0.15)), 2)
    # the east gate: a stone tower with an open arch to the roads
    b.rect((1820, 120, 1920, SQUARE_TOP + 4), rgba((72, 66, 88)))
    b.poly([(1810, 124), (1870, 40), (1930, 124)], rgba(SLATE_ROOF))
    b.rect((1846, 300, 1920, SQUARE_TOP + 4), rgba((30, 28, 44)))
    b.ellipse((1846, 270, 1946, 330), rgba((30, 28, 44)))
    b.rect((1836, 180, 1858, 220), rgba(art.GLOW))
    _stall(b, *lv["stall"])
    _fountain(b, *lv["fountain"])
    # a lamp post on each side of the square
    for x in (420, 1460):
        lamp(b, x, 330, SQUARE_TOP + 14, (30, 28, 42), width=6)
    img.alpha_composite(b.done())
    for x in (420, 1460):
        img = pool(img, x, 520, 180, 60, 170)
        halo(img, x, 318, 48, 120)
    img = pool(img, 710, 500, 160, 40, 150)
    for wx in range(40, 1820, 160):
        img = pool(img, wx, SQUARE_TOP + 6, 70, 16, 60)
    return img


def _flagstones(img, x0, x1, y0, y1, seed, base=(66, 60, 72)):
    """Large square paving slabs, growing towards the viewer."""
    rng = random.Random(seed)
    b = Big(x1 - x0, y1 - y0, SS)
    b.rect((0, 0, x1 - x0, y1 - y0), rgba(MORTAR))
    y = 0.0
    row = 0
    while y < y1 - y0:
        t = y / float(y1 - y0)
        rh = 16 + 26 * t
        sw = rh * 2.2
        x = -rng.random() * sw
        while x < x1 - x0:
            ww = sw * rng.uniform(0.7, 1.3)
            jit = rng.randint(-6, 6)
            c = tuple(max(0, min(255, v + jit)) for v in art.mix(base, STONE_DARK, 0.4 * (1 - t)))
            b.rect((x + 1.5, y + 1.5, x + ww - 1.5, y + rh - 1.5), rgba(c))
            b.line([(x + 2, y + 2.5), (x + ww - 2, y + 2.5)], rgba(art.mix(c, STONE_HI, 0.2)), 1)
            x += ww
        y += rh
        row += 1
    img.alpha_composite(b.done(), (x0, y0))


def market_fountain():
    """Four frames of water: a jet from the bowl and threads falling into the basin."""
    _, x0, y0, w, h = levels.LEVELS["market"]["layers"][3][:5]
    f0, f1 = levels.LEVELS["market"]["fountain"]
    cx = (f0 + f1) / 2 - x0
    strip = canvas(w * 4, h)
    for f in range(4):
        b = Big(w, h, 4)
        bowl_y = SQUARE_TOP + 52 - 124 - y0
        jet_top = 8 + (f % 2) * 3
        b.line([(cx, bowl_y), (cx, jet_top)], rgba((170, 200, 220), 200), 3)
        b.ellipse((cx - 6, jet_top - 4, cx + 6, jet_top + 4), rgba((200, 225, 240), 200))
        for side in (-1, 1):
            pts = []
            for i in range(9):
                t = i / 8.0
                pts.append((cx + side * (4 + 22 * t), jet_top + 6 + 40 * t * t))
            b.line(pts, rgba((150, 190, 220), 170), 2)
            # threads from the bowl's lip down to the basin
            lip = (cx + side * 26, bowl_y + 4)
            b.line([lip, (lip[0] + side * 6, h - 26)], rgba((150, 190, 220), 150), 2)
            for j in range(3):
                dy = ((f * 7 + j * 13) % 30)
                b.ellipse((lip[0] + side * 3 - 1.5, lip[1] + 8 + dy * 1.6 - 1.5, lip[0] + side * 3 + 1.5, lip[1] + 8 + dy * 1.6 + 1.5),
                          rgba((220, 235, 245), 220))
        # rings where the water lands
        for side in (-1, 1):
            r = 6 + f * 3
            b.ellipse((cx + side * 32 - r, h - 28 - r * 0.3, cx + side * 32 + r, h - 28 + r * 0.3), None,
                      outline=rgba((190, 215, 235), 150 - f * 30), width=1)
        strip.alpha_composite(b.done(), (f * w, 0))
    return strip


def market_front():
    """Strings of lanterns over the square and goods at the near corners."""
    lv = levels.LEVELS["market"]
    w, h = lv["size"]
    b = Big(w, h, SS)
    spans = [(-40, 380, 70), (380, 900, 96), (900, 1480, 82), (1480, 1960, 90)]
    lanterns = []
    for a, z, sag in spans:
        pts = []
        for i in range(21):
            t = i / 20.0
            x = a + (z - a) * t
            y = 44 + sag * 4 * t * (1 - t)
            pts.append((x, y))
        b.line(pts, rgba(art.INK), 2)
        for i in range(2, 20, 3):
            lanterns.append(pts[i])
    for i, (x, y) in enumerate(lanterns):
        c = [art.AMBER, art.EMBER, art.GLOW][i % 3]
        b.line([(x, y), (x, y + 6)], rgba(art.INK), 1)
        b.ellipse((x - 7, y + 5, x + 7, y + 21), rgba(c), outline=rgba(art.INK), width=1)
    # sacks and a barrel in the near corners
    for sx, sy in ((24, 706), (70, 712), (1860, 708)):
        b.poly([(sx - 26, sy + 20), (sx - 22, sy - 22), (sx - 8, sy - 34), (sx + 8, sy - 34), (sx + 22, sy - 22), (sx + 26, sy + 20)],
               rgba((150, 126, 90)), outline=rgba(art.INK), width=2)
        b.line([(sx - 10, sy - 30), (sx + 10, sy - 30)], rgba((110, 90, 60)), 3)
    barrel(b, 1800, 728, 46, 60)
    img = b.done()
    for i, (x, y) in enumerate(lanterns):
        halo(img, x, y + 13, 26, 90)
    return img


# ---------------------------------------------------------------- the toll house

FLOOR_TOP = 330        # where the back wall meets the floor boards, room rows


def toll_surround():
    """Fixed to the screen around the small room: a dark frame in the panel style."""
    lv = levels.LEVELS["toll_house"]
    w, h = art.SCREEN_W, art.SCREEN_H
    img = Image.new("RGB", (w, h), lv["marker"])
    # the room sits at the screen's (160, 80); its frame is drawn round it
    rw, rh = lv["room"]
    x0, y0 = (art.SCREEN_W - rw) // 2, (art.SCREEN_H - rh) // 2 - 0
    x0, y0 = 160, 80
    box = (x0 - 8, y0 - 8, x0 + rw + 7, y0 + rh + 7)
    shadow = art.soft_shadow((w, h), box, radius=14, blur=14, alpha=200, offset=(0, 8))
    out = img.convert("RGBA")
    out.alpha_composite(shadow)
    ring = art.panel_overlay((w, h), box, fill_alpha=0)
    out.alpha_composite(ring)
    # keep the marker band flat: nothing above the frame
    flat = Image.new("RGBA", (w, y0 - 12), rgba(lv["marker"]))
    out.paste(flat, (0, 0))
    return out


def toll_room():
    lv = levels.LEVELS["toll_house"]
    w, h = lv["room"]
    rng = random.Random(91)
    img = canvas(w, h)
    b = Big(w, h, SS)
    # back wall: warm stone, beams at the ceiling
    ashlar(b, (0, 0, w, FLOOR_TOP), 92, base=(92, 74, 70), block=(40, 20))
    for x in range(0, w, 160):
        b.rect((x + 60, 0, x + 76, 30), rgba(WOOD_DARK))
    b.rect((0, 0, w, 22), rgba(WOOD_DARK))
    b.rect((0, 22, w, 26), rgba(art.INK))
    # floor boards, widening towards the viewer
    b.rect((0, FLOOR_TOP, w, h), rgba((92, 62, 44)))
    y = FLOOR_TOP
    i = 0
    while y < h:
        bh = 10 + (y - FLOOR_TOP) * 0.09
        c = art.mix((104, 70, 48), (74, 50, 36), (i % 3) / 3.0)
        b.rect((0, y, w, y + bh - 1.5), rgba(c))
        off = rng.randrange(0, 200)
        for x in range(-200 + off, w, 240):
            b.line([(x, y), (x, y + bh - 1.5)], rgba((54, 36, 26)), 1.5)
        y += bh
        i += 1
    b.rect((0, FLOOR_TOP - 6, w, FLOOR_TOP), rgba((60, 40, 30)))
    # the hearth: a stone fireplace, dark inside, where the fire layer burns
    h0, h1 = lv["hearth"]
    b.rect((h0, 150, h1, FLOOR_TOP + 10), rgba((104, 96, 104)))
    b.rect((h0 - 12, 140, h1 + 12, 160), rgba((126, 116, 120)))
    b.rect((h0 + 24, 214, h1 - 24, FLOOR_TOP + 10), rgba((24, 18, 18)))
    b.ellipse((h0 + 24, 196, h1 - 24, 236), rgba((24, 18, 18)))
    b.rect((h0 + 16, FLOOR_TOP - 2, h1 - 16, FLOOR_TOP + 10), rgba((70, 64, 72)))
    for k in range(3):
        b.ellipse((h0 + 40 + k * 30, 118, h0 + 60 + k * 30, 140), rgba([art.COPPER, (150, 150, 160), art.AMBER][k]),
                  outline=rgba(art.INK))
    # the window: dusk over the river
    wx0, wy0, wx1, wy1 = 320, 80, 440, 220
    b.rect((wx0 - 10, wy0 - 10, wx1 + 10, wy1 + 14), rgba((120, 110, 116)))
    sky_img = art.vertical_gradient(wx1 - wx0, wy1 - wy0, [(0.0, (40, 44, 84)), (0.6, (200, 120, 96)), (0.75, (236, 160, 96)),
                                                           (0.76, (40, 40, 64)), (1.0, (24, 28, 48))])
    win_layer = b.done()
    img.alpha_composite(win_layer)
    img.paste(sky_img, (wx0, wy0))
    b = Big(w, h, SS)
    b.rect((wx0 + 56, wy0, wx0 + 64, wy1), rgba(WOOD_DARK))
    b.rect((wx0, wy0 + 66, wx1, wy0 + 72), rgba(WOOD_DARK))
    b.poly([(wx0 + 8, wy0 + 106), (wx0 + 40, wy0 + 98), (wx1 - 20, wy0 + 102), (wx1, wy0 + 107), (wx0, wy0 + 108)], rgba((30, 30, 50)))
    # shelves of ledgers
    for sy in (90, 150, 210):
        b.rect((470, sy, 540, sy + 6), rgba(WOOD_DARK))
        x = 474
        while x < 534:
            bw = rng.randrange(6, 11)
            c = [(122, 58, 34), (38, 52, 92), (96, 70, 40), (80, 40, 50)][rng.randrange(4)]
            bh = rng.randrange(30, 44)
            b.rect((x, sy - bh, x + bw, sy), rgba(c))
            b.line([(x + 1, sy - bh + 6), (x + bw - 1, sy - bh + 6)], rgba(art.AMBER), 1)
            x += bw + 1
    # a chart of the river pinned to the wall
    b.rect((620, 70, 760, 170), rgba((200, 184, 146)))
    b.line([(630, 150), (660, 120), (700, 130), (740, 90), (752, 84)], rgba((70, 100, 140)), 4)
    b.line([(680, 78), (690, 160)], rgba(art.EMBER), 3)
    for px, py in ((626, 74), (754, 74), (626, 164), (754, 164)):
        b.ellipse((px - 3, py - 3, px + 3, py + 3), rgba(art.COPPER))
    # keys on a rack
    b.rect((800, 110, 900, 118), rgba(WOOD_DARK))
    for i in range(5):
        kx = 810 + i * 20
        b.line([(kx, 118), (kx, 140)], rgba((150, 130, 80)), 2)
        b.ellipse((kx - 5, 136, kx + 5, 146), None, outline=rgba((190, 160, 90)), width=2)
    # the desk with its ledger, a candle and the coin scales; a chair behind
    d0, d1 = lv["desk"]
    b.rect((d0 + 80, 250, d0 + 140, 300), rgba(WOOD_DARK))
    b.rect((d0 + 74, 244, d0 + 146, 254), rgba(WOOD))
    top = 330
    b.poly([(d0, top + 6), (d0 + 14, top - 22), (d1 + 14, top - 22), (d1, top + 6)], rgba((120, 82, 56)))
    b.rect((d0, top + 6, d1, top + 62), rgba(WOOD))
    b.rect((d0 + 8, top + 14, d0 + 90, top + 54), rgba(art.mix(WOOD, art.INK, 0.25)))
    b.rect((d1 - 90, top + 14, d1 - 8, top + 54), rgba(art.mix(WOOD, art.INK, 0.25)))
    b.ellipse((d0 + 46, top + 30, d0 + 54, top + 38), rgba(art.AMBER))
    b.ellipse((d1 - 54, top + 30, d1 - 46, top + 38), rgba(art.AMBER))
    b.poly([(d0 + 60, top - 10), (d0 + 110, top - 16), (d0 + 130, top - 6), (d0 + 78, top)], rgba((226, 214, 186)))
    b.line([(d0 + 95, top - 14), (d0 + 104, top - 3)], rgba(art.INK), 1)
    b.rect((d1 - 60, top - 36, d1 - 54, top - 14), rgba((226, 214, 186)))
    b.ellipse((d1 - 61, top - 46, d1 - 53, top - 34), rgba(art.GLOW))
    b.line([(d1 - 110, top - 14), (d1 - 110, top - 44)], rgba(art.COPPER), 3)
    b.line([(d1 - 128, top - 42), (d1 - 92, top - 42)], rgba(art.COPPER), 3)
    for sx in (d1 - 128, d1 - 92):
        b.poly([(sx - 8, top - 28), (sx + 8, top - 28), (sx, top - 40)], None)
        b.ellipse((sx - 9, top - 30, sx + 9, top - 24), rgba(art.COPPER))
    # light spill of the open door at the near edge
    img.alpha_composite(b.done())
    img = glow(img, (h0 + h1) / 2, 270, 260, (255, 150, 80), 170)
    img = glow(img, d1 - 57, top - 40, 150, LAMP, 140)
    img = glow(img, 480, h + 30, 200, (150, 150, 200), 90)
    # darker corners
    mask = art.radial_mask(w, h, w / 2, h / 2, w * 0.8, h * 0.9, 255).point(lambda v: 110 - v * 110 // 255)
    dark = Image.new("RGBA", (w, h), rgba(art.INK))
    dark.putalpha(mask)
    img.alpha_composite(dark)
    return img


def toll_fire():
    """Four frames of the hearth fire: flames over glowing logs."""
    _, x0, y0, w, h = levels.LEVELS["toll_house"]["layers"][2][:5]
    strip = canvas(w * 4, h)
    for f in range(4):
        rng = random.Random(100 + f)
        b = Big(w, h, 4)
        b.rrect((12, h - 16, w - 12, h - 4), 5, rgba((70, 36, 24)))
        b.rrect((26, h - 22, w - 30, h - 12), 5, rgba((92, 48, 30)))
        for i in range(7):
            cx = 20 + i * (w - 40) / 6.0 + rng.uniform(-4, 4)
            fh = rng.uniform(26, 52) * (1.0 - abs(i - 3) / 6.0)
            sway = rng.uniform(-6, 6)
            for c, scale in (((230, 90, 40), 1.0), (art.AMBER, 0.72), (art.GLOW, 0.42)):
                hh = fh * scale
                ww = 9 * scale + 3
                b.poly([(cx - ww, h - 12), (cx + sway * scale, h - 12 - hh), (cx + ww, h - 12)], rgba(c))
        strip.alpha_composite(b.done(), (f * w, 0))
    return strip


def toll_front():
    """The near edge of the room: the counter where tolls are paid, and a stool."""
    lv = levels.LEVELS["toll_house"]
    _, x0, y0, w, h = lv["layers"][3][:5]
    b = Big(w, h, SS)
    top = 104
    b.poly([(0, top), (20, top - 18), (250, top - 18), (262, top)], rgba((130, 90, 60)))
    b.rect((0, top, 262, h), rgba(WOOD))
    b.rect((0, top, 262, top + 6), rgba((140, 98, 66)))
    for x in range(20, 262, 48):
        b.line([(x, top + 10), (x, h)], rgba(WOOD_DARK), 3)
    b.poly([(40, top - 20), (70, top - 30), (110, top - 24), (80, top - 14)], rgba((200, 184, 146)))
    b.ellipse((150, top - 30, 180, top - 16), rgba((170, 160, 150)), outline=rgba(art.INK))
    # a stool at the near right
    b.ellipse((830, top + 10, 910, top + 34), rgba((120, 82, 56)), outline=rgba(art.INK), width=1)
    for lx in (840, 896):
        b.rect((lx, top + 26, lx + 8, h), rgba(WOOD_DARK))
    return b.done()


# ---------------------------------------------------------------- the riverbank

BANK_TOP = 492        # where the water meets the mud at the back of the path


def river_sky():
    lv = levels.LEVELS["riverbank"]
    stops = [(0.30, (30, 56, 78)), (0.46, (70, 70, 104)), (0.58, (156, 96, 100)), (0.66, (214, 134, 90)), (1.0, (232, 160, 100))]
    return sky(lv["marker"], seed=23, horizon=440, glow_x=820, stops=stops, stars=160)


def river_far():
    """The opposite bank: trees and cottages over wide water, at half speed."""
    lv = levels.LEVELS["riverbank"]
    _, x0, y0, w, h = lv["layers"][1][:5]
    rng = random.Random(111)
    img = canvas(w, h)
    base = 180
    b = Big(w, base + 4, SS)
    tree = rgba(art.mix(TOWN, (40, 60, 60), 0.4))
    x = -30
    while x < w + 40:
        r = rng.randrange(22, 46)
        b.ellipse((x - r, base - r * 2.4, x + r, base - r * 0.4), tree)
        b.rect((x - 3, base - r, x + 3, base), tree)
        x += rng.randrange(26, 60)
    for cx in (300, 820, 1400):
        b.rect((cx, base - 54, cx + 70, base), rgba(TOWN))
        b.poly([(cx - 6, base - 52), (cx + 35, base - 84), (cx + 76, base - 52)], rgba(TOWN))
        b.rect((cx + 14, base - 36, cx + 24, base - 24), rgba(art.GLOW))
        b.rect((cx + 44, base - 36, cx + 54, base - 24), rgba(art.GLOW))
    bank = b.done()
    img.alpha_composite(bank)
    river = water(w, h - base, 112, top=(88, 70, 100), bottom=(24, 34, 56))
    river.alpha_composite(reflect(img, base, h - base, 113, 0.45))
    img.alpha_composite(river, (0, base))
    return img


def river_bridge():
    """The toll bridge overhead, its arches standing in the water; scrolls at
    three quarters of the level's speed, between the far bank and the path."""
    lv = levels.LEVELS["riverbank"]
    _, x0, y0, w, h = lv["layers"][2][:5]
    b = Big(w, h, SS)
    stone = (38, 38, 62)
    edge = (64, 60, 88)
    deck_top, deck_bot = 164, 246
    b.rect((0, deck_top - 34, w, 470), rgba(stone))
    # balusters of the parapet against the sky
    for x in range(6, w, 24):
        b.rect((x, deck_top - 26, x + 11, deck_top - 4), rgba((0, 0, 0, 0)))
    b.rect((0, deck_top - 42, w, deck_top - 30), rgba(edge))
    b.rect((0, deck_top, w, deck_top + 6), rgba(edge))
    b.rect((0, deck_bot - 8, w, deck_bot), rgba(art.mix(stone, art.INK, 0.3)))
    span = 300
    for i in range(-1, w // span + 2):
        px = i * span + 120
        a, z = px + 34, px + span - 34
        # the opening of an arch, punched through so the far bank shows
        b.rect((a, 310, z, 471), (0, 0, 0, 0))
        b.ellipse((a, 262, z, 358), (0, 0, 0, 0))
        b.d.arc(((a - 6) * b.k, 256 * b.k, (z + 6) * b.k, 364 * b.k), 180, 360, fill=rgba(edge), width=4 * b.k)
        # voussoirs round the arch
        for k in range(1, 12):
            ang = math.pi + math.pi * k / 12.0
            cx, cy, rx, ry = (a + z) / 2, 310, (z - a) / 2 + 3, 51
            b.line([(cx + rx * math.cos(ang), cy + ry * math.sin(ang)), (cx + (rx + 14) * math.cos(ang), cy + (ry + 14) * math.sin(ang))],
                   rgba(art.mix(stone, art.INK, 0.4)), 2)
        # cutwaters at the foot of each pier
        b.poly([(px - 34, 470), (px, 496), (px + 34, 470)], rgba(stone))
        b.rect((px - 34, 340, px - 26, 470), rgba(edge))
        lamp(b, px, deck_top - 104, deck_top - 42, (26, 26, 40), width=5)
    img = b.done()
    for i in range(-1, w // span + 2):
        halo(img, i * span + 120, deck_top - 106, 24, 110)
    return img


def _reeds(b, rng, x0, x1, base, top, color, count):
    c = rgba(color)
    for _ in range(count):
        x = rng.uniform(x0, x1)
        tip = base - rng.uniform(top * 0.5, top)
        bend = rng.uniform(-24, 24)
        b.line([(x, base), (x + bend * 0.4, (base + tip) / 2), (x + bend, tip)], c, rng.uniform(1.5, 3))
        if rng.random() < 0.25:
            b.ellipse((x + bend - 3, tip - 2, x + bend + 3, tip + 16), c)


def river_bank():
    lv = levels.LEVELS["riverbank"]
    w, h = lv["size"]
    rng = random.Random(121)
    img = canvas(w, h)
    mud = (70, 58, 56)
    grass = (46, 62, 56)
    b = Big(w, h, SS)
    # the near water at the back of the path, then the mud bank and the path
    b.rect((0, BANK_TOP - 16, w, BANK_TOP + 8), rgba((36, 42, 66)))
    b.rect((0, BANK_TOP, w, h), rgba(mud))
    for _ in range(500):
        x = rng.uniform(0, w)
        y = rng.uniform(BANK_TOP + 4, h)
        t = (y - BANK_TOP) / (h - BANK_TOP)
        c = art.mix(mud, (96, 80, 70) if rng.random() < 0.5 else (50, 42, 42), 0.5)
        rw = 3 + 10 * t
        b.ellipse((x - rw, y - rw * 0.35, x + rw, y + rw * 0.35), rgba(c))
    # the trodden path: a paler band of packed earth
    b.poly([(0, 540), (w, 548), (w, 610), (0, 604)], rgba((96, 82, 70)))
    for _ in range(160):
        x = rng.uniform(0, w)
        y = rng.uniform(544, 606)
        b.line([(x, y), (x + rng.uniform(4, 14), y)], rgba((108, 94, 80)), 1)
    # grass on both edges
    b.poly([(0, 640), (w, 650), (w, h), (0, h)], rgba(grass))
    _reeds(b, rng, 0, w, BANK_TOP + 6, 70, art.mix(grass, art.INK, 0.2), 160)
    _reeds(b, rng, 0, w, 680, 40, art.mix(grass, art.PARCHMENT, 0.1), 220)
    # the stone embankment and the stairs up to the bridge
    s0, s1 = lv["stairs"]
    b.poly([(s0 - 60, BANK_TOP + 6), (s0 - 20, 300), (w, 300), (w, BANK_TOP + 6)], rgba((60, 56, 76)))
    ashlar(b, (s1, 300, w, BANK_TOP + 6), 122, base=(64, 60, 80), block=(42, 20))
    for i in range(10):
        y = BANK_TOP + 4 - i * 19
        x = s0 + 6 - i * 4
        b.rect((x, y - 19, s1, y), rgba(art.mix(STONE, art.INK, 0.2 + i * 0.05)))
        b.rect((x, y - 19, s1, y - 15), rgba(art.mix(STONE_HI, art.INK, 0.1 + i * 0.05)))
    b.rect((s1 - 4, 280, s1 + 6, BANK_TOP + 6), rgba(STONE_DARK))
    lamp(b, s1 + 1, 220, 282, (26, 26, 40), width=5)
    # the jetty: planks out over the water on piles
    j0, j1 = lv["jetty"]
    b.poly([(j0 + 20, 430), (j1 - 20, 430), (j1, 560), (j0, 560)], rgba((104, 76, 54)))
    y = 430
    while y < 560:
        t = (y - 430) / 130.0
        b.line([(j0 + 20 - 20 * t, y), (j1 - 20 + 20 * t, y)], rgba((70, 50, 36)), 1.5)
        y += 6 + 8 * t
    for px in (j0 + 24, j1 - 24):
        b.rect((px - 4, 418, px + 4, 470), rgba((58, 40, 30)))
    for px in (j0 + 6, j1 - 6):
        b.rect((px - 5, 530, px + 5, 580), rgba((58, 40, 30)))
    # eel traps of wicker by the jetty
    for tx in (j1 + 30, j1 + 64):
        b.poly([(tx - 14, 548), (tx + 16, 540), (tx + 20, 556), (tx - 12, 566)], rgba((150, 118, 70)), outline=rgba(art.INK))
        for k in range(3):
            b.line([(tx - 8 + k * 9, 545), (tx - 6 + k * 9, 562)], rgba((110, 84, 50)), 1.5)
    # the upturned punt on the mud
    p0, p1 = lv["boat"]
    b.poly([(p0, 538), (p0 + 14, 500), (p1 - 14, 500), (p1, 538)], rgba((64, 50, 44)))
    b.poly([(p0 + 14, 500), (p1 - 14, 500), (p1 - 20, 492), (p0 + 20, 492)], rgba((84, 66, 56)))
    for x in range(int(p0) + 30, int(p1) - 20, 30):
        b.line([(x, 500), (x - 4, 536)], rgba((44, 34, 30)), 2)
    b.line([(p0, 538), (p1, 538)], rgba(art.INK), 2)
    # the towpath post at the west end
    b.rect((60, 470, 70, 560), rgba(WOOD_DARK))
    b.poly([(30, 478), (110, 478), (118, 488), (110, 498), (30, 498)], rgba(WOOD))
    img.alpha_composite(b.done())
    sign_text(img, (72, 488), "Towpath", 12, font="DejaVuSansCondensed-Bold.ttf")
    img = pool(img, s1 + 1, 520, 200, 60, 160)
    img = pool(img, (j0 + j1) / 2, 560, 160, 50, 110)
    halo(img, s1 + 1, 220, 40, 120)
    # a lantern on the jetty
    d = ImageDraw.Draw(img)
    d.rectangle((j1 - 30, 408, j1 - 22, 426), fill=rgba(art.GLOW))
    halo(img, j1 - 26, 416, 36, 130)
    return img


def river_front():
    """Tall reeds and bulrushes right in front of the eye: they slide past
    faster than the path."""
    lv = levels.LEVELS["riverbank"]
    _, x0, y0, w, h = lv["layers"][4][:5]
    rng = random.Random(131)
    b = Big(w, h, SS)
    dark = (20, 26, 30)
    b.poly([(0, h - 26), (w, h - 18), (w, h), (0, h)], rgba(dark))
    x = 40
    while x < w:
        n = rng.randrange(12, 26)
        _reeds(b, rng, x - 40, x + 40, h, rng.uniform(120, 240), dark, n)
        x += rng.randrange(260, 420)
    return b.done()


# ---------------------------------------------------------------- the fairground

MEADOW_TOP = 470


def fair_sky():
    lv = levels.LEVELS["fairground"]
    stops = [(0.30, (54, 36, 80)), (0.48, (92, 58, 100)), (0.60, (168, 92, 96)), (0.68, (214, 124, 84)), (1.0, (226, 146, 92))]
    return sky(lv["marker"], seed=24, horizon=450, glow_x=900, stops=stops, stars=220)


def fair_far():
    """The town walls and roofs beyond the meadow, under the dusk."""
    lv = levels.LEVELS["fairground"]
    _, x0, y0, w, h = lv["layers"][1][:5]
    rng = random.Random(141)
    img = canvas(w, h)
    img.alpha_composite(hills(w, h, 150, 10, 9, art.mix(scene.MOODS["dusk"]["haze"], (226, 146, 92), 0.2)))
    town = skyline(w, h, 236, rng, lit=0.3, spire_x=420, min_h=40, max_h=90)
    b = Big(w, h, SS)
    b.rect((0, 196, w, 236), rgba(art.mix(TOWN, STONE, 0.25)))
    for x in range(0, w, 28):
        b.rect((x, 186, x + 16, 198), rgba(art.mix(TOWN, STONE, 0.25)))
    img.alpha_composite(town)
    img.alpha_composite(b.done())
    grass = Big(w, h, 1)
    grass.rect((0, 234, w, h), rgba((34, 44, 44)))
    img.alpha_composite(grass.done())
    return img


def _tent(b, x0, x1, base, stripes):
    cx = (x0 + x1) / 2
    top = base - (x1 - x0) * 0.95
    n = 8
    for i in range(n):
        a = x0 + (x1 - x0) * i / n
        z = x0 + (x1 - x0) * (i + 1) / n
        b.poly([(cx, top), (a, base - 60), (a, base), (z, base), (z, base - 60)], rgba(stripes[i % 2]))
    b.poly([(cx - 24, base), (cx, base - 90), (cx + 24, base)], rgba((24, 18, 26)))
    b.line([(cx, top), (cx, top - 26)], rgba(art.INK), 3)
    b.poly([(cx, top - 26), (cx + 22, top - 20), (cx, top - 14)], rgba(art.AMBER))
    b.line([(x0, base - 60), (cx, top), (x1, base - 60)], rgba(art.INK), 2)


def fair_ground():
    lv = levels.LEVELS["fairground"]
    w, h = lv["size"]
    rng = random.Random(151)
    img = canvas(w, h)
    b = Big(w, h, SS)
    meadow = (44, 58, 52)
    b.rect((0, MEADOW_TOP, w, h), rgba(meadow))
    for _ in range(700):
        x = rng.uniform(0, w)
        y = rng.uniform(MEADOW_TOP, h)
        t = (y - MEADOW_TOP) / (h - MEADOW_TOP)
        b.line([(x, y), (x + rng.uniform(-3, 3), y - 4 - 8 * t)], rgba(art.mix(meadow, art.PARCHMENT, rng.uniform(0.05, 0.2))), 1.2)
    b.poly([(0, 560), (w, 548), (w, 620), (0, 632)], rgba((86, 74, 62)))
    for (x0, x1), stripes in zip(lv["tents"], ((art.EMBER, art.PARCHMENT), ((40, 80, 110), art.PARCHMENT))):
        _tent(b, x0, x1, MEADOW_TOP + 12, stripes)
    # the lantern booth: a counter full of paper lanterns
    bx0, bx1 = lv["booth"]
    for px in (bx0 + 6, bx1 - 14):
        b.rect((px, 380, px + 8, MEADOW_TOP + 40), rgba(WOOD_DARK))
    b.poly([(bx0 - 12, 384), (bx1 + 12, 384), (bx1 + 4, 360), (bx0 - 4, 360)], rgba(art.EMBER), outline=rgba(art.INK), width=2)
    b.rrect((bx0, MEADOW_TOP + 4, bx1, MEADOW_TOP + 44), 2, rgba(WOOD), outline=rgba(art.INK), width=2)
    lanterns = []
    for i in range(7):
        lx = bx0 + 16 + i * (bx1 - bx0 - 32) / 6.0
        ly = MEADOW_TOP - 6 - (i % 2) * 10
        c = [art.AMBER, art.EMBER, art.GLOW][i % 3]
        b.ellipse((lx - 10, ly - 14, lx + 10, ly + 10), rgba(c), outline=rgba(art.INK), width=1)
        lanterns.append((lx, ly))
    img.alpha_composite(b.done())
    sign_text(img, ((bx0 + bx1) / 2, 372), "LANTERNS", 14, font="DejaVuSansCondensed-Bold.ttf")
    for lx, ly in lanterns:
        halo(img, lx, ly, 30, 90)
    img = pool(img, (bx0 + bx1) / 2, 540, 220, 60, 150)
    return img


def fair_front():
    """Strings of lanterns over the meadow."""
    lv = levels.LEVELS["fairground"]
    w, h = lv["size"]
    b = Big(w, h, SS)
    lanterns = []
    for a, z, sag, y0 in ((-40, 520, 110, 60), (520, 1320, 130, 70)):
        pts = [(a + (z - a) * i / 24.0, y0 + sag * 4 * (i / 24.0) * (1 - i / 24.0)) for i in range(25)]
        b.line(pts, rgba(art.INK), 2)
        lanterns += pts[2:23:3]
    for i, (x, y) in enumerate(lanterns):
        c = [art.AMBER, art.EMBER, art.GLOW, (120, 170, 200)][i % 4]
        b.line([(x, y), (x, y + 6)], rgba(art.INK), 1)
        b.ellipse((x - 8, y + 5, x + 8, y + 23), rgba(c), outline=rgba(art.INK), width=1)
    img = b.done()
    for x, y in lanterns:
        halo(img, x, y + 14, 28, 90)
    return img


# ---------------------------------------------------------------- hazards

BRAZIER_FRAME = (64, 96)


def brazier_sheet():
    """The fishermen's tar brazier on the riverbank: an iron basket on three
    legs with a fire that flickers through the four columns of the sheet.
    Every row is the same (it stands, whichever way it is said to face)."""
    fw, fh = BRAZIER_FRAME
    sheet = canvas(fw * 4, fh * 4)
    for col in range(4):
        b = Big(fw, fh)
        iron, iron_hi = rgba((40, 38, 46)), rgba((86, 80, 90))
        for x0, x1 in ((14, 8), (32, 32), (50, 56)):
            b.line([(x0, 60), (x1, 94)], iron, 3)
        b.poly([(8, 40), (56, 40), (48, 64), (16, 64)], iron, rgba(art.INK), 1)
        for x in (18, 28, 38, 48):
            b.line([(x - 2, 42), (x, 62)], iron_hi, 1)
        # The fire: three tongues whose heights take turns.
        heights = [(30, 22, 34), (24, 34, 26), (34, 26, 22), (26, 30, 32)][col]
        for (cx, w), h in zip(((20, 12), (32, 14), (44, 12)), heights):
            b.poly([(cx - w, 42), (cx, 42 - h), (cx + w, 42)], rgba(art.EMBER))
            b.poly([(cx - w * 0.6, 42), (cx, 42 - h * 0.75), (cx + w * 0.6, 42)], rgba(art.AMBER))
            b.poly([(cx - w * 0.3, 42), (cx, 42 - h * 0.45), (cx + w * 0.3, 42)], rgba(art.GLOW))
        frame = b.done()
        for row in range(4):
            sheet.alpha_composite(frame, (col * fw, row * fh))
    return sheet


# ---------------------------------------------------------------- things in the way

NOTICE_FRAME = (64, 112)
CART_FRAME = (160, 96)


def _still_sheet(frame, paint):
    """A sheet of 4 by 4 identical frames for a thing that never moves."""
    fw, fh = frame
    b = Big(fw, fh)
    paint(b)
    picture = b.done()
    sheet = canvas(fw * 4, fh * 4)
    for row in range(4):
        for col in range(4):
            sheet.alpha_composite(picture, (col * fw, row * fh))
    return sheet


def notice_sheet():
    """The toll notice by the gate: a board on two posts, a painted price and
    a line of chalk under it."""
    def paint(b):
        post, post_dark = rgba(WOOD), rgba(WOOD_DARK)
        for x in (12, 48):
            b.rect((x, 40, x + 5, 108), post)
            b.rect((x + 3, 40, x + 5, 108), post_dark)
        b.rrect((4, 8, 60, 62), 3, rgba(art.CREAM), rgba(art.INK), 2)
        b.rect((4, 8, 60, 18), rgba(art.COPPER))
        for y, x1 in ((26, 52), (33, 46), (40, 54)):
            b.line([(12, y), (x1, y)], rgba(art.INK), 2)
        b.line([(12, 52), (36, 50), (50, 53)], rgba(art.PARCHMENT), 1)
        b.ellipse((28, 10, 36, 16), rgba(art.GLOW))
    return _still_sheet(NOTICE_FRAME, paint)


def cart_sheet():
    """Fennick's apple cart, loaded for the dawn crossing: a plank bed heaped
    with apples on two spoked wheels, its shafts down on the cobbles."""
    def paint(b):
        wood, wood_dark = rgba(WOOD), rgba(WOOD_DARK)
        b.line([(118, 62), (156, 84)], wood_dark, 4)
        b.line([(120, 58), (158, 80)], wood, 3)
        rng = random.Random(31)
        for _ in range(26):
            x, y = rng.randint(16, 112), rng.randint(20, 40)
            red = (150 + rng.randint(0, 40), 40 + rng.randint(0, 30), 30)
            b.ellipse((x - 6, y - 6, x + 6, y + 6), rgba(red), rgba(art.EMBER), 1)
        b.rect((8, 38, 124, 62), wood)
        for y in (44, 52):
            b.line([(8, y), (124, y)], wood_dark, 1)
        b.rect((8, 38, 124, 41), rgba(art.COPPER))
        for cx in (36, 96):
            b.ellipse((cx - 20, 54, cx + 20, 94), rgba(art.INK), wood_dark, 4)
            for a in range(0, 180, 45):
                dx, dy = 18 * math.cos(math.radians(a)), 18 * math.sin(math.radians(a))
                b.line([(cx - dx, 74 - dy), (cx + dx, 74 + dy)], wood, 2)
            b.ellipse((cx - 4, 70, cx + 4, 78), rgba(art.COPPER))
    return _still_sheet(CART_FRAME, paint)
