"""Shared look of the default content: palette, type scale and drawing helpers.

Every picture generator imports this module, so one change here restyles the
whole pack. Fonts are read from the committed copies in res/fonts, which keeps
the pictures independent of the fonts installed on the machine.
"""

import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT_DIR = os.path.join(REPO, "res", "fonts")

SCREEN_W = 1280
SCREEN_H = 720

# The palette. Names are used everywhere instead of raw numbers.
INK = (16, 20, 31)            # deepest background, outlines
NIGHT = (24, 32, 54)          # panel fill
SLATE = (37, 48, 77)          # button fill
SLATE_HI = (54, 68, 104)      # hovered button fill
DUSK = (90, 72, 104)          # violet haze of the evening sky
PARCHMENT = (242, 230, 201)   # main text
CREAM = (200, 184, 146)       # secondary text
COPPER = (184, 107, 60)       # borders and rules
AMBER = (242, 169, 80)        # highlight, selected text
EMBER = (122, 58, 34)         # dark copper, pressed states
GLOW = (255, 212, 138)        # lamplight

PALETTE = [
    ("ink", INK), ("night", NIGHT), ("slate", SLATE), ("slate_hi", SLATE_HI),
    ("dusk", DUSK), ("parchment", PARCHMENT), ("cream", CREAM),
    ("copper", COPPER), ("amber", AMBER), ("ember", EMBER), ("glow", GLOW),
]

# Colour of the publisher splash; nothing else in the game uses it.
CORVANE_RED = (168, 30, 46)

# The type scale: font id -> (file, point size, use).
FONTS = {
    0: ("DejaVuSans.ttf", 18, "body text: dialog lines, lists, descriptions"),
    1: ("EBGaramond12-Regular.otf", 26, "titles of panels, names, closing lines"),
    2: ("DejaVuSansCondensed-Bold.ttf", 14, "small UI: labels, tooltips, hints"),
    3: ("EBGaramond12-Bold.otf", 26, "captions of buttons (plain ASCII only)"),
    4: ("EBGaramond12-Bold.otf", 64, "display headings (plain ASCII only)"),
    5: ("EBGaramond12-Italic.otf", 24, "quotes and flavour lines"),
    6: ("EBGaramond12-Regular.otf", 40, "screen headings"),
}

_font_cache = {}


def font(file_name, size):
    key = (file_name, size)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(os.path.join(FONT_DIR, file_name), size)
    return _font_cache[key]


def game_font(font_id, scale=1):
    file_name, size, _ = FONTS[font_id]
    return font(file_name, size * scale)


