"""The painted view of Tollbrook used behind every menu.

A stone toll bridge crosses the river in the middle distance, the town's roofs
and the church spire rise behind it, and the water in front mirrors it all.
One function paints it for a time of day; the menu backgrounds, the loading
screen and the help slides are all made from it, so they read as one place.
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import art

W, H = art.SCREEN_W, art.SCREEN_H
WATERLINE = 470        # where the far bank meets the river
DECK_Y = 398           # top of the bridge parapet
SS = 2                 # supersampling factor for silhouettes

MOODS = {
    # sky stops, sun glow strength, star density, window light share
    "dusk": {
        "sky": [(0.0, (14, 18, 38)), (0.22, (32, 38, 72)), (0.40, (78, 64, 104)),
                (0.52, (168, 98, 98)), (0.60, (226, 140, 88)), (0.655, (246, 178, 104))],
        "glow": 190, "stars": 120, "lit": 0.55, "haze": (74, 62, 96),
        "town": (26, 28, 50), "bridge": (34, 34, 58), "rim": (220, 140, 80),
    },
    "night": {
        "sky": [(0.0, (8, 10, 22)), (0.35, (18, 24, 48)), (0.55, (34, 38, 70)),
                (0.655, (64, 56, 86))],
        "glow": 40, "stars": 320, "lit": 0.8, "haze": (40, 42, 70),
        "town": (16, 18, 34), "bridge": (22, 24, 42), "rim": (120, 100, 120),
    },
}


def _sky(mood, rng):
    m = MOODS[mood]
    sky = art.vertical_gradient(W, H, m["sky"] + [(1.0, m["sky"][-1][1])])
    # the sun has just set behind the town, a little right of centre
    glow = art.radial_mask(W, H, 540, WATERLINE - 20, 520, 300, m["glow"])
    sky = art.add_light(sky, glow, (255, 170, 90))
    sun = art.radial_mask(W, H, 530, WATERLINE - 60, 320, 190, min(255, m["glow"] + 50))
    sky = art.add_light(sky, sun, (255, 196, 128))
    d = ImageDraw.Draw(sky)
    for _ in range(m["stars"]):
        x = rng.randrange(W)
        y = int((rng.random() ** 1.8) * WATERLINE * 0.62)
        fade = 1.0 - y / (WATERLINE * 0.62)
        v = int(120 + 135 * fade * rng.random())
        c = art.mix(sky.getpixel((x, y)), (255, 244, 220), v / 255.0)
        if rng.random() < 0.12:
            d.ellipse((x - 1, y - 1, x + 1, y + 1), fill=c)
        else:
            d.point((x, y), fill=c)
    return sky


def _clouds(img, mood, rng):
    """Long thin evening clouds, dark bodies with a warm lower edge."""
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    body = (60, 50, 84) if mood == "dusk" else (28, 30, 54)
    edge = (236, 150, 100) if mood == "dusk" else (70, 70, 100)
    for i in range(9):
        cx = rng.randrange(-100, W + 100)
        cy = rng.randrange(130, 330)
        length = rng.randrange(220, 520)
        thick = rng.randrange(8, 18)
        for j in range(6):
            ox = rng.randrange(-length // 3, length // 3)
            oy = rng.randrange(-thick, thick)
            box = (cx + ox - length // 2, cy + oy - thick, cx + ox + length // 2, cy + oy + thick)
            d.ellipse(box, fill=art.rgba(body, 120))
            d.ellipse((box[0] + 20, box[3] - 6, box[2] - 20, box[3] + 2), fill=art.rgba(edge, 60 if cy > 240 else 30))
    layer = layer.filter(ImageFilter.GaussianBlur(7))
    base = img.convert("RGBA")
    base.alpha_composite(layer)
    return base.convert("RGB")


def _hills(img, mood, rng):
    m = MOODS[mood]
    d = ImageDraw.Draw(img)
    pts = [(0, WATERLINE)]
    phase = rng.random() * 6.28
    for x in range(0, W + 8, 8):
        y = 392 + 18 * math.sin(x / 210.0 + phase) + 9 * math.sin(x / 67.0 + phase * 2)
        pts.append((x, y))
    pts.append((W, WATERLINE))
    d.polygon(pts, fill=art.mix(m["haze"], m["sky"][-1][1], 0.25))
    pts = [(0, WATERLINE)]
    for x in range(0, W + 8, 8):
        y = 418 + 14 * math.sin(x / 150.0 + phase * 3) + 6 * math.sin(x / 41.0)
        pts.append((x, y))
    pts.append((W, WATERLINE))
    d.polygon(pts, fill=art.mix(m["haze"], m["town"], 0.45))


def _house(d, x, base, w, h, roof, color, k):
    """One gabled house; returns the window rectangles."""
    d.rectangle((x * k, (base - h) * k, (x + w) * k, base * k), fill=color)
    d.polygon([((x - 3) * k, (base - h) * k), ((x + w / 2) * k, (base - h - roof) * k), ((x + w + 3) * k, (base - h) * k)], fill=color)
    return [(x, base - h, w, h)]


def _town(mood, rng):
    """Roofs, chimneys, the spire and lit windows behind and beside the bridge."""
    m = MOODS[mood]
    k = SS
    layer = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    color = art.rgba(m["town"])
    bodies = []
    # church with spire on the right bank
    cx = 1060
    d.rectangle(((cx - 26) * k, 250 * k, (cx + 26) * k, WATERLINE * k), fill=color)
    d.polygon([((cx - 32) * k, 252 * k), (cx * k, 120 * k), ((cx + 32) * k, 252 * k)], fill=color)
    d.line((cx * k, 120 * k, cx * k, 96 * k), fill=color, width=3 * k)
    d.line(((cx - 8) * k, 106 * k, (cx + 8) * k, 106 * k), fill=color, width=3 * k)
    d.rectangle(((cx + 26) * k, 320 * k, (cx + 120) * k, WATERLINE * k), fill=color)
    d.polygon([((cx + 22) * k, 322 * k), ((cx + 73) * k, 280 * k), ((cx + 124) * k, 322 * k)], fill=color)
    bodies.append(("clock", cx, 214))
    x = 680
    while x < W + 40:
        w = rng.randrange(38, 78)
        h = rng.randrange(50, 120)
        roof = rng.randrange(18, 40)
        if abs(x + w / 2 - cx) < 60:
            x += w + 4
            continue
        base = WATERLINE if x > 1180 else DECK_Y + 4
        bodies += [("house",) + r for r in _house(d, x, base, w, h, roof, color, k)]
        if rng.random() < 0.6:
            chx = x + rng.randrange(6, max(7, w - 14))
            top = base - h - roof * 0.5
            d.rectangle((chx * k, (top - 18) * k, (chx + 8) * k, (top + 4) * k), fill=color)
        x += w + rng.randrange(-6, 10)
    # a taller warehouse with a crane arm where the bridge reaches the town
    d.rectangle((640 * k, 300 * k, 700 * k, DECK_Y * k), fill=color)
    d.polygon([(634 * k, 302 * k), (670 * k, 266 * k), (706 * k, 302 * k)], fill=color)
    d.line((600 * k, 318 * k, 640 * k, 318 * k), fill=color, width=3 * k)
    d.line((604 * k, 318 * k, 604 * k, 350 * k), fill=color, width=k)
    layer = layer.resize((W, H), Image.LANCZOS)

    lights = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ld = ImageDraw.Draw(lights)
    for body in bodies:
        if body[0] == "clock":
            _, bx, by = body
            ld.ellipse((bx - 9, by - 9, bx + 9, by + 9), fill=art.rgba(art.GLOW, 200))
            continue
        _, bx, by, bw, bh = body
        for row in range(int(bh // 26)):
            for col in range(int(bw // 20)):
                if rng.random() < m["lit"] * 0.5:
                    wx = bx + 7 + col * 20
                    wy = by + 10 + row * 26
                    if wy + 12 < DECK_Y or bx > 1180:
                        c = art.GLOW if rng.random() < 0.6 else art.AMBER
                        ld.rectangle((wx, wy, wx + 6, wy + 9), fill=art.rgba(c, 230))
    glow = lights.filter(ImageFilter.GaussianBlur(5))
    return layer, lights, glow


def _bridge(mood):
    """Stone bridge with four arches and the toll house in the middle."""
    m = MOODS[mood]
    k = SS
    layer = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    c = art.rgba(m["bridge"])
    left, right = 300, W + 10
    d.rectangle((left * k, DECK_Y * k, right * k, WATERLINE * k), fill=c)
    # ramp down to the left bank
    d.polygon([((left - 90) * k, WATERLINE * k), (left * k, DECK_Y * k), (left * k, WATERLINE * k)], fill=c)
    # arches: punched out, so the water and the sky show through
    span = 190
    for i in range(4):
        ax = 346 + i * (span + 34)
        d.rectangle((ax * k, 446 * k, (ax + span) * k, (WATERLINE + 2) * k), fill=(0, 0, 0, 0))
        d.ellipse((ax * k, 420 * k, (ax + span) * k, 472 * k), fill=(0, 0, 0, 0))
    # parapet stones
    d.rectangle((left * k, (DECK_Y - 6) * k, right * k, DECK_Y * k), fill=c)
    for x in range(left, right, 44):
        d.rectangle(((x - 3) * k, (DECK_Y - 11) * k, (x + 5) * k, DECK_Y * k), fill=c)
    # toll house: a small tower with a pointed roof, and a barrier pole
    tx = 500
    d.rectangle((tx * k, (DECK_Y - 74) * k, (tx + 56) * k, DECK_Y * k), fill=c)
    d.polygon([((tx - 8) * k, (DECK_Y - 72) * k), ((tx + 28) * k, (DECK_Y - 118) * k), ((tx + 64) * k, (DECK_Y - 72) * k)], fill=c)
    d.line(((tx + 56) * k, (DECK_Y - 30) * k, (tx + 150) * k, (DECK_Y - 36) * k), fill=c, width=4 * k)
    # lamp posts along the parapet
    posts = [380, 640, 860, 1080, 1240]
    for px in posts:
        d.rectangle((px * k, (DECK_Y - 46) * k, (px + 3) * k, DECK_Y * k), fill=c)
        d.rectangle(((px - 4) * k, (DECK_Y - 54) * k, (px + 7) * k, (DECK_Y - 44) * k), fill=c)
    layer = layer.resize((W, H), Image.LANCZOS)

    rim = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    rd = ImageDraw.Draw(rim)
    rd.line((left, DECK_Y, right, DECK_Y), fill=art.rgba(m["rim"], 120), width=1)
    lights = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ld = ImageDraw.Draw(lights)
    ld.rectangle((tx + 20, DECK_Y - 56, tx + 36, DECK_Y - 38), fill=art.rgba(art.GLOW, 240))
    lamps = [(px + 1.5, DECK_Y - 49) for px in posts]
    for lx, ly in lamps:
        ld.ellipse((lx - 3, ly - 3, lx + 3, ly + 3), fill=art.rgba(art.GLOW, 255))
    return layer, rim, lights, lamps + [(tx + 28, DECK_Y - 47)]


def _boat(mood, k=SS):
    """A moored punt with a lantern, on the water in front of the town."""
    m = MOODS[mood]
    layer = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    c = art.rgba(art.mix(m["town"], art.INK, 0.5))
    bx, by = 1020, 600
    d.polygon([((bx - 110) * k, (by - 14) * k), ((bx + 120) * k, (by - 18) * k), ((bx + 96) * k, by * k), ((bx - 90) * k, by * k)], fill=c)
    d.line(((bx + 60) * k, (by - 16) * k, (bx + 60) * k, (by - 70) * k), fill=c, width=3 * k)
    d.line(((bx + 60) * k, (by - 70) * k, (bx + 76) * k, (by - 70) * k), fill=c, width=2 * k)
    layer = layer.resize((W, H), Image.LANCZOS)
    return layer, (bx + 76, by - 60)


def _reeds(rng, color, k=SS):
    layer = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    c = art.rgba(color)
    d.polygon([(0, 650 * k), (160 * k, 690 * k), (330 * k, H * k), (0, H * k)], fill=c)
    d.polygon([(W * k, 676 * k), (1150 * k, 700 * k), (1080 * k, H * k), (W * k, H * k)], fill=c)
    for _ in range(120):
        side = rng.random() < 0.55
        x = rng.randrange(0, 300) if side else rng.randrange(1090, W)
        base = 700 if side else 712
        top = base - rng.randrange(40, 140)
        bend = rng.randrange(-30, 30)
        d.line([(x * k, base * k), ((x + bend / 2) * k, ((base + top) / 2) * k), ((x + bend) * k, top * k)], fill=c, width=2 * k)
        if rng.random() < 0.2:
            d.ellipse(((x + bend - 3) * k, (top - 4) * k, (x + bend + 3) * k, (top + 14) * k), fill=c)
    return layer.resize((W, H), Image.LANCZOS)


def _reflect(img, seed):
    """Mirror the scene above the waterline into the river, broken by ripples."""
    rng = random.Random(seed)
    depth = H - WATERLINE
    above = img.crop((0, WATERLINE - depth, W, WATERLINE)).transpose(Image.FLIP_TOP_BOTTOM)
    rippled = Image.new("RGB", (W, depth))
    y = 0
    while y < depth:
        band = rng.randint(1, 3)
        amp = 1 + y * 0.05
        shift = int(round(rng.uniform(-amp, amp)))
        rows = above.crop((0, y, W, min(depth, y + band)))
        rippled.paste(rows, (shift, y))
        if shift > 0:
            rippled.paste(rows.crop((0, 0, 1, rows.size[1])).resize((shift, rows.size[1])), (0, y))
        elif shift < 0:
            rippled.paste(rows.crop((W - 1, 0, W, rows.size[1])).resize((-shift, rows.size[1])), (W + shift, y))
        y += band
    rippled = rippled.resize((W, depth // 3), Image.BILINEAR).resize((W, depth), Image.BICUBIC)
    rippled = rippled.filter(ImageFilter.GaussianBlur(0.8))
    return rippled


def paint(mood="dusk", seed=7):
    rng = random.Random(seed)
    m = MOODS[mood]
    img = _sky(mood, rng)
    img = _clouds(img, mood, rng)
    _hills(img, mood, rng)

    town, windows, window_glow = _town(mood, rng)
    bridge, rim, bridge_lights, lamps = _bridge(mood)
    base = img.convert("RGBA")
    base.alpha_composite(town)
    base.alpha_composite(window_glow)
    base.alpha_composite(windows)
    base.alpha_composite(bridge)
    base.alpha_composite(rim)
    img = base.convert("RGB")

    # lamp halos
    for lx, ly in lamps:
        img = art.add_light(img, art.radial_mask(W, H, lx, ly, 34, 34, 150), (255, 190, 110))
    base = img.convert("RGBA")
    base.alpha_composite(bridge_lights)
    img = base.convert("RGB")

    # the river
    depth = H - WATERLINE
    reflection = _reflect(img, seed)
    water = art.vertical_gradient(W, depth, [(0.0, art.mix(m["sky"][-1][1], (22, 26, 46), 0.7)), (1.0, (12, 16, 30))])
    river = Image.blend(water, reflection, 0.6)
    d = ImageDraw.Draw(river)
    # glints: short horizontal strokes under every light
    for lx, ly in lamps:
        for i in range(10):
            gy = int((WATERLINE - ly) + i * 9 + rng.randrange(0, 6))
            if gy >= depth:
                break
            half = rng.randrange(3, 11) + i
            a = max(0.0, 0.9 - i * 0.08)
            d.line((lx - half, gy, lx + half, gy), fill=art.mix(river.getpixel((int(lx), gy)), (255, 200, 120), a))
    for i in range(160):
        gx = rng.randrange(0, W)
        gy = rng.randrange(4, depth)
        length = rng.randrange(8, 40)
        c = river.getpixel((gx, gy))
        d.line((gx, gy, gx + length, gy), fill=art.mix(c, (200, 170, 170), 0.18))
    img.paste(river, (0, WATERLINE))
    d = ImageDraw.Draw(img)
    d.line((0, WATERLINE, W, WATERLINE), fill=art.mix(m["sky"][-1][1], art.INK, 0.55))

    boat, lantern = _boat(mood)
    base = img.convert("RGBA")
    base.alpha_composite(boat)
    img = base.convert("RGB")
    img = art.add_light(img, art.radial_mask(W, H, lantern[0], lantern[1], 40, 40, 170), (255, 190, 110))
    ImageDraw.Draw(img).ellipse((lantern[0] - 3, lantern[1] - 4, lantern[0] + 3, lantern[1] + 4), fill=art.GLOW)

    base = img.convert("RGBA")
    base.alpha_composite(_reeds(rng, art.mix(art.INK, m["town"], 0.3)))
    img = base.convert("RGB")
    img = art.vignette(img, 110)
    return img


def darken_left(img, width=640, alpha=205):
    """Shade the left of the picture so a menu column reads clearly over it."""
    mask = art.horizontal_alpha(W, H, alpha, 0, 0.0, width / float(W))
    return Image.composite(Image.new("RGB", img.size, art.INK), img, mask)


def backdrop(mood="dusk", seed=7, blur=3, shade=110):
    """The scene softened and dimmed, as a quiet backdrop for panels."""
    img = paint(mood, seed).filter(ImageFilter.GaussianBlur(blur))
    return Image.blend(img, Image.new("RGB", img.size, art.INK), shade / 255.0)
