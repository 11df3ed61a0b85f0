#!/usr/bin/python3
"""Finds where a colour is on the screen, for the end-to-end tests of play.

Characters and signs of the game are drawn in flat colours (a coat, the talk
icon), so the pixels of one colour tell where a figure stands and whether a
sign is shown, without knowing which animation frame is on show.

  colour_probe.py find SHOT.png --window X,Y,W,H --logical W,H --colour R,G,B
                  [--tolerance T] [--region LX,LY,LW,LH]
      Prints "COUNT X0 Y0 X1 Y1": how many pixels of the region (the whole
      logical screen by default) are within T (default 8) of the colour on
      every channel, and their bounding box in logical units (-1s for none).
  colour_probe.py match SHOT.png --window ... --logical ... --picture P.png
                  --region LX,LY,LW,LH
      Looks for picture P drawn with its top-left corner anywhere in the
      region (positions in logical units) and prints "DIFFERENCE X Y": the
      smallest mean difference (0 to 255) of P's opaque pixels from the
      screen, and where.
  colour_probe.py never --window ... --logical ... --colour R,G,B --min N
                  --stop FILE --out WORST.png [--timeout S] [--ready FILE]
      Grabs the screen in a tight loop until FILE exists (or S seconds, default
      60, have passed) and remembers the frame with the most pixels of the
      colour; saves it as WORST.png, prints "frames F most M" and exits 1
      when some frame had at least N of them. With --region LX,LY,LW,LH only
      that part of the screen counts; with --first it stops at the first frame
      that has N, and that frame is WORST.png.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xscreen  # noqa: E402

from PIL import Image, ImageChops, ImageStat  # noqa: E402


def triple(text):
    return tuple(int(v) for v in text.split(","))


def mask_of(image, colour, tolerance):
    """A 1-bit picture of the pixels within `tolerance` of `colour`."""
    bands = []
    for band, value in zip(image.split(), colour):
        low, high = value - tolerance, value + tolerance
        bands.append(band.point(lambda v, low=low, high=high: 255 if low <= v <= high else 0))
    both = Image.new("L", image.size, 0)
    both.paste(bands[0], (0, 0), bands[1])
    result = Image.new("L", image.size, 0)
    result.paste(both, (0, 0), bands[2])
    return result


def logical_view(frame, window, logical, region):
    """The region of the logical screen, cut from a screen grab and scaled to
    logical units."""
    wx, wy, ww, wh = window
    view = frame.crop((wx, wy, wx + ww, wy + wh))
    if view.size != tuple(logical):
        view = view.resize(tuple(logical), Image.NEAREST)
    lx, ly, lw, lh = region
    return view.crop((lx, ly, lx + lw, ly + lh))


def count(mask):
    return mask.histogram()[255]


def command_find(args):
    region = triple(args.region) if args.region else (0, 0) + triple(args.logical)
    view = logical_view(Image.open(args.shot).convert("RGB"), triple(args.window),
                        triple(args.logical), region)
    mask = mask_of(view, triple(args.colour), args.tolerance)
    box = mask.getbbox()
    if box is None:
        print("0 -1 -1 -1 -1")
    else:
        print(count(mask), box[0] + region[0], box[1] + region[1], box[2] + region[0] - 1,
              box[3] + region[1] - 1)


def command_match(args):
    picture = Image.open(args.picture).convert("RGBA")
    mask = picture.split()[3].point(lambda a: 255 if a >= 128 else 0)
    colours = picture.convert("RGB")
    lx, ly, lw, lh = triple(args.region)
    w, h = picture.size
    view = logical_view(Image.open(args.shot).convert("RGB"), triple(args.window),
                        triple(args.logical), (0, 0) + triple(args.logical))
    best = (256, -1, -1)
    for y in range(max(ly, 0), min(ly + lh, view.size[1] - h) + 1):
        for x in range(max(lx, 0), min(lx + lw, view.size[0] - w) + 1):
            part = view.crop((x, y, x + w, y + h))
            difference = ImageChops.difference(part, colours).convert("L")
            mean = ImageStat.Stat(difference, mask).mean[0]
            if mean < best[0]:
                best = (mean, x, y)
    print("%d %d %d" % (int(best[0] + 0.5), best[1], best[2]))


def command_never(args):
    screen = xscreen.Screen()
    window, logical = triple(args.window), triple(args.logical)
    region = triple(args.region) if args.region else (0, 0) + logical
    colour = triple(args.colour)
    if args.ready:
        open(args.ready, "w").close()
    deadline = time.time() + args.timeout
    frames, most, worst = 0, -1, None
    while time.time() < deadline and not os.path.exists(args.stop):
        frame = screen.grab()
        found = count(mask_of(logical_view(frame, window, logical, region), colour, args.tolerance))
        frames += 1
        if found > most:
            most, worst = found, frame
        if args.first and most >= args.min:
            break
    if worst is not None:
        worst.save(args.out)
    print("frames %d most %d" % (frames, most))
    sys.exit(1 if most >= args.min else 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    for name in ("find", "match", "never"):
        p = sub.add_parser(name)
        p.add_argument("--window", required=True)
        p.add_argument("--logical", required=True)
        if name == "match":
            p.add_argument("shot")
            p.add_argument("--picture", required=True)
            p.add_argument("--region", required=True)
            continue
        p.add_argument("--colour", required=True)
        p.add_argument("--tolerance", type=int, default=8)
        if name == "find":
            p.add_argument("shot")
            p.add_argument("--region")
        else:
            p.add_argument("--min", type=int, required=True)
            p.add_argument("--stop", required=True)
            p.add_argument("--out", required=True)
            p.add_argument("--timeout", type=float, default=60)
            p.add_argument("--ready")
            p.add_argument("--region")
            p.add_argument("--first", action="store_true")
    args = parser.parse_args()
    {"find": command_find, "match": command_match, "never": command_never}[args.command](args)


if __name__ == "__main__":
    main()
