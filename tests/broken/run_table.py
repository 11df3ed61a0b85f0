#!/usr/bin/env python3
"""Broken content, file by file, played through tollbrook-play.

For every kind of file the game reads, a copy of the real content is made
with that one file broken in one way (cut in half, empty, the wrong root, a
required attribute gone, numbers far too large or negative, a name that
leads nowhere, a folder in its place, a file the game may not read). The game
must say so in a line on stderr that names the file, and go on: into a game
when one can still be played, back to the main menu with a word for the
player when none can. Nothing may crash or hang.

  tests/broken/run_table.py PLAY_TOOL [--kind KIND]... [--list] [--show]

--list prints the kinds (one CTest each); --show prints what each case wrote
on stderr, for writing new rows.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NOBODY = 65534
TIME_LIMIT = 90  # seconds per case, for a busy machine; a case takes a few

# --- What the game is asked to do -------------------------------------------

NEW_GAME = """\
wait until screen == main timeout 20s
click 260 291                       # New game
click 640 349                       # Normal
click 320 356                       # the first look
click 320 356                       # the same look again: begin
"""

# Every screen of a game once, with the keys of the default bindings (the
# controls file itself may be the broken one).
LOOK_AROUND = """\
wait until screen == play timeout 20s
hold right 300ms
tap o
tap escape
tap i
tap escape
tap m
tap escape
tap p
tap escape
wait 10 frames
expect state == game
close
"""

SCRIPTS = {
    # The main menu comes up and can be left.
    "menu": "wait until screen == main timeout 20s\nwait 10 frames\nclose\n",
    # A new game starts and plays.
    "game": NEW_GAME + "wait until state == game timeout 20s\n" + LOOK_AROUND,
    # No game can run: back to the main menu, and the player is told.
    "no game": NEW_GAME + """\
wait 30 frames
wait until state == menu timeout 20s
expect screen == main
expect drawn text containing "could not"
close
""",
    # The newest save continues.
    "continue": """\
wait until screen == main timeout 20s
click 260 233                       # Continue
wait until state == game timeout 20s
""" + LOOK_AROUND,
    # The save is not one: no Continue, and the load screen lists it as
    # damaged.
    "damaged": """\
