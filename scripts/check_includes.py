#!/usr/bin/env python3
"""Checks that the folders of src/ include each other in one direction only.

    engine < core < ui < world < story < game, screens < menus < app, check < play

A folder may include its own headers and those of the folders before it in
that order, and no others: game may also include screens (a game owns its
screens), never the other way round; app and check are two programs on the
same layers and include nothing of each other. Every include against the
rule is printed as "file:line: reason"; the exit status is 1 when there is
one.

    scripts/check_includes.py [SRC_DIR]
"""
import pathlib
import re
import sys

ORDER = ["engine", "core", "ui", "world", "story", "game", "screens", "menus", "app", "check",
         "play"]
# Folders a folder may include besides itself and those before it in ORDER.
ALSO = {"game": {"screens"}}
# ... and folders before it that it may not include.
NOT = {"screens": {"game"}, "check": {"app"}}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def allowed(folder, target):
    """None when `folder` may include a header of `target`, else the reason."""
    if target == folder:
        return None
    if target in NOT.get(folder, set()):
        return f"{folder}/ may not include {target}/"
    if ORDER.index(target) < ORDER.index(folder) or target in ALSO.get(folder, set()):
        return None
    return f"{folder}/ may not include {target}/, which comes after it"


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    if not src.is_dir():
        print(f"no folder {src}", file=sys.stderr)
        return 2
    faults = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in ORDER:
            print(f"{path}: {folder}/ is not in the order of folders; add it to {sys.argv[0]}",
                  file=sys.stderr)
            faults += 1
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            parts = match.group(1).split("/")
            if len(parts) < 2 or parts[0] not in ORDER:
                continue  # a library's header, or one beside the file
            reason = allowed(folder, parts[0])
            if reason:
                print(f"{path}:{number}: {reason}", file=sys.stderr)
                faults += 1
    if faults:
        print(f"{faults} include(s) against the order of folders (src/README.md)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
