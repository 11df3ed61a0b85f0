#!/usr/bin/env python3
"""Checks that the files the modding guide walks through are the pack the
tests play.

    scripts/check_modding_guide.py [GUIDE [FIXTURES_DIR]]

docs/modding.md shows each file of its example pack as a code block under a
line naming it (`mods/mill/maud.xml`:). The same pack is kept, as it was made
by following the guide, in tests/play/fixtures/ (mill.xml, mill.play and the
folder mill/), where CTest plays it; its paths say tests/play/fixtures/mill/
where the guide says mods/mill/. Every block must equal its file, and every
file of the pack must be in the guide (its picture apart, which the guide
draws with a script). Each difference is printed as one line; the exit
status is 1 when there is one.
"""
import pathlib
import re
import sys

BLOCK = re.compile(r"^`(mods/[^`]+)`:\n\n```[a-z]*\n(.*?)\n```", re.M | re.S)


def fixture_of(guide_path, fixtures):
    """The fixture file standing for a file of the guide, or None."""
    if guide_path == "mods/mill.tbkmod":
        return fixtures / "mill.xml"
    if guide_path == "mods/mill/mill.play":
        return fixtures / "mill.play"
    if guide_path.startswith("mods/mill/"):
        return fixtures / "mill" / guide_path[len("mods/mill/"):]
    return None


def main(argv):
    here = pathlib.Path(__file__).resolve().parent.parent
    guide = pathlib.Path(argv[1]) if len(argv) > 1 else here / "docs" / "modding.md"
    fixtures = pathlib.Path(argv[2]) if len(argv) > 2 else here / "tests" / "play" / "fixtures"
    text = guide.read_text(encoding="utf-8")
    problems = []
    shown = set()
    for m in BLOCK.finditer(text):
        path, body = m.group(1), m.group(2)
        fixture = fixture_of(path, fixtures)
        if fixture is None:
            problems.append(f"{guide}: {path} is not a file of the example pack")
            continue
        shown.add(fixture.resolve())
        if not fixture.is_file():
            problems.append(f"{guide}: {path} has no copy at {fixture}")
            continue
        kept = fixture.read_text(encoding="utf-8").strip()
        kept = kept.replace("tests/play/fixtures/mill/", "mods/mill/")
        if kept != body.strip():
            line = text.count("\n", 0, m.start()) + 1
            problems.append(f"{guide}:{line}: {path} differs from {fixture}")
    pack = [fixtures / "mill.xml", fixtures / "mill.play"] + sorted((fixtures / "mill").glob("*"))
    for f in pack:
        if f.suffix != ".png" and f.resolve() not in shown:
            problems.append(f"{f}: part of the example pack, but not shown in {guide}")
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