wait until screen == main timeout 20s
expect not drawn text "Continue"
click 260 349                       # Load
expect screen == load
expect drawn text "Damaged save"
close
""",
}

# A good save to break, made by the game at the start of a run.
MAKE_SAVE = NEW_GAME + """\
wait until screen == play timeout 20s
move 20 20
tap p
tap down                            # Save
tap return
type "good"
tap return
wait 2 frames
expect save good
close
"""

# --- How a file is broken ---------------------------------------------------


def truncated(text):
    return text[: len(text) // 2]


def empty(_text):
    return ""


def wrong_root(text):
    match = re.search(r"<([A-Za-z_][\w.-]*)", re.sub(r"<[?!][^>]*>", lambda m: " " * len(m.group()), text))
    assert match, "no root element"
    name = match.group(1)
    text = text[: match.start()] + "<wrong" + text[match.end():]
    end = text.rfind("</" + name + ">")
    if end >= 0:
        text = text[:end] + "</wrong>" + text[end + len(name) + 3:]
    return text


def without(element, attribute):
    """The first `element` loses `attribute`."""

    def breaker(text):
        pattern = re.compile(r"(<%s\b[^>]*?)\s%s=\"[^\"]*\"" % (re.escape(element), re.escape(attribute)))
        new, count = pattern.subn(r"\1", text, count=1)
        assert count == 1, f"no {element} with {attribute}"
        return new

    return breaker


def numbers(value):
    """Every whole-number attribute becomes `value`."""

    def breaker(text):
        new, count = re.subn(r"=\"[+-]?\d+\"", '="%s"' % value, text)
        assert count > 0, "no numbers"
        return new

    return breaker


def replaced(old, new):
    """The first `old` becomes `new`: a name that leads nowhere."""

    def breaker(text):
        assert old in text, f"no {old!r}"
        return text.replace(old, new, 1)

    return breaker


HUGE = "99999999999"
NEGATIVE = "-99999"

# --- The table ----------------------------------------------------------------
#
# Each kind: the file, the flow that reads it, and its cases. A case is
# (how, breaker, expected stderr line as a regular expression, outcome); the
# line must name the file (or the file it leads to) and the element. An
# expected line of "silent: WHY" means nothing is wrong with the game's
# answer and nothing need be said, for the reason given.
# `None` as breaker means a directory in the file's place; "unreadable" a
# file the game may not read.


def cases(path, flow, missing, missing_line, ref, ref_line, *, numbers_line=None, negative_line=None,
          truncated_line=None, wrong_line=None, empty_line=None, outcome=None, broken_outcome=None,
          override=None, content=None):
    """The usual nine cases of one file. `outcome` is what the game does
    when the file is unusable as a whole; `flow` when only a part of it is."""
    whole = outcome or flow
    p = re.escape(path)
    rows = [
        ("truncated", truncated, truncated_line or p + r": (expected|unexpected end of data)", whole),
        ("empty", empty, empty_line or p + r": no root element, expected", whole),
        ("wrong root", wrong_root, wrong_line or p + r": the root element is \"wrong\", expected", whole),
        ("missing attribute", without(*missing), missing_line, broken_outcome or flow),
    ]
    if numbers_line is not None:
        rows.append(("huge numbers", numbers(HUGE), numbers_line, broken_outcome or flow))
    if negative_line is not None:
        rows.append(("negative numbers", numbers(NEGATIVE), negative_line, broken_outcome or flow))
    if ref is not None:
        rows.append(("missing reference", replaced(*ref), ref_line, broken_outcome or flow))
    rows.append(("directory", None, r"Couldn't open " + p + r"(:.*)?$", whole))
    rows.append(("unreadable", "unreadable", r"Couldn't open " + p + r"(:.*)?$", whole))
    # Where this file differs from the usual: (expected line, outcome) by case.
    for how, (line, result) in (override or {}).items():
        index = [row[0] for row in rows].index(how)
        rows[index] = (how, rows[index][1], line, result or rows[index][3])
    return {"file": path, "flow": flow, "cases": rows, "content": content}


KINDS = {}


def kind(name, **details):
    KINDS[name] = details


def attr_line(path, attribute, element):
    return re.escape(f"{path}: attribute {attribute} not found in {element}")


def number_line(path):
    return re.escape(path) + r": .* (is out of range|is outside)"


def opens(path):
    return r"Couldn't open " + re.escape(path) + r"(:.*)?$"


def kind_of(name, path, flow, missing, ref, ref_line, **more):
    kind(name, **cases(path, flow, missing, attr_line(path, missing[1], missing[0]), ref, ref_line,
                       **more))


# Read at start-up: the game always reaches its main menu.
kind_of("settings", "res/settings.xml", "game", ("resolution", "w"),
        ("res/levels/common.xml", "res/levels/no_such.xml"), opens("res/levels/no_such.xml"),
        numbers_line=number_line("res/settings.xml"), negative_line=number_line("res/settings.xml"))
# A key that names none takes its action's default, so the game plays on.
kind_of("controls", "res/controls.xml", "game", ("Up", "key"), None, None,
        numbers_line=r"res/controls\.xml: Up: key=.* is no key", negative_line=r"res/controls\.xml: Up: key=.* is no key",
        override={"missing attribute": (re.escape("res/controls.xml: Up: no key; its default, 273, is used"), None)})
kind_of("common_images", "res/levels/common.xml", "game", ("image", "path"),
        ("res/gfx/common/mouse.png", "res/gfx/common/no_such.png"), opens("res/gfx/common/no_such.png"))
kind_of("menu_images", "res/layout/main_menu_r.xml", "game", ("image", "path"),
        ("res/gfx/menu/main_bg.png", "res/gfx/menu/no_such.png"), opens("res/gfx/menu/no_such.png"))
kind_of("fonts", "res/fonts/fonts.xml", "game", ("font", "path"),
        ("EBGaramond12-Bold.otf", "no_such.otf"), opens("res/fonts/no_such.otf"),
        numbers_line=number_line("res/fonts/fonts.xml"), negative_line=number_line("res/fonts/fonts.xml"))
# Headless play has no sound device, so a sound file that is not there is
# never opened here (the mixer's own tests cover that).
kind_of("sounds", "res/sounds/effects.xml", "game", ("track", "path"), None, None)
kind_of("music", "res/sounds/music.xml", "game", ("track", "path"), None, None)
# Without its buttons the main menu cannot start a game; it must still come up.
kind_of("main_menu", "res/layout/main_menu_l.xml", "game", ("button", "img_b"),
        ('img_b="button_b"', 'img_b="no_such"'), r"no_such",
        numbers_line=number_line("res/layout/main_menu_l.xml"),
        negative_line=number_line("res/layout/main_menu_l.xml"), outcome="menu",
        truncated_line=re.escape("res/layout/main_menu_l.xml") + r": (expected|unexpected end of data|invalid closing tag name)",
        override={"huge numbers": (number_line("res/layout/main_menu_l.xml"), "menu"),
                  "negative numbers": (number_line("res/layout/main_menu_l.xml"), "menu"),
                  "missing reference": ("silent: an unknown picture name draws the default picture", None)})

# Read when a game starts.
kind_of("content_index", "res/default.xml", "game", ("level", "list"),
        ('start="bridge"', 'start="no_such"'), r"no_such", outcome="no game", broken_outcome="no game")
kind_of("level_catalogue", "res/levels/levels.xml", "game", ("loc", "layout"),
        ("res/levels/bridge_l.xml", "res/levels/no_such_l.xml"), opens("res/levels/no_such_l.xml"),
        outcome="no game", broken_outcome="no game",
        override={"missing attribute": (re.escape('res/levels/levels.xml: loc "bridge" without "layout"'),
                                        None)})
kind_of("level", "res/levels/bridge_l.xml", "game", ("walk_area", "w"),
        ('img="bridge_sky"', 'img="no_such"'), r"no_such",
        numbers_line=number_line("res/levels/bridge_l.xml"),
        negative_line=number_line("res/levels/bridge_l.xml"), outcome="no game",
        override={"missing reference": ("silent: an unknown picture name draws the default picture", None)})
kind_of("level_images", "res/levels/bridge_r.xml", "game", ("image", "path"),
        ("res/gfx/levels/bridge/bridge_sky.png", "res/gfx/levels/bridge/no_such.png"),
        opens("res/gfx/levels/bridge/no_such.png"))
kind_of("movement", "res/levels/movement.xml", "game", ("walk", "steps"),
        ('dir="right"', 'dir="sideways"'), re.escape('res/levels/movement.xml: walk dir "sideways"'),
        numbers_line=number_line("res/levels/movement.xml"),
        negative_line=number_line("res/levels/movement.xml"))
kind_of("move_sets", "res/fight/moves.xml", "game", ("set", "path"),
        ("res/fight/player.xml", "res/fight/no_such.xml"), opens("res/fight/no_such.xml"),
        numbers_line=number_line("res/fight/moves.xml"), negative_line=number_line("res/fight/moves.xml"))
kind_of("moves", "res/fight/player.xml", "game", ("move", "type"),
        ('img="hit_spark"', 'img="no_such"'), r"no_such",
        numbers_line=number_line("res/fight/player.xml"), negative_line=number_line("res/fight/player.xml"),
        empty_line=re.escape("res/fight/player.xml: no root element"),
        override={"wrong root": ("silent: a move file's root may have any name", None),
                  "missing reference": ("silent: an unknown picture name draws the default picture", None)})
kind_of("people", "res/people/people.xml", "game", ("characters", "op_min"),
        ("res/people/town.xml", "res/people/no_such.xml"), opens("res/people/no_such.xml"),
        numbers_line=number_line("res/people/people.xml"),
        negative_line="silent: opinion limits below zero are a story's own choice")
kind_of("person", "res/people/town.xml", "game", ("person", "name"),
        ('img="keeper_face"', 'img="no_such"'), "silent: an unknown picture name draws the default picture",
        numbers_line=number_line("res/people/town.xml"),
        negative_line="silent: stats and opinions below zero are numbers a story may hold")
kind_of("event_list", "res/events/events.xml", "game", ("file", "path"),
        ("res/events/keeper.xml", "res/events/no_such.xml"), opens("res/events/no_such.xml"))
kind_of("events", "res/events/keeper.xml", "game", ("event", "id"),
        ('<next id="1"/>', '<next id="999"/>'), re.escape('of sequence "keeper" leads to event 999'),
        numbers_line=number_line("res/events/keeper.xml"), negative_line=number_line("res/events/keeper.xml"))
kind_of("sentences", "res/events/sentences.xml", "game", ("sentence", "text"),
        ('img="talk_postures"', 'img="no_such"'), "silent: an unknown picture name draws the default picture",
        numbers_line=number_line("res/events/sentences.xml"),
        negative_line=number_line("res/events/sentences.xml"))
# The item list is read when the story gives an item: the test story that
# gives one on arrival.
kind_of("items", "res/items/items.xml", "game", ("item", "id"),
        ('id="boat_hook"', 'id="no_such"'), re.escape('No item "boat_hook" in res/items/items.xml'),
        content="tests/play/fixtures/save_and_continue.xml",
        override={"missing attribute": (re.escape('res/items/items.xml: an item has no "id"'), None)})
IMAGE_NAME = "silent: an unknown picture name draws the default picture"
MAP_PLACE = "silent: a map place the level catalogue does not know is never travelled to"
for name, layout, missing, ref in [
    ("hud", "hud.xml", ("map", "img_b"), ('img_b="hud_map_b"', 'img_b="no_such"')),
    ("dialog", "dialog.xml", ("dialog", "font"), ('bg="dialog_box"', 'bg="no_such"')),
    ("conversation", "conversation.xml", ("conversation", "bg"), ('bg="talk_bg"', 'bg="no_such"')),
    ("journal", "journal.xml", ("text", "font"), ('img="journal_bg"', 'img="no_such"')),
    ("inventory", "inventory.xml", ("name", "font"), ('img="inventory_bg"', 'img="no_such"')),
    ("map", "map.xml", ("loc", "img_b"), ('id="bridge"', 'id="no_such"')),
]:
    path = "res/layout/" + layout
    kind_of(name, path, "game", missing, ref, IMAGE_NAME if name != "map" else MAP_PLACE,
            numbers_line=number_line(path),
            negative_line=number_line(path),
            # cut in half, a file may end inside a closing tag as well as anywhere else
            truncated_line=re.escape(path) + r": (expected|unexpected end of data|invalid closing tag name)")

# A saved game, continued from the main menu.
kind_of("save", "save/good.tbk", "continue", ("save", "loc"), ('loc="bridge"', 'loc="no_such"'), r"no_such",
        numbers_line=number_line("save/good.tbk"),
        negative_line=re.escape("save/good.tbk: difficulty -99999 plays as Easy"), outcome="damaged",
        # cut in half, the save may end inside a closing tag as well as anywhere else
        truncated_line=re.escape("save/good.tbk") + r": (expected|unexpected end of data|invalid closing tag name)",
        override={"directory": ("silent: a folder is not a saved game and is not listed", "menu")})

# --- Running ------------------------------------------------------------------


def make_pack(work, source_res):
    """A game folder whose res/ holds links to the real content."""
    game = os.path.join(work, "game")
    os.makedirs(game)
    subprocess.run(["cp", "-as", source_res, os.path.join(game, "res")], check=True)
    # The test stories, for the kinds only a story reaches.
    os.symlink(os.path.join(ROOT, "tests"), os.path.join(game, "tests"))
    os.makedirs(os.path.join(game, "save"))
    return game


def own_file(game, path):
    """Replaces the link at `path` with a copy the case may change."""
    full = os.path.join(game, path)
    target = os.path.realpath(full)
    os.unlink(full)
    shutil.copyfile(target, full)
    return full


def play(tool, game, script, as_nobody, content=None):
    with open(os.path.join(game, "case.play"), "w") as f:
        f.write(script)
    command = [tool, "--dir", game, "case.play"]
    if content:
        command[1:1] = ["--content", content]
    if as_nobody:
        command = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"] + command
    try:
        done = subprocess.run(command, cwd=game, capture_output=True, text=True, timeout=TIME_LIMIT,
                              errors="replace")
        return done.returncode, done.stderr
    except subprocess.TimeoutExpired as e:
        err = e.stderr.decode(errors="replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
        return "hang", err


def nobody_can_run(tool):
    """Whether the tool and the content can be reached by an unprivileged user."""
    if os.geteuid() != 0 or shutil.which("setpriv") is None:
        return "not root, so a file cannot be made unreadable to the game"
    for path in (tool, os.path.join(ROOT, "res", "default.xml")):
        probe = subprocess.run(["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups",
                                "test", "-r", path], capture_output=True)
        if probe.returncode != 0:
            return f"{path} cannot be read by user {NOBODY}"
    return None


def sanitizer_report(err):
    return re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", err)


def run_case(tool, kind_spec, how, breaker, expected, outcome, good_save, nobody_problem, show):
    """Returns None when the case passed, else what went wrong."""
    work = tempfile.mkdtemp(prefix="tollbrook-broken-")
    try:
        game = make_pack(work, os.path.join(ROOT, "res"))
        path = kind_spec["file"]
        if path.startswith("save/"):
            shutil.copyfile(good_save, os.path.join(game, path))
        as_nobody = breaker == "unreadable"
        if as_nobody:
            if nobody_problem:
                return "skipped: " + nobody_problem
            full = own_file(game, path) if not path.startswith("save/") else os.path.join(game, path)
            subprocess.run(["chown", "-R", "-h", "%d:%d" % (NOBODY, NOBODY), game], check=True)
            os.chmod(full, 0)
            os.chmod(work, 0o755)
        elif breaker is None:
            full = os.path.join(game, path)
            os.unlink(full)
            os.mkdir(full)
        else:
            full = own_file(game, path) if not path.startswith("save/") else os.path.join(game, path)
            with open(full, encoding="utf-8") as f:
                text = f.read()
            with open(full, "w", encoding="utf-8") as f:
                f.write(breaker(text))
        began = time.monotonic()
        status, err = play(tool, game, SCRIPTS[outcome], as_nobody, kind_spec.get("content"))
        took = time.monotonic() - began
        if show:
            print(f"--- {path} {how} ({outcome}): status {status}, {took:.1f} s")
            print("".join("    | " + line + "\n" for line in err.splitlines()), end="")
        if status == "hang":
            return f"no end within {TIME_LIMIT} s"
        if sanitizer_report(err):
            return "a sanitizer report:\n" + err
        if status != 0:
            return f"exit status {status}:\n" + err
        # One line per problem: a menu that reads a file again each time it
        # is shown must not say the same thing again.
        lines = err.splitlines()
        repeated = sorted({line for line in lines if line.strip() and lines.count(line) > 1})
        if repeated:
            return "said more than once:\n" + "\n".join(repeated) + "\nall of it:\n" + err
        if expected.startswith("silent: "):
            if err.strip():
                return "expected silence on stderr, got:\n" + err
        elif not any(re.search(expected, line) for line in err.splitlines()):
            return f"no line on stderr matches /{expected}/; it said:\n" + err
        return None
    finally:
        subprocess.run(["chmod", "-R", "u+rwX", work], capture_output=True)
        shutil.rmtree(work, ignore_errors=True)


def make_good_save(tool, folder):
    work = tempfile.mkdtemp(prefix="tollbrook-broken-save-", dir=folder)
    game = make_pack(work, os.path.join(ROOT, "res"))
    status, err = play(tool, game, MAKE_SAVE, False)
    path = os.path.join(game, "save", "good.tbk")
    if status != 0 or not os.path.exists(path):
        sys.exit(f"could not make a save to break (status {status}):\n{err}")
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tool", nargs="?")
    parser.add_argument("--kind", action="append", default=[])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--show", action="store_true")
    args = parser.parse_args()
    if args.list:
        print("\n".join(KINDS))
        return 0
    if not args.tool:
        parser.error("the path of tollbrook-play is needed")
    tool = os.path.abspath(args.tool)
    names = args.kind or list(KINDS)
    unknown = [n for n in names if n not in KINDS]
    if unknown:
        parser.error("no kind " + ", ".join(unknown))
    nobody_problem = nobody_can_run(tool)
    scratch = tempfile.mkdtemp(prefix="tollbrook-broken-good-")
    os.chmod(scratch, 0o755)
    failures = 0
    try:
        good_save = None
        if any(KINDS[n]["file"].startswith("save/") for n in names):
            good_save = make_good_save(tool, scratch)
        for name in names:
            entry = KINDS[name]
            for how, breaker, expected, outcome in entry["cases"]:
                began = time.monotonic()
                problem = run_case(tool, entry, how, breaker, expected, outcome, good_save, nobody_problem,
                                   args.show)
                took = time.monotonic() - began
                label = f"{entry['file']}, {how}"
                if problem is None:
                    note = expected[8:] if expected.startswith("silent: ") else ""
                    print(f"ok    {label:<52} {outcome:<12} {took:5.1f} s  {note}")
                elif problem.startswith("skipped: "):
                    print(f"skip  {label:<52} {problem[9:]}")
                else:
                    failures += 1
                    print(f"FAIL  {label:<52} {outcome:<12} {took:5.1f} s")
                    print("".join("      | " + line + "\n" for line in problem.splitlines()[:30]), end="")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if failures:
        print(f"{failures} case(s) failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
