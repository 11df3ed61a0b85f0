#!/usr/bin/env python3
"""Saving in a real game when the disk will not take it.

A story that autosaves on arrival is played twice over a save folder that
already holds an autosave and a save made by hand: once with the folder on a
full disk, once with a folder the game may not write to. Both the autosave
and a save by hand from the pause menu must fail in the open (the player
reads "Could not save") and leave the earlier files byte for byte as they
were, with nothing half-written beside them.

  tests/broken/saves_under_fire.py PLAY_TOOL
"""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = "tests/play/fixtures/save_and_continue.xml"
NOBODY = 65534
TIME_LIMIT = 120

NEW_GAME = """\
wait until screen == main timeout 20s
click 260 291                       # New game
click 640 349                       # Normal
expect screen == customise
tap Right
tap Activate                        # marks the first look
tap Activate                        # and begins with it
wait until state == game timeout 20s
wait until screen == play timeout 20s
"""

SAVE_BY_HAND = """\
move 20 20
tap Pause
tap Down                            # Save
tap Activate
expect screen == save
type "by hand"
tap Activate
wait 2 frames
"""

# The earlier saves: the arrival's autosave and one by hand.
PREPARE = NEW_GAME + """\
wait until save autosave_1 timeout 5s
""" + SAVE_BY_HAND + """\
expect save "by hand"
close
"""

# The same again, on a disk that refuses both.
UNDER_FIRE = NEW_GAME + """\
# The arrival's autosave does not reach the disk, and the player reads so.
wait until drawn text "Could not save" timeout 5s
""" + SAVE_BY_HAND + """\
# A save of that name is there from before: saving over it is asked first.
expect screen == question
expect drawn text containing "by hand"
tap Down                            # Yes
tap Activate
wait 2 frames
# The pause menu stays up and says so too.
expect screen == pause
expect drawn text "Could not save"
tap escape
expect screen == play
close
"""


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def play(tool, game, script, prefix=()):
    os.makedirs(game, exist_ok=True)
    with open(os.path.join(game, "case.play"), "w") as f:
        f.write(script)
    command = list(prefix) + [tool, "--content", CONTENT, "--dir", game, os.path.join(game, "case.play")]
    try:
        done = subprocess.run(command, cwd=ROOT, capture_output=True, text=True, timeout=TIME_LIMIT)
    except subprocess.TimeoutExpired:
        fail(f"no end within {TIME_LIMIT} s: {' '.join(command)}")
    return done.returncode, done.stdout + done.stderr


def saves(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            out[name] = f.read()
    return out


def check_untouched(folder, before, what, ignore=()):
    after = {k: v for k, v in saves(folder).items() if k not in ignore}
    if after.keys() != before.keys():
        fail(f"{what}: the save folder held {sorted(before)} and now holds {sorted(after)}")
    for name in before:
        if after[name] != before[name]:
            fail(f"{what}: {name} changed ({len(before[name])} bytes before, {len(after[name])} after)")


def under_fire(tool, game, before, what, prefix=(), ignore=()):
    status, out = play(tool, game, UNDER_FIRE, prefix)
    if status != 0:
        fail(f"{what}: the play failed (status {status}):\n{out}")
    if "Could not save the game" not in out:
        fail(f"{what}: nothing on stderr about the refused saves:\n{out}")
    check_untouched(os.path.join(game, "save"), before, what, ignore)
    print(f"   {what}: both saves refused and shown, the earlier files whole")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tool = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="tollbrook-fire-")
    os.chmod(work, 0o755)
    mounted = None
    try:
        first = os.path.join(work, "first")
        status, out = play(tool, first, PREPARE)
        if status != 0:
            fail(f"the earlier saves could not be made (status {status}):\n{out}")
        before = saves(os.path.join(first, "save"))
        if sorted(before) != ["autosave_1.tbk", "by hand.tbk"]:
            fail(f"expected an autosave and a save by hand, found {sorted(before)}")

        print("-- full disk")
        full = os.path.join(work, "full")
        shutil.copytree(first, full, symlinks=True)
        folder = os.path.join(full, "save")
        can_mount = os.geteuid() == 0 and subprocess.run(
            ["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder], capture_output=True).returncode == 0
        if can_mount:
            mounted = folder
            for name, data in before.items():
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(data)
            # Fill what is left, to the last block.
            filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
            try:
                while os.write(filler, b"\0" * 512) > 0:
                    pass
            except OSError:
                pass
            os.close(filler)
            under_fire(tool, full, before, "full disk", ignore=("filler",))
        else:
            # No mount here: a limit on the size of any file written has
            # the same effect on the game's writes.
            under_fire(tool, full, before, "file size limit (no tmpfs could be mounted)",
                       prefix=("bash", "-c", "trap '' XFSZ; ulimit -f 0; exec \"$@\"", "limited"))

        print("-- a save folder the game may not write to")
        if os.geteuid() != 0 or shutil.which("setpriv") is None:
            print("   skipped: not root, so write permission cannot be taken away with setpriv")
        else:
            locked = os.path.join(work, "locked")
            shutil.copytree(first, locked, symlinks=True)
            subprocess.run(["chown", "-R", "-h", f"{NOBODY}:{NOBODY}", locked], check=True)
            folder = os.path.join(locked, "save")
            subprocess.run(["chown", "-R", "0:0", folder], check=True)
            os.chmod(folder, 0o755)
            for name in before:
                os.chmod(os.path.join(folder, name), 0o644)
            probe = subprocess.run(["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                                    "test", "-x", tool], capture_output=True)
            if probe.returncode != 0:
                print(f"   skipped: user {NOBODY} cannot run {tool}")
            else:
                under_fire(tool, locked, before, "read-only folder",
                           prefix=("setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"))
    finally:
        if mounted:
            subprocess.run(["umount", mounted])
        shutil.rmtree(work, ignore_errors=True)
    print("PASS saves under fire")
    return 0


if __name__ == "__main__":
    sys.exit(main())
