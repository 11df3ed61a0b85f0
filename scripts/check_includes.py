#!/usr/bin/env python3
"""Checks that the folders of src/ include each other in one direction only.

    engine < ui < world < story < game, screens < menus < app < play

A folder may include its own headers and those of the folders before it in
that order; game may also include screens (a game owns its screens), never
the other way round. engine/ and ui/ include nothing from app/; from world/
up, a folder may include app/'s service headers, never Application, GameLoop
or Splash. Every include against the rule is printed as "file:line: reason";
the exit status is 1 when there is one.

    scripts/check_includes.py [SRC_DIR]
"""
import pathlib
import re
import sys

ORDER = ["engine", "ui", "world", "story", "game", "screens", "menus", "app", "play"]
# Folders a folder may include besides itself and those before it in ORDER.
ALSO = {"game": {"screens"}}
# ... and folders before it that it may not include.
NOT = {"screens": {"game"}}
SERVICES = {
    "GameState.h", "DisplaySettings.h", "ResourcePaths.h", "SettingsFile.h",
    "VolumeSettings.h", "LoadingScreen.h", "StoreClient.h",
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def allowed(folder, target, header):
    """None when `folder` may include `target`/`header`, else the reason."""
    if target == folder:
        return None
    if target == "app":
        if ORDER.index(folder) < ORDER.index("world"):
            return f"{folder}/ includes nothing from app/: pass in what it needs"
        if ORDER.index(folder) < ORDER.index("app") and header not in SERVICES:
            return f"only app/'s service headers may be included from {folder}/, not {header}"
        return None
    if target in NOT.get(folder, set()):
        return f"{folder}/ may not include {target}/ ({target}/ includes {folder}/)"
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
            reason = allowed(folder, parts[0], "/".join(parts[1:]))
            if reason:
                print(f"{path}:{number}: {reason}", file=sys.stderr)
                faults += 1
    if faults:
        print(f"{faults} include(s) against the order of folders (src/README.md)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
