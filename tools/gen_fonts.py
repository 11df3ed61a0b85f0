#!/usr/bin/python3
"""Copies the game's fonts and their licences from the Debian font packages.

Usage: gen_fonts.py OUT_ROOT

The fonts are committed in res/fonts so that nobody needs the packages to run
the game. When a package is not installed here, the committed copy is reused
(and a note is printed), so the rest of the pack can still be regenerated.
"""

import os
import shutil
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (file in res/fonts, source file, Debian package)
FONT_FILES = [
    ("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"),
    ("DejaVuSansCondensed-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"),
    ("EBGaramond12-Regular.otf", "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf", "fonts-ebgaramond"),
    ("EBGaramond12-Bold.otf", "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Bold.otf", "fonts-ebgaramond"),
    ("EBGaramond12-Italic.otf", "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Italic.otf", "fonts-ebgaramond"),
    # The fallback for what the others lack, Chinese, Japanese and Korean
    # above all: 4 MB, against 30 MB and more for a Noto CJK face.
    ("DroidSansFallbackFull.ttf", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "fonts-droid-fallback"),
]

# (licence file in res/fonts, Debian package whose copyright file it is)
LICENCES = [
    ("LICENSE-DejaVu.txt", "fonts-dejavu-core"),
    ("LICENSE-EBGaramond.txt", "fonts-ebgaramond"),
    ("LICENSE-DroidFallback.txt", "fonts-droid-fallback"),
]


def copy(source, target, committed):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if os.path.exists(source):
        shutil.copyfile(source, target)
    elif os.path.exists(committed):
        if os.path.abspath(committed) != os.path.abspath(target):
            shutil.copyfile(committed, target)
        print("note: %s is not installed; keeping the committed %s" % (source, os.path.basename(target)))
    else:
        sys.exit("error: neither %s nor a committed copy exists" % source)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else REPO
    for name, source, _package in FONT_FILES:
        copy(source, os.path.join(out, "res", "fonts", name), os.path.join(REPO, "res", "fonts", name))
    for name, package in LICENCES:
        copy("/usr/share/doc/%s/copyright" % package, os.path.join(out, "res", "fonts", name), os.path.join(REPO, "res", "fonts", name))


if __name__ == "__main__":
    main()
