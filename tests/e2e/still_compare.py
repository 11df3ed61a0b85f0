"""Whether two drawings of a still level agree.

    still_compare.py A A_AGAIN B B_AGAIN

A and B are screenshots of the same level drawn two ways, each with a second
look a moment later. What moved between the looks of either way (a flame, a
figure's fidget, and a few pixels round it) is left out, and must be a small
part of the screen; every other pixel must be the same in A and B. Prints
the verdict; exits non-zero when they differ.
"""
import sys

from PIL import Image, ImageChops, ImageFilter

first, first2, second, second2 = (Image.open(p).convert("RGB") for p in sys.argv[1:5])


def moved(a, b):
    return ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0)


mask = ImageChops.lighter(moved(first, first2), moved(second, second2)).filter(ImageFilter.MaxFilter(9))
moving = sum(1 for v in mask.getdata() if v)
if moving > 0.05 * first.width * first.height:
    print(f"too much moves to compare: {moving} pixels")
    sys.exit(1)
differ = ImageChops.multiply(moved(first, second), ImageChops.invert(mask))
box = differ.getbbox()
if box is not None:
    print(f"{sum(1 for v in differ.getdata() if v)} still pixels differ, within {box}")
    sys.exit(1)
print(f"identical ({moving} pixels moving left out)")
