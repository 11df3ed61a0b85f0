#!/usr/bin/python3
"""The string extraction on a small tree of its own (tests/tools/extract): the
game's template (code, a layout, an event file) and a pack's (only its own
files) are exactly the expected ones, with each string's file:line; a
translation beside a template is brought up to date and keeps what was
translated; --check passes on current templates and fails on a stale one."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(REPO, "tools", "extract_strings.py")
FIXTURE = os.path.join(HERE, "extract")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def run(root, *args):
    return subprocess.run([sys.executable, TOOL, "--root", root] + list(args),
                          capture_output=True, text=True)


with tempfile.TemporaryDirectory() as tmp:
    root = os.path.join(tmp, "tree")
    shutil.copytree(FIXTURE, root, ignore=shutil.ignore_patterns("expected"))
    os.makedirs(os.path.join(root, "res", "po"))
    with open(os.path.join(root, "res", "po", "xx.po"), "w", encoding="utf-8") as f:
        f.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
                'msgid "Back to the town"\nmsgstr "Zurück in die Stadt"\n')

    if run(root, "--check").returncode == 0:
        fail("--check passed with no templates written")
    done = run(root)
    if done.returncode != 0:
        fail("the tool failed: " + done.stderr)
    for made, expected in (("res/po/tollbrook.pot", "game.pot"), ("mods/mill/po/mill.pot", "mill.pot")):
        if read(os.path.join(root, made)) != read(os.path.join(FIXTURE, "expected", expected)):
            subprocess.run(["diff", "-u", os.path.join(FIXTURE, "expected", expected),
                            os.path.join(root, made)])
            fail(made + " is not the expected template")

    merged = read(os.path.join(root, "res", "po", "xx.po"))
    for wanted in ('msgid "Saved as {name}"', 'msgstr "Zurück in die Stadt"', "#: res/layout/hud.xml:5"):
        if wanted not in merged:
            fail("the updated translation lacks " + wanted)

    if run(root, "--check").returncode != 0:
        fail("--check failed on the templates just written")
    with open(os.path.join(root, "mods", "mill", "people.xml"), "a", encoding="utf-8") as f:
        f.write("<!-- moved -->\n")
    with open(os.path.join(root, "mods", "mill", "mill.xml"), "w", encoding="utf-8") as f:
        f.write('<events><event id="0" title="Maud" dialog="A new line."/></events>\n')
    stale = run(root, "--check")
    if stale.returncode == 0 or "mods/mill/po/mill.pot" not in stale.stderr \
            or "res/po/tollbrook.pot" in stale.stderr:
        fail("--check did not name just the stale pack template: " + stale.stderr)
print("extract_strings_test: passed")
