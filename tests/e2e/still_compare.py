"""Whether two screenshots of a level's frozen moment, drawn two ways, are
the same picture.

    still_compare.py A B    prints the verdict; exits non-zero when they differ
"""
import sys

from PIL import Image, ImageChops

first, second = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
differ = ImageChops.difference(first, second).convert("L").point(lambda v: 255 if v else 0)
box = differ.getbbox()
if box is not None:
    print(f"{sum(1 for v in differ.getdata() if v)} pixels differ, within {box}")
    sys.exit(1)
print("identical")
