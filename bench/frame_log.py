#!/usr/bin/python3
"""Reads the log that frame_probe writes: one line per presented frame.

  frame_log.py first LOG                  microseconds of the first frame
  frame_log.py match LOG PICTURE [SHARE]  microseconds of the first frame whose
                                          samples look like PICTURE drawn at
                                          (0, 0) on a black screen of the same
                                          size as the window (SHARE of the
                                          samples alike, default 0.6: buttons
                                          and the cursor cover the rest)

Each prints the frame's wall-clock time and the processor time the program
had used by then, both in microseconds. Prints nothing and exits 1 when no
frame qualifies.
"""

import sys

from PIL import Image

COLUMNS, ROWS = 16, 9
TOLERANCE = 24


def frames(path):
    with open(path) as log:
        for line in log:
            fields = line.split()
            if len(fields) != 3 + COLUMNS * ROWS:
                continue  # a line cut short by the process being stopped
            yield (f"{fields[0]} {fields[2]}",
                   [tuple(int(v) for v in f.split(",")) for f in fields[3:]])


def expected_samples(picture, size):
    width, height = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 255))
    image = Image.open(picture).convert("RGBA")
    canvas.paste(image, (0, 0), image)
    canvas = canvas.convert("RGB")
    return [canvas.getpixel(((2 * c + 1) * width // (2 * COLUMNS), (2 * r + 1) * height // (2 * ROWS)))
            for r in range(ROWS) for c in range(COLUMNS)]


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("first", "match"):
        sys.exit(__doc__)
    if sys.argv[1] == "first":
        for at, _ in frames(sys.argv[2]):
            print(at)
            return 0
        return 1
    expected = expected_samples(sys.argv[3], (1280, 720))
    share = float(sys.argv[4]) if len(sys.argv) > 4 else 0.6
    for at, samples in frames(sys.argv[2]):
        alike = sum(all(abs(a[i] - b[i]) <= TOLERANCE for i in range(3))
                    for a, b in zip(samples, expected))
        if alike >= share * len(expected):
            print(at)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