def rgba(color, alpha=255):
    return (color[0], color[1], color[2], alpha)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def save_png(img, path, compress_level=9):
    """Writes a PNG without time stamps or other varying chunks. The big,
    mostly empty character sheets and level layers use a lower level: the
    files are hardly larger and are written many times faster."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, "PNG", compress_level=compress_level)


def crop_map_path(path):
    """The crop map beside a picture: a/b.png has a/b.crop.xml."""
    return os.path.splitext(path)[0] + ".crop.xml"


def save_cropped_sheet(img, path, frame_w, frame_h, compress_level=6):
    """Writes a sprite sheet as its frames cut to what they show and packed
    into a smaller file, and beside it the crop map the game draws it by
    (crop_map_path), so that level and move files keep counting in the
    whole sheet and every frame shows as before. A frame that is the same
    picture as an earlier one is stored once. Pieces lie a transparent texel
    apart and from the file's edges, which is what a scaled draw of the whole
    sheet filtered in beside a figure."""
    alpha = img.getchannel("A")
    pieces, stored = [], {}
    for y in range(0, img.height, frame_h):
        for x in range(0, img.width, frame_w):
            box = alpha.crop((x, y, x + frame_w, y + frame_h)).getbbox()
            if box is None:
                continue
            part = img.crop((x + box[0], y + box[1], x + box[2], y + box[3]))
            key = (part.size, part.tobytes())
            if key not in stored:
                stored[key] = len(stored)
            pieces.append(((x + box[0], y + box[1]) + part.size, stored[key], part))
    unique = {}
    for rect, index, part in pieces:
        unique.setdefault(index, part)
    # Shelves of the tallest first, as wide as the sheet.
    order = sorted(unique, key=lambda i: (-unique[i].height, i))
    places, x, y, shelf = {}, 1, 1, 0
    for i in order:
        w, h = unique[i].size
        if x + w + 1 > img.width:
            x, y, shelf = 1, y + shelf + 1, 0
        places[i] = (x, y)
        x, shelf = x + w + 1, max(shelf, h)
    packed = Image.new("RGBA", (img.width, y + shelf + 1), (0, 0, 0, 0))
    for i, part in unique.items():
        packed.paste(part, places[i])
    save_png(packed, path, compress_level)
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Written by the tools with %s: where each frame's figure lies in it. -->"
             % os.path.basename(path),
             '<crop w="%d" h="%d">' % img.size]
    for (px, py, pw, ph), index, _ in pieces:
        ax, ay = places[index]
        lines.append('\t<piece x="%d" y="%d" w="%d" h="%d" at_x="%d" at_y="%d"/>'
                     % (px, py, pw, ph, ax, ay))
    lines.append("</crop>")
    with open(crop_map_path(path), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def open_picture(path):
    """A picture as the game draws it: a cropped sheet put back whole."""
    img = Image.open(path).convert("RGBA")
    if not os.path.exists(crop_map_path(path)):
        return img
    import xml.etree.ElementTree as ET
    root = ET.parse(crop_map_path(path)).getroot()
    whole = Image.new("RGBA", (int(root.get("w")), int(root.get("h"))), (0, 0, 0, 0))
    for p in root.iter("piece"):
        x, y, w, h, ax, ay = (int(p.get(k)) for k in ("x", "y", "w", "h", "at_x", "at_y"))
        whole.paste(img.crop((ax, ay, ax + w, ay + h)), (x, y))
    return whole


def vertical_gradient(w, h, stops):
    """stops: list of (position 0..1, colour). Returns an RGB image."""
    column = Image.new("RGB", (1, h))
    px = column.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if p0 <= t <= p1:
                px[0, y] = mix(c0, c1, (t - p0) / max(1e-9, p1 - p0))
                break
        else:
            px[0, y] = stops[-1][1] if t > stops[-1][0] else stops[0][1]
    return column.resize((w, h), Image.NEAREST)


def horizontal_alpha(w, h, a0, a1, x0=0.0, x1=1.0):
    """An L mask fading from a0 at x0*w to a1 at x1*w."""
    row = Image.new("L", (w, 1))
    px = row.load()
    for x in range(w):
        t = x / max(1, w - 1)
        if t <= x0:
            v = a0
        elif t >= x1:
            v = a1
        else:
            u = (t - x0) / (x1 - x0)
            u = u * u * (3 - 2 * u)
            v = a0 + (a1 - a0) * u
        px[x, 0] = int(round(v))
    return row.resize((w, h), Image.NEAREST)


def radial_mask(w, h, cx, cy, rx, ry, strength=255):
    """A soft elliptical glow mask, brightest at (cx, cy)."""
    base = Image.radial_gradient("L")  # 256x256, 0 at centre, 255 at the rim
    base = base.point(lambda v: max(0, 255 - int(v * 1.42)))
    base = base.point(lambda v: int(strength * (v / 255.0) ** 2))
    glow = base.resize((int(rx * 2), int(ry * 2)), Image.BILINEAR)
    mask = Image.new("L", (w, h), 0)
    mask.paste(glow, (int(cx - rx), int(cy - ry)))
    return mask


def add_light(img, mask, color):
    """Adds coloured light through a mask (screen-like brightening)."""
    layer = Image.new("RGB", img.size, color)
    lit = ImageChops.screen(img, layer)
    return Image.composite(lit, img, mask)


def vignette(img, strength=120):
    w, h = img.size
    mask = radial_mask(w, h, w / 2, h / 2, w * 0.85, h * 0.95, 255)
    mask = mask.point(lambda v: strength - v * strength // 255)
    return Image.composite(Image.new("RGB", img.size, INK), img, mask)


def diamond(draw, cx, cy, r, fill):
    draw.polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=fill)


def top_for_middle(font_id, y):
    """The top of a line of that font whose middle is at y: where the game,
    which places text by its top, writes a line the pictures centred."""
    ascent, descent = game_font(font_id).getmetrics()
    return y - (ascent + descent) // 2


def text_size(fnt, text):
    box = fnt.getbbox(text)
    return box[2] - box[0], box[3] - box[1]


def draw_text(img, xy, text, fnt, color, anchor="la", shadow=True, shadow_color=INK, shadow_offset=(0, 2), shadow_blur=2):
    """Draws text with a soft drop shadow onto an RGB or RGBA image."""
    if shadow:
        layer = Image.new("L", img.size, 0)
        ImageDraw.Draw(layer).text((xy[0] + shadow_offset[0], xy[1] + shadow_offset[1]), text, font=fnt, fill=200, anchor=anchor)
        if shadow_blur:
            layer = layer.filter(ImageFilter.GaussianBlur(shadow_blur))
        shade = Image.new(img.mode, img.size, rgba(shadow_color) if img.mode == "RGBA" else shadow_color)
        img.paste(shade, (0, 0), layer)
    ImageDraw.Draw(img).text(xy, text, font=fnt, fill=rgba(color) if img.mode == "RGBA" else color, anchor=anchor)


def supersample(w, h, scale, draw_fn, mode="RGBA"):
    """Draws at scale x the size and reduces, for smooth edges on small shapes."""
    big = Image.new(mode, (w * scale, h * scale), (0, 0, 0, 0) if mode == "RGBA" else 0)
    draw_fn(big, ImageDraw.Draw(big), scale)
    return big.resize((w, h), Image.LANCZOS)


def panel_overlay(size, box, fill_alpha=215, radius=10, ornaments=True):
    """The one panel style: ink fill, copper rim, faint amber inner line,
    small diamonds on the corners. Returns an RGBA layer of the given size."""
    w, h = size
    s = 2

    def paint(img, d, k):
        x0, y0, x1, y1 = [v * k for v in box]
        d.rounded_rectangle((x0, y0, x1, y1), radius=radius * k, fill=rgba(NIGHT, fill_alpha), outline=rgba(COPPER), width=2 * k)
        inset = 6 * k
        d.rounded_rectangle((x0 + inset, y0 + inset, x1 - inset, y1 - inset), radius=max(1, (radius - 4)) * k, outline=rgba(AMBER, 70), width=k)
        if ornaments:
            for cx, cy in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
                diamond(d, cx, cy, 7 * k, rgba(COPPER))
                diamond(d, cx, cy, 3 * k, rgba(GLOW))

    return supersample(w, h, s, paint)


def soft_shadow(size, box, radius=12, blur=10, alpha=160, offset=(0, 6)):
    w, h = size
    mask = Image.new("L", size, 0)
    x0, y0, x1, y1 = box
    ImageDraw.Draw(mask).rounded_rectangle((x0 + offset[0], y0 + offset[1], x1 + offset[0], y1 + offset[1]), radius=radius, fill=alpha)
    mask = mask.filter(ImageFilter.GaussianBlur(blur))
    layer = Image.new("RGBA", size, rgba(INK, 0))
    layer.putalpha(mask)
    return layer


def compose_panel(img, box, fill_alpha=215, ornaments=True):
    """Shadow plus panel onto an RGB picture."""
    base = img.convert("RGBA")
    base.alpha_composite(soft_shadow(img.size, box))
    base.alpha_composite(panel_overlay(img.size, box, fill_alpha, ornaments=ornaments))
    return base.convert("RGB")
