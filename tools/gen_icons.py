#!/usr/bin/python3
"""The desktop icons: the window icon's copper coin stamped with the town's T,
as an SVG and as PNGs in the hicolor sizes, drawn from one set of shapes.

Usage: gen_icons.py OUT_ROOT   (writes OUT_ROOT/res/gfx/icons/)
"""

import os
import sys

from PIL import ImageDraw

import art

SIZES = [16, 22, 24, 32, 48, 64, 128, 256]

# On a 256-unit square: the coin's ink edge, amber rim and copper face.
RINGS = [(128, 120, art.INK), (128, 108, art.AMBER), (128, 92, art.COPPER)]

# The T, a serif capital as on the window icon: stem, bar and the serifs.
T_SHAPE = [
    (62, 64), (194, 64), (198, 106), (188, 106), (176, 84), (142, 82),
    (142, 178), (164, 184), (164, 194), (92, 194), (92, 184), (114, 178),
    (114, 82), (80, 84), (68, 106), (58, 106),
]


def hexcolour(colour):
    return "#%02X%02X%02X" % colour


def svg():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for c, r, colour in RINGS:
        lines.append('  <circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (c, c, r, hexcolour(colour)))
    points = " ".join("%d,%d" % p for p in T_SHAPE)
    lines.append('  <polygon points="%s" fill="%s"/>' % (points, hexcolour(art.INK)))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def png(size):
    unit = size / 256.0

    def paint(_img, d, k):
        s = unit * k
        for c, r, colour in RINGS:
            d.ellipse(((c - r) * s, (c - r) * s, (c + r) * s, (c + r) * s), fill=art.rgba(colour))
        d.polygon([(x * s, y * s) for x, y in T_SHAPE], fill=art.rgba(art.INK))

    return art.supersample(size, size, 8, paint)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else art.REPO
    folder = os.path.join(out, "res", "gfx", "icons")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "tollbrook.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        art.save_png(png(size), os.path.join(folder, "tollbrook_%d.png" % size))


if __name__ == "__main__":
    main()
