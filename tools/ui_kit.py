"""Buttons, arrows, slider parts, panels, cursors and small icons.

One button style everywhere: a slate plate with a copper rim. Hovered, the
plate lightens and the rim turns amber with a diamond at each end; pressed,
the plate sinks to ink with an inner shadow.
"""

from PIL import Image, ImageDraw, ImageFilter

import art
import layout

SS = 4  # supersampling for crisp rounded edges


def _plate(w, h, state, radius=7):
    top, bottom = {
        "normal": ((46, 58, 92), art.NIGHT),
        "hover": ((68, 84, 128), art.SLATE),
        "pressed": (art.INK, (28, 36, 60)),
    }[state]
    rim = art.COPPER if state == "normal" else art.AMBER
    fill = art.vertical_gradient(w * SS, h * SS, [(0.0, top), (1.0, bottom)]).convert("RGBA")
    mask = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), radius=radius * SS, fill=242)
    plate = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    plate.paste(fill, (0, 0), mask)
    d = ImageDraw.Draw(plate)
    if state == "pressed":
        shade = Image.new("L", (w * SS, h * SS), 0)
        ImageDraw.Draw(shade).rectangle((0, 0, w * SS, 6 * SS), fill=120)
        shade = shade.filter(ImageFilter.GaussianBlur(4 * SS))
        dark = Image.new("RGBA", plate.size, art.rgba(art.INK))
        plate.paste(dark, (0, 0), Image.composite(shade, Image.new("L", shade.size, 0), mask))
    else:
        d.line((radius * SS, 3 * SS, w * SS - radius * SS, 3 * SS), fill=art.rgba(art.PARCHMENT, 40), width=SS)
    d.rounded_rectangle((SS, SS, w * SS - 1 - SS, h * SS - 1 - SS), radius=radius * SS, outline=art.rgba(rim), width=2 * SS)
    if state != "normal" and w >= 120:
        for cx in (14 * SS, w * SS - 14 * SS):
            art.diamond(d, cx, h * SS // 2, 5 * SS, art.rgba(art.AMBER))
    return plate.resize((w, h), Image.LANCZOS)


def button(w, h, state):
    return _plate(w, h, state)


def arrow_button(size, direction, state):
    """A square plate with a chevron pointing left or right."""
    w, h = size
    plate = _plate(w, h, state, radius=10)
    big = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    cx, cy = w * SS / 2, h * SS / 2
    s = 9 * SS
    sign = 1 if direction == "next" else -1
    pts = [(cx - sign * s * 0.5, cy - s), (cx + sign * s * 0.6, cy), (cx - sign * s * 0.5, cy + s)]
    color = art.PARCHMENT if state == "normal" else art.AMBER
    d.line(pts, fill=art.rgba(color), width=4 * SS, joint="curve")
    plate.alpha_composite(big.resize((w, h), Image.LANCZOS))
    return plate


def slider_bar(w, h, track=16):
    """The track runs across the middle of a picture as tall as the knob,
    because the game draws the knob's top level with the bar's."""
    def paint(img, d, k):
        y0 = (h - track) * k // 2
        y1 = y0 + track * k
        d.rounded_rectangle((0, y0, w * k - 1, y1 - 1), radius=track * k // 2, fill=art.rgba(art.INK, 235), outline=art.rgba(art.COPPER), width=2 * k)
        mid = (y0 + y1) // 2
        d.rounded_rectangle((5 * k, mid - k, w * k - 5 * k, mid + k), radius=k, fill=art.rgba(art.SLATE_HI))
        for i in range(1, 8):
            x = w * k * i // 8
            d.line((x, y0 + 4 * k, x, y1 - 4 * k), fill=art.rgba(art.COPPER, 110), width=k)
    return art.supersample(w, h, SS, paint)


def toggle(w, h, state):
    """A check box on a plate. Normal: empty box; pressed: the plate sunk
    and the box ticked (the game swaps the two while the toggle is on);
    hover: only an amber rim, drawn over whichever plate shows."""
    if state == "hover":
        def rim(img, d, k):
            d.rounded_rectangle((k, k, w * k - 1 - k, h * k - 1 - k), radius=7 * k, outline=art.rgba(art.AMBER), width=2 * k)
            for cx in (14 * k, w * k - 14 * k):
                art.diamond(d, cx, h * k // 2, 5 * k, art.rgba(art.AMBER))
        return art.supersample(w, h, SS, rim)
    plate = _plate(w, h, "normal" if state == "normal" else "pressed")
    ticked = state == "pressed"

    def box(img, d, k):
        x0, y0 = 26 * k, (h // 2 - 12) * k
        d.rounded_rectangle((x0, y0, x0 + 24 * k, y0 + 24 * k), radius=4 * k, fill=art.rgba(art.INK), outline=art.rgba(art.COPPER), width=2 * k)
        if ticked:
            d.line([(x0 + 5 * k, y0 + 12 * k), (x0 + 10 * k, y0 + 18 * k), (x0 + 20 * k, y0 + 6 * k)],
                   fill=art.rgba(art.AMBER), width=4 * k, joint="curve")
    plate.alpha_composite(art.supersample(w, h, SS, box))
    return plate


def mod_button(w, h, state):
    """A content pack's plate: room for its name at the top, an open book
    and a rule below."""
    plate = _plate(w, h, state)
    color = art.PARCHMENT if state == "normal" else art.AMBER

    def ornament(img, d, k):
        y = (h - 30) * k
        d.line((20 * k, y, (w - 64) * k, y), fill=art.rgba(art.COPPER), width=2 * k)
        art.diamond(d, 20 * k, y, 4 * k, art.rgba(art.AMBER))
        # the book: two pages with a spine
        cx, cy = (w - 38) * k, (h - 32) * k
        for sign in (-1, 1):
            d.polygon([(cx, cy - 10 * k), (cx + sign * 18 * k, cy - 14 * k), (cx + sign * 18 * k, cy + 10 * k), (cx, cy + 14 * k)],
                      fill=art.rgba(art.INK), outline=art.rgba(color))
            for i in range(3):
                yy = cy - 6 * k + i * 6 * k
                d.line((cx + sign * 4 * k, yy, cx + sign * 14 * k, yy - 3 * k), fill=art.rgba(color, 150), width=k)
    plate.alpha_composite(art.supersample(w, h, SS, ornament))
    return plate


def save_slot(w, h, state):
    """A saved game's plate: its name on top over a copper rule, the level,
    difficulty and date below."""
    plate = _plate(w, h, state)

    def rule(img, d, k):
        y = layout.SAVE_RULE_Y * k
        d.line((16 * k, y, (w - 16) * k, y), fill=art.rgba(art.COPPER), width=2 * k)
        art.diamond(d, (w - 16) * k, y, 4 * k, art.rgba(art.AMBER if state != "normal" else art.COPPER))
    plate.alpha_composite(art.supersample(w, h, SS, rule))
    return plate


def slider_knob(w, h, dragging):
    def paint(img, d, k):
        body = art.AMBER if dragging else art.COPPER
        d.rounded_rectangle((k, k, w * k - k, h * k - k), radius=5 * k, fill=art.rgba(body), outline=art.rgba(art.INK), width=2 * k)
        d.rounded_rectangle((4 * k, 4 * k, w * k - 4 * k, h * k // 3), radius=3 * k, fill=art.rgba(art.GLOW if dragging else art.AMBER, 160))
        for i in range(3):
            y = h * k // 2 + (i - 1) * 5 * k
            d.line((7 * k, y, w * k - 7 * k, y), fill=art.rgba(art.EMBER), width=k)
    return art.supersample(w, h, SS, paint)


def panel(w, h):
    layer = art.panel_overlay((w, h), (8, 8, w - 9, h - 9), fill_alpha=232)
    return layer


def mouse_cursor():
    """24x24 arrow; its tip is the top-left pixel, where the game puts the pointer."""
    def paint(img, d, k):
        pts = [(1, 1), (1, 19), (6, 14.5), (9.5, 22), (13, 20.5), (9.5, 13.5), (16, 13.5)]
        pts = [(x * k, y * k) for x, y in pts]
        d.polygon(pts, fill=art.rgba(art.INK))
        inner = [(2.6, 4.6), (2.6, 15.6), (6.5, 12.2), (10.2, 19.8), (11, 19.4), (7.6, 12.1), (12.4, 12.1)]
        d.polygon([(x * k, y * k) for x, y in inner], fill=art.rgba(art.PARCHMENT))
        d.line([(2.6 * k, 4.6 * k), (12.4 * k, 12.1 * k)], fill=art.rgba(art.AMBER), width=k)
    shadow = art.supersample(24, 24, SS, lambda img, d, k: d.polygon([((x + 1.2) * k, (y + 1.6) * k) for x, y in [(1, 1), (1, 19), (6, 14.5), (9.5, 22), (13, 20.5), (9.5, 13.5), (16, 13.5)]], fill=(0, 0, 0, 90)))
    shadow = shadow.filter(ImageFilter.GaussianBlur(0.8))
    shadow.alpha_composite(art.supersample(24, 24, SS, paint))
    return shadow


def _arrow_frame(w, h, direction, offset, glow):
    """One frame of an exit arrow: a bold chevron pair pointing the way out."""
    def paint(img, d, k):
        cx, cy = w * k / 2, h * k / 2
        dx, dy = {"down": (0, 1), "up": (0, -1), "left": (-1, 0), "right": (1, 0)}[direction]
        cx += dx * offset * k
        cy += dy * offset * k
        size = 13 * k

        def chevron(shift, color, width):
            px, py = cx + dx * shift, cy + dy * shift
            if dx == 0:
                pts = [(px - size, py - dy * size * 0.55), (px, py + dy * size * 0.55), (px + size, py - dy * size * 0.55)]
            else:
                pts = [(px - dx * size * 0.55, py - size), (px + dx * size * 0.55, py), (px - dx * size * 0.55, py + size)]
            d.line(pts, fill=color, width=width, joint="curve")

        for shift, a in ((-7 * k, 150), (5 * k, 255)):
            chevron(shift, art.rgba(art.INK, a), 9 * k)
        for shift, a in ((-7 * k, int(150 * glow)), (5 * k, 255)):
            chevron(shift, art.rgba(art.mix(art.AMBER, art.GLOW, glow), a), 5 * k)
    return art.supersample(w, h, SS, paint)


def exit_strip(direction, frame_w, frame_h=44, frames=4):
    """A horizontal strip of frames; the arrow nudges outwards and back."""
    offsets = [0, 2, 4, 2]
    glows = [0.2, 0.6, 1.0, 0.6]
    strip = Image.new("RGBA", (frame_w * frames, frame_h), (0, 0, 0, 0))
    for i in range(frames):
        strip.alpha_composite(_arrow_frame(frame_w, frame_h, direction, offsets[i], glows[i]), (i * frame_w, 0))
    return strip


def talk_bubble(w=44, h=40):
    """Speech bubble shown over a person who can be talked to."""
    def paint(img, d, k):
        d.rounded_rectangle((2 * k, 2 * k, (w - 2) * k, (h - 12) * k), radius=10 * k, fill=art.rgba(art.INK))
        d.polygon([(10 * k, (h - 14) * k), (10 * k, (h - 2) * k), (22 * k, (h - 14) * k)], fill=art.rgba(art.INK))
        d.rounded_rectangle((4 * k, 4 * k, (w - 4) * k, (h - 14) * k), radius=8 * k, fill=art.rgba(art.PARCHMENT))
        d.polygon([(12 * k, (h - 15) * k), (12 * k, (h - 6) * k), (20 * k, (h - 15) * k)], fill=art.rgba(art.PARCHMENT))
        cy = (h - 12) * k / 2 + k
        for i in range(3):
            cx = (w / 2 + (i - 1) * 9) * k
            d.ellipse((cx - 2.6 * k, cy - 2.6 * k, cx + 2.6 * k, cy + 2.6 * k), fill=art.rgba(art.EMBER))
    return art.supersample(w, h, SS, paint)


def hit_spark(size=56):
    """The flash on whoever takes a blow: an eight-pointed star of lamplight
    with an amber core and an ink outline, so it reads on any background."""
    import math

    def paint(img, d, k):
        c = size * k / 2

        def star(outer, inner, color):
            pts = []
            for i in range(16):
                r = outer if i % 2 == 0 else inner
                a = math.pi * i / 8 + math.pi / 16
                pts.append((c + math.cos(a) * r * k, c + math.sin(a) * r * k))
            d.polygon(pts, fill=art.rgba(color))

        star(size * 0.5 - 1, size * 0.2, art.INK)
        star(size * 0.5 - 4, size * 0.15, art.GLOW)
        star(size * 0.3, size * 0.12, art.AMBER)
        r = size * 0.08 * k
        d.ellipse((c - r, c - r, c + r, c + r), fill=art.rgba(art.PARCHMENT))
    return art.supersample(size, size, SS, paint)


def tell_flash(size=48):
    """Over a foe about to strike, for as long as the blow winds up: a
    warning diamond in ember and lamplight around a bold stroke and dot,
    outlined in ink to read on any background."""
    def paint(img, d, k):
        c = size * k / 2

        def diamond(r, color):
            d.polygon([(c, c - r * k), (c + r * k, c), (c, c + r * k), (c - r * k, c)], fill=art.rgba(color))

        diamond(size * 0.5 - 1, art.INK)
        diamond(size * 0.5 - 4, art.GLOW)
        diamond(size * 0.5 - 8, art.EMBER)
        w = size * 0.07 * k
        d.rounded_rectangle((c - w, c - size * 0.25 * k, c + w, c + size * 0.07 * k), radius=w, fill=art.rgba(art.GLOW))
        d.ellipse((c - w, c + size * 0.13 * k, c + w, c + size * 0.13 * k + 2 * w), fill=art.rgba(art.GLOW))
    return art.supersample(size, size, SS, paint)


def guard_flash(size=96):
    """Where a blow is caught on a guard: an arc of cool light, the shape of a
    raised forearm, outlined in ink; unlike the burst of a blow that lands."""
    def paint(img, d, k):
        box = (size * 0.1 * k, size * 0.1 * k, size * 0.9 * k, size * 0.9 * k)
        d.arc(box, 200, 340, fill=art.rgba(art.INK), width=int(size * 0.16 * k))
        d.arc(box, 205, 335, fill=art.rgba(art.PARCHMENT), width=int(size * 0.09 * k))
    return art.supersample(size, size, SS, paint)


def hit_flash(size=132):
    """The burst of a blow landing, shown only for the moment the fight holds
    still: twelve rays of lamplight around an open middle, where the hit
    spark sits, outlined in ink to read on any background."""
    import math

    def paint(img, d, k):
        c = size * k / 2
        for i in range(12):
            a = math.pi * i / 6 + math.pi / 12
            for width, reach, color in ((0.11, 0.5, art.INK), (0.07, 0.47, art.GLOW)):
                inner = size * 0.27
                outer = size * reach
                side = (a + math.pi / 2)
                w = size * width / 2
                pts = [(c + math.cos(a) * inner * k + math.cos(side) * w * 0.4 * k,
                        c + math.sin(a) * inner * k + math.sin(side) * w * 0.4 * k),
                       (c + math.cos(a) * outer * k, c + math.sin(a) * outer * k),
                       (c + math.cos(a) * inner * k - math.cos(side) * w * 0.4 * k,
                        c + math.sin(a) * inner * k - math.sin(side) * w * 0.4 * k)]
                mid = ((c + math.cos(a) * (inner + outer) / 2 * k + math.cos(side) * w * k,
                        c + math.sin(a) * (inner + outer) / 2 * k + math.sin(side) * w * k),
                       (c + math.cos(a) * (inner + outer) / 2 * k - math.cos(side) * w * k,
                        c + math.sin(a) * (inner + outer) / 2 * k - math.sin(side) * w * k))
                d.polygon([pts[0], mid[0], pts[1], mid[1], pts[2]], fill=art.rgba(color))
    return art.supersample(size, size, SS, paint)


def look_button(looks, state, size):
    """A tall plate showing a player look standing in a pool of lamplight; with
    several looks, their shadows side by side under a question mark (a look
    drawn by chance). The caption is drawn by the game under the figure."""
    import figures

    w, h = size
    plate = _plate(w, h, state, radius=10)
    light = art.radial_mask(w, h, w / 2, h * 0.5, w * 0.46, h * 0.42, 120 if state == "normal" else 175)
    glow = Image.new("RGBA", (w, h), art.rgba(art.AMBER if state != "pressed" else art.COPPER, 0))
    glow.putalpha(Image.composite(light, Image.new("L", (w, h), 0), plate.getchannel("A")))
    plate.alpha_composite(glow)
    fig_h = 284
    scale = fig_h / float(figures.FRAME_H)
    if len(looks) == 1:
        fig = figures.draw_figure(looks[0], figures.stand(), scale=scale)
        plate.alpha_composite(fig, ((w - fig.size[0]) // 2, 14))
    else:
        small = scale * 0.62
        for i, look in enumerate(looks):
            fig = figures.draw_figure(look, figures.stand(), scale=small)
            dim = Image.new("RGBA", fig.size, art.rgba(art.NIGHT, 0))
            dim.putalpha(fig.getchannel("A").point(lambda v: v * 150 // 255))
            fig.alpha_composite(dim)
            plate.alpha_composite(fig, (int(w / 2 - fig.size[0] / 2 + (i - 1) * 64), 14 + int(fig_h - fig.size[1])))
        mark = art.font("EBGaramond12-Bold.otf", 104)
        art.draw_text(plate, (w // 2, 70), "?", mark, art.GLOW if state != "normal" else art.PARCHMENT, anchor="mm",
                      shadow_offset=(0, 3), shadow_blur=5)
    # a copper rule above the caption
    d = ImageDraw.Draw(plate)
    rule_y = h - 56
    d.line((28, rule_y, w // 2 - 12, rule_y), fill=art.rgba(art.COPPER), width=2)
    d.line((w // 2 + 12, rule_y, w - 28, rule_y), fill=art.rgba(art.COPPER), width=2)
    art.diamond(d, w // 2, rule_y, 5, art.rgba(art.AMBER if state != "normal" else art.COPPER))
    return plate
