"""Head-and-shoulders portraits for the speaker display, from the same outfits.

A portrait is a 200x240 cameo in the panel style: night fill with lamplight
behind the head, a copper rim and an amber inner line. The person faces the
viewer; the mood picks the brows, eyes and mouth: "" middling, "f" friendly,
"e" hostile.
"""

import math

from PIL import Image, ImageDraw, ImageFilter

import art
from figures import OUTLINE, Painter, shade, tint

W, H = 200, 240
SCALE = 1


def _backdrop():
    img = art.vertical_gradient(W, H, [(0.0, (30, 38, 64)), (1.0, art.NIGHT)]).convert("RGBA")
    glow = art.radial_mask(W, H, W / 2, 96, 110, 100, 150)
    img = art.add_light(img.convert("RGB"), glow, (150, 96, 70)).convert("RGBA")
    return img


def _frame(img):
    def paint(im, d, k):
        d.rounded_rectangle((1 * k, 1 * k, (W - 2) * k, (H - 2) * k), radius=12 * k, outline=art.rgba(art.COPPER), width=3 * k)
        d.rounded_rectangle((8 * k, 8 * k, (W - 9) * k, (H - 9) * k), radius=8 * k, outline=art.rgba(art.AMBER, 80), width=k)
        for cx, cy in ((2, 2), (W - 3, 2), (2, H - 3), (W - 3, H - 3)):
            art.diamond(d, cx * k, cy * k, 7 * k, art.rgba(art.COPPER))
            art.diamond(d, cx * k, cy * k, 3 * k, art.rgba(art.GLOW))
    ring = art.supersample(W, H, 4, paint)
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).rounded_rectangle((1, 1, W - 2, H - 2), radius=12, fill=255)
    out = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    out.paste(img, (0, 0), mask)
    out.alpha_composite(ring)
    return out


def _mirror(pts, cx):
    return [(2 * cx - x, y) for x, y in pts]


def portrait(look, mood="", child=False):
    cx = W / 2
    hy = 104 if not child else 112           # centre of the face
    hw = 40 if not child else 40             # half width of the face
    hh = 50 if not child else 44             # half height
    pt = Painter(W, H, SCALE)
    wb = look.width

    # hair that falls behind the shoulders
    if look.hair_style in ("long", "braid") and look.hat != "hood":
        pt.poly([(cx - hw - 6, hy - 20), (cx + hw + 6, hy - 20), (cx + hw + 14, hy + 80), (cx - hw - 14, hy + 80)], shade(look.hair, 0.15))
    if look.hat == "hood":
        pt.poly([(cx - hw - 20, H), (cx - hw - 18, hy - 10), (cx - 20, hy - hh - 22), (cx + 20, hy - hh - 22), (cx + hw + 18, hy - 10),
                 (cx + hw + 20, H)], look.hat_color)
    # shoulders and coat
    sh = 86 * min(1.25, wb)
    top = hy + hh - 2
    coat = [(cx - sh, H + 4), (cx - sh + 4, top + 44), (cx - sh * 0.62, top + 24), (cx - 20, top + 14), (cx + 20, top + 14),
            (cx + sh * 0.62, top + 24), (cx + sh - 4, top + 44), (cx + sh, H + 4)]
    pt.poly(coat, look.coat)
    pt.line([(cx - sh + 10, top + 50), (cx - sh * 0.6, top + 30)], tint(look.coat, 0.25), 2)
    if look.sleeves == "bare":
        for sgn in (-1, 1):
            pt.poly([(cx + sgn * sh * 0.62, top + 26), (cx + sgn * (sh - 4), top + 46), (cx + sgn * sh, H + 4), (cx + sgn * sh * 0.72, H + 4)],
                    look.skin)
    if look.apron:
        pt.poly([(cx - 30, top + 32), (cx + 30, top + 32), (cx + 34, H + 4), (cx - 34, H + 4)], look.apron)
        pt.line([(cx - 30, top + 32), (cx - 44, top + 16)], shade(look.apron, 0.2), 2.4)
        pt.line([(cx + 30, top + 32), (cx + 44, top + 16)], shade(look.apron, 0.2), 2.4)
    if look.emblem:
        pt.poly([(cx, top + 40), (cx + 12, top + 54), (cx, top + 68), (cx - 12, top + 54)], look.emblem)
    if look.buttons:
        for i in range(3):
            pt.circle((cx + 2, top + 34 + i * 16), 2.6, look.buttons)
    if look.satchel:
        pt.line([(cx - sh * 0.55, top + 24), (cx + sh * 0.4, H)], look.satchel, 6)
    # collar, scarf or a shirt at the throat
    neck_c = shade(look.skin, 0.18)
    pt.poly([(cx - 16, hy + hh - 24), (cx + 16, hy + hh - 24), (cx + 18, top + 18), (cx - 18, top + 18)], neck_c)
    if look.collar:
        pt.poly([(cx - 30, top + 10), (cx - 4, top + 34), (cx - 10, top + 46), (cx - 40, top + 22)], look.collar)
        pt.poly(_mirror([(cx - 30, top + 10), (cx - 4, top + 34), (cx - 10, top + 46), (cx - 40, top + 22)], cx), look.collar)
    if look.scarf:
        pt.poly([(cx - 30, top + 6), (cx + 30, top + 6), (cx + 26, top + 26), (cx - 26, top + 26)], look.scarf)
        pt.poly([(cx + 6, top + 20), (cx + 22, top + 22), (cx + 18, top + 62), (cx + 6, top + 58)], shade(look.scarf, 0.12))

    # ears, face
    for sgn in (-1, 1):
        pt.ellipse((cx + sgn * hw - 8, hy - 6, cx + sgn * hw + 8, hy + 16), shade(look.skin, 0.08))
    face = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        x = math.sin(a)
        y = -math.cos(a)
        # narrower at the chin
        squeeze = 1.0 - 0.22 * max(0.0, y) ** 1.5
        face.append((cx + x * hw * squeeze, hy + y * hh))
    pt.poly(face, look.skin)
    if child:
        for sgn in (-1, 1):
            pt.ellipse((cx + sgn * 24 - 9, hy + 14, cx + sgn * 24 + 9, hy + 24), art.mix(look.skin, (230, 120, 110), 0.35), outline=False)

    _features(pt, look, cx, hy, hw, hh, mood, child)
    _front_hair(pt, look, cx, hy, hw, hh)
    _front_hat(pt, look, cx, hy, hw, hh)

    img = _backdrop()
    shadow = pt.result(W, H, SCALE)
    drop = Image.new("RGBA", (W, H), art.rgba(art.INK, 0))
    drop.putalpha(shadow.getchannel("A").filter(ImageFilter.GaussianBlur(5)).point(lambda v: v * 120 // 255))
    img.alpha_composite(drop, (0, 4))
    img.alpha_composite(shadow)
    return _frame(img)


def _features(pt, look, cx, hy, hw, hh, mood, child):
    eye_y = hy - 2
    eye_dx = 17 if not child else 17
    eye_r = 6.5 if not child else 8.0
    brow_c = shade(look.hair if look.hair_style != "bald" else look.beard or look.moustache or look.hair, 0.15)
    for sgn in (-1, 1):
        ex = cx + sgn * eye_dx
        open_ = 0.62 if mood == "e" else (0.8 if mood == "f" else 1.0)
        pt.ellipse((ex - eye_r * 1.2, eye_y - eye_r * open_, ex + eye_r * 1.2, eye_y + eye_r * open_), (246, 240, 228), outline=False)
        ir = eye_r * (0.62 if not child else 0.7)
        pt.ellipse((ex - ir, eye_y - ir * min(1.0, open_ + 0.2), ex + ir, eye_y + ir * min(1.0, open_ + 0.2)), (78, 60, 50), outline=False)
        pt.circle((ex, eye_y), ir * 0.45, art.INK, outline=False)
        pt.circle((ex + 1.6, eye_y - 1.8), ir * 0.22, (250, 246, 236), outline=False)
        # upper lid line
        pt.line([(ex - eye_r * 1.25, eye_y - eye_r * open_ * 0.2), (ex, eye_y - eye_r * open_ - 0.5), (ex + eye_r * 1.25, eye_y - eye_r * open_ * 0.2)],
                art.INK, 1.8)
        if mood == "f":
            pt.line([(ex - eye_r, eye_y + eye_r * 0.9), (ex, eye_y + eye_r * 0.55), (ex + eye_r, eye_y + eye_r * 0.9)], shade(look.skin, 0.35), 1.2)
        # brows
        inner, outer = cx + sgn * 7, cx + sgn * (eye_dx + 12)
        if mood == "e":
            brow = [(inner, eye_y - 9), (outer, eye_y - 17)]
        elif mood == "f":
            brow = [(inner, eye_y - 16), ((inner + outer) / 2, eye_y - 20), (outer, eye_y - 16)]
        else:
            brow = [(inner, eye_y - 14), ((inner + outer) / 2, eye_y - 16), (outer, eye_y - 14)]
        pt.line(brow, brow_c, 4.0 if not child else 3.0)
    # nose
    ny = hy + (16 if not child else 12)
    pt.line([(cx - 2, eye_y + 4), (cx - 5, ny), (cx + 1, ny + 3), (cx + 6, ny)], shade(look.skin, 0.4), 2.0)
    # mouth
    my = hy + (30 if not child else 24)
    mw = 13 if not child else 10
    if mood == "f":
        pt.poly([(cx - mw - 2, my - 3), (cx + mw + 2, my - 3), (cx + mw - 2, my + 3), (cx, my + 7), (cx - mw + 2, my + 3)], (120, 50, 50))
        pt.poly([(cx - mw, my - 2.5), (cx + mw, my - 2.5), (cx + mw - 4, my + 0.5), (cx - mw + 4, my + 0.5)], (244, 238, 226), outline=False)
    elif mood == "e":
        pt.line([(cx - mw, my + 4), (cx - mw * 0.4, my), (cx + mw * 0.4, my), (cx + mw, my + 4)], art.INK, 2.4)
    else:
        pt.line([(cx - mw, my), (cx, my + 1.5), (cx + mw, my)], art.INK, 2.2)
    if look.beard:
        pts = [(cx - hw + 2, hy + 2), (cx - hw + 8, hy + 30), (cx - 18, hy + hh + 8), (cx, hy + hh + 14), (cx + 18, hy + hh + 8),
               (cx + hw - 8, hy + 30), (cx + hw - 2, hy + 2), (cx + hw - 10, hy + 20), (cx + 12, my + 8), (cx - 12, my + 8),
               (cx - hw + 10, hy + 20)]
        pt.poly(pts, look.beard)
        pt.line([(cx - mw, my), (cx, my + 1.5), (cx + mw, my)] if mood != "f" else [(cx - mw, my - 1), (cx, my + 4), (cx + mw, my - 1)],
                shade(look.beard, 0.6), 2.4)
    if look.moustache or look.beard:
        col = look.moustache or look.beard
        pt.poly([(cx - 2, my - 8), (cx - mw - 6, my - 4), (cx - mw - 8, my + 3), (cx - 3, my - 3), (cx + 3, my - 3), (cx + mw + 8, my + 3),
                 (cx + mw + 6, my - 4), (cx + 2, my - 8)], col)


def _front_hair(pt, look, cx, hy, hw, hh):
    style = look.hair_style
    if look.hat in ("hood", "kerchief", "kettle", "peaked"):
        # only the sides show under these
        if style != "bald":
            for sgn in (-1, 1):
                pt.poly([(cx + sgn * (hw + 2), hy - 24), (cx + sgn * (hw - 8), hy - 28), (cx + sgn * (hw - 6), hy - 4), (cx + sgn * (hw + 2), hy + 2)],
                        look.hair)
        return
    if style == "bald":
        for sgn in (-1, 1):
            pt.poly([(cx + sgn * (hw + 3), hy - 18), (cx + sgn * (hw - 6), hy - 22), (cx + sgn * (hw - 5), hy), (cx + sgn * (hw + 3), hy + 4)],
                    look.hair)
        return
    cap = [(cx - hw - 4, hy + 4), (cx - hw - 6, hy - 24), (cx - hw + 4, hy - hh + 6), (cx - 14, hy - hh - 6), (cx + 16, hy - hh - 5),
           (cx + hw - 2, hy - hh + 8), (cx + hw + 6, hy - 22), (cx + hw + 4, hy + 4), (cx + hw - 4, hy - 12), (cx + hw - 12, hy - 30)]
    if style == "fringe":
        cap += [(cx + 20, hy - 22), (cx + 8, hy - 30), (cx - 6, hy - 22), (cx - 18, hy - 30), (cx - hw + 10, hy - 22)]
    else:
        cap += [(cx + 6, hy - hh + 10), (cx - 20, hy - 30), (cx - hw + 6, hy - 16)]
    cap += [(cx - hw + 2, hy - 6)]
    pt.poly(cap, look.hair)
    pt.line([(cx - 10, hy - hh - 2), (cx + 18, hy - hh + 2)], tint(look.hair, 0.25), 2)
    if style == "bun":
        pt.circle((cx + 4, hy - hh - 12), 14, look.hair)


def _front_hat(pt, look, cx, hy, hw, hh):
    hat, col = look.hat, look.hat_color
    band = look.hat_band or shade(col, 0.4)
    top = hy - hh
    if hat == "peaked":
        pt.poly([(cx - hw - 2, top + 26), (cx - hw - 6, top - 6), (cx + hw + 6, top - 6), (cx + hw + 2, top + 26)], col)
        pt.poly([(cx - hw - 2, top + 14), (cx + hw + 2, top + 14), (cx + hw + 2, top + 24), (cx - hw - 2, top + 24)], band, outline=False)
        pt.poly([(cx - hw + 4, top + 24), (cx + hw - 4, top + 24), (cx + hw - 14, top + 34), (cx - hw + 14, top + 34)], shade(col, 0.55))
        pt.circle((cx, top + 10), 4, band)
    elif hat == "brim":
        pt.ellipse((cx - hw - 40, top + 10, cx + hw + 40, top + 32), col)
        pt.poly([(cx - hw + 2, top + 20), (cx - hw + 8, top - 20), (cx + hw - 8, top - 20), (cx + hw - 2, top + 20)], col)
        pt.poly([(cx - hw + 3, top + 8), (cx + hw - 3, top + 8), (cx + hw - 2, top + 18), (cx - hw + 2, top + 18)], band, outline=False)
    elif hat == "flat":
        pt.poly([(cx - hw - 6, top + 22), (cx - hw - 2, top - 2), (cx - 10, top - 12), (cx + hw + 10, top - 4), (cx + hw + 8, top + 22)], col)
        pt.poly([(cx - hw + 2, top + 20), (cx + hw, top + 20), (cx + hw - 8, top + 30), (cx - hw + 8, top + 30)], shade(col, 0.45))
    elif hat == "cap":
        pt.poly([(cx - hw - 4, top + 22), (cx - hw + 2, top - 6), (cx + hw - 2, top - 6), (cx + hw + 4, top + 22)], col)
        pt.poly([(cx - hw + 4, top + 20), (cx + hw - 4, top + 20), (cx + hw - 12, top + 30), (cx - hw + 12, top + 30)], shade(col, 0.45))
    elif hat == "kettle":
        pt.poly([(cx - hw - 30, top + 24), (cx + hw + 30, top + 24), (cx + hw + 22, top + 34), (cx - hw - 22, top + 34)], col)
        pt.poly([(cx - hw + 2, top + 26), (cx - hw + 6, top - 4), (cx, top - 16), (cx + hw - 6, top - 4), (cx + hw - 2, top + 26)], col)
        pt.line([(cx - 14, top - 6), (cx + 10, top - 10)], tint(col, 0.45), 2)
    elif hat == "hood":
        pt.poly([(cx - hw - 10, hy + 10), (cx - hw - 8, top + 4), (cx - 16, top - 14), (cx + 16, top - 14), (cx + hw + 8, top + 4),
                 (cx + hw + 10, hy + 10), (cx + hw - 2, hy - 12), (cx + hw - 10, top + 16), (cx, top + 8), (cx - hw + 10, top + 16),
                 (cx - hw + 2, hy - 12)], col)
    elif hat == "kerchief":
        pt.poly([(cx - hw - 6, hy - 4), (cx - hw - 2, top + 4), (cx - 10, top - 10), (cx + 12, top - 10), (cx + hw + 2, top + 4),
                 (cx + hw + 6, hy - 4), (cx + hw - 4, top + 22), (cx - hw + 4, top + 22)], col)
        pt.line([(cx - hw + 2, top + 18), (cx + hw - 2, top + 18)], band, 3)
