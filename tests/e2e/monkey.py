#!/usr/bin/python3
"""Random play of the sanitized game in the real window.

  monkey.py GAME [--seeds 1,2,3] [--seconds 60] [--keep]

For each seed the game (built with AddressSanitizer and UBSan) is started in
a fresh copy of res/ and mods/ under the X display in DISPLAY and played for
SECONDS by random keys, mouse moves with real motion, clicks and waits drawn
from the seed. What the screen shows steers some of the draws (from the main
menu it starts or continues a game more often than not, in a level it walks,
talks, fights, pauses and saves), so the play gets past the menus.

It fails on anything a sanitizer says, on a crash or any exit but a clean
one, and on a picture that no input changes within STUCK seconds (a hung or
dead screen). A game that ends cleanly (Quit was picked) is started again
in the same folder, its saves kept. The seed is printed first, for a replay:
the same seed makes the same draws, though the screen's timing can steer
them apart.

At the end of each seed it prints what the play reached: conversations
opened (the conversation screen seen), saved games written, and the most
people, in any one save, whose opinion had moved or who were hurt or
fighting. Seeds take
turns at three stories (content_of): the act as it ships, one that opens
with the keeper's talk, and the fight fixture's yard.
"""

import argparse
import glob
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import xscreen  # noqa: E402

STUCK = 30          # seconds a picture may stay the same under input
START_TIMEOUT = 90  # a sanitized start on a busy machine is slow
EXIT_TIMEOUT = 60
SANITIZER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer|"
                       r"AddressSanitizer|UndefinedBehaviorSanitizer")

# Keys a player might press anywhere, with the game's default bindings
# among them several times over.
KEYS = (["Up", "Down", "Left", "Right"] * 4 + ["Return"] * 4 + ["Escape"] * 2 +
        ["w", "a", "s", "d", "Tab", "q", "z", "x", "c", "j", "k", "l", "m", "o", "i", "p",
         "F1", "F2", "F3", "Pause", "KP_Enter", "BackSpace", "space", "e", "n", "1", "9",
         "shift+a", "F4", "Home", "Page_Down", "Delete"])


def run(*args):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout


class Game:
    """One run of the game binary in a folder; several runs share a folder."""

    def __init__(self, binary, folder, log):
        self.binary, self.folder, self.log = binary, folder, log
        self.process = None
        self.window = None   # id
        self.box = None      # x, y, w, h on the screen
        self.stderr = None

    def start(self):
        env = dict(os.environ)
        env["SDL_AUDIODRIVER"] = env.get("SDL_AUDIODRIVER", "dummy")
        env["LSAN_OPTIONS"] = "suppressions=%s/scripts/lsan.supp:print_suppressions=0" % REPO
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
        # The game's logs stay with the run, not in the home of whoever runs it.
        env["XDG_STATE_HOME"] = os.path.join(self.folder, "state")
        # Loaded from the start, the software GL driver stays to the leak
        # check and its leaks are named (and suppressed) like any library's.
        drivers = glob.glob("/usr/lib/*/dri/swrast_dri.so")
        if drivers:
            env["LD_PRELOAD"] = drivers[0]
        self.stderr = open(self.log, "ab")
        self.process = subprocess.Popen([self.binary], cwd=self.folder, env=env,
                                        stdout=subprocess.DEVNULL, stderr=self.stderr)
        deadline = time.time() + START_TIMEOUT
        while time.time() < deadline:
            if self.process.poll() is not None:
                return False
            ids = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                      "--name", "^Tollbrook$").split()
            if ids:
                self.window = ids[0]
                shape = dict(line.split("=", 1) for line in
                             run("xdotool", "getwindowgeometry", "--shell", self.window).split())
                self.box = tuple(int(shape[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
                return True
            time.sleep(0.1)
        raise Failure("no window within %d s" % START_TIMEOUT)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        """Alt+F4, then the exit code (None: it had to be killed)."""
        if self.running():
            self.focus()
            run("xdotool", "key", "alt+F4")
            try:
                self.process.wait(EXIT_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.send_signal(signal.SIGKILL)
                self.process.wait()
                return None
        self.stderr.close()
        return self.process.returncode

    def focus(self):
        # No window manager: the keyboard follows the pointer.
        x, y, w, h = self.box
        run("xdotool", "mousemove", "--window", self.window, str(w // 2), str(h - 2))


class Failure(Exception):
    pass


def image_of(game, name):
    for listing in ("res/layout/main_menu_r.xml", "res/levels/common.xml"):
        try:
            for image in ET.parse(os.path.join(game, listing)).getroot().iter("image"):
                if image.get("name") == name:
                    return os.path.join(game, image.get("path"))
        except (OSError, ET.ParseError):
            pass
    return None


def screens_of(game):
    """The screens told apart by their background: name -> expected cells."""
    settings = ET.parse(os.path.join(game, "res/settings.xml")).getroot()
    backgrounds = settings.find("paths/backgrounds")
    names = {kind: (backgrounds.get(kind) if backgrounds is not None else None) or kind + "_bg"
             for kind in ("main", "diff", "skin", "load", "cred")}
    names["talk"] = ET.parse(os.path.join(game, "res/layout/conversation.xml")).getroot().get("bg")
    cells = {}
    for screen, name in names.items():
        path = image_of(game, name) if name else None
        if path and os.path.exists(path):
            cells[screen] = xscreen.expected_cells(path, (1280, 720))
    return cells


def classify(frame_cells, screens):
    best, best_share = "play", 0.6
    for name, cells in screens.items():
        share = xscreen.similarity(frame_cells, cells)
        if share >= best_share:
            best, best_share = name, share
    return best


def opinions_of_people_files(game):
    opinions = {}
    for path in glob.glob(os.path.join(game, "res/people/*.xml")):
        try:
            for person in ET.parse(path).getroot():
                if person.get("name") is not None and person.get("opinion") is not None:
                    opinions[person.get("name")] = person.get("opinion")
        except ET.ParseError:
            pass
    return opinions


def reach_of_saves(game):
    """Saved games written; the most people, in any one of them, whose
    opinion had moved, and who were hurt, fighting, fleeing or knocked out."""
    saves = glob.glob(os.path.join(game, "save/*.tbk"))
    start = opinions_of_people_files(game)
    moved = hurt = 0
    for save in saves:
        try:
            people = list(ET.parse(save).getroot().iter("object"))
        except ET.ParseError:
            continue
        moved_here = hurt_here = 0
        for person in people:
            name = person.get("name")
            if name in start and person.get("opinion") != start[name]:
                moved_here += 1
            health = person.find("stats/health")
            wounded = health is not None and health.get("cur") != health.get("val")
            if wounded or person.get("state") in ("fight", "ko", "flee"):
                hurt_here += 1
        moved, hurt = max(moved, moved_here), max(hurt, hurt_here)
    return len(saves), moved, hurt


class Monkey:
    def __init__(self, game, rng, screens):
        self.game, self.rng, self.screens = game, rng, screens
        self.screen = xscreen.Screen()
        self.seen = "none"
        self.talks = 0
        self.visits = {}
        self.last_cells = None
        self.last_change = time.time()
        self.actions = 0

    def look(self):
        frame = self.screen.grab()
        cells = xscreen.frame_cells(frame, self.game.box)
        if self.last_cells is None or xscreen.median_difference(cells, self.last_cells) > 0 or \
                xscreen.similarity(cells, self.last_cells) < 1.0:
            self.last_change = time.time()
        self.last_cells = cells
        now = classify(cells, self.screens)
        if now != self.seen:
            self.visits[now] = self.visits.get(now, 0) + 1
            if now == "talk":
                self.talks += 1
            self.seen = now
        if time.time() - self.last_change > STUCK:
            frame.save(os.path.join(self.game.folder, "stuck.png"))
            raise Failure("the picture stayed the same for %d s of input (screen: %s; %s)" %
                          (STUCK, self.seen, os.path.join(self.game.folder, "stuck.png")))

    def point(self):
        x, y, w, h = self.game.box
        return self.rng.randrange(1, w - 1), self.rng.randrange(1, h - 1)

    def move(self):
        # A real pointer's path: a few steps, each a real X motion event.
        x, y = self.point()
        for _ in range(self.rng.randint(1, 4)):
            run("xdotool", "mousemove", "--window", self.game.window, str(x), str(y))
            x = min(max(1, x + self.rng.randint(-300, 300)), self.game.box[2] - 2)
            y = min(max(1, y + self.rng.randint(-200, 200)), self.game.box[3] - 2)

    def click(self):
        x, y = self.point()
        button = self.rng.choice(["1", "1", "1", "3", "4", "5"])
        run("xdotool", "mousemove", "--window", self.game.window, str(x), str(y), "click", button)

    def keys(self, *names):
        run("xdotool", "key", "--delay", "40", *names)

    def hold(self, name, seconds):
        run("xdotool", "keydown", name)
        time.sleep(seconds)
        run("xdotool", "keyup", name)

    def guided(self):
        """A draw that knows where it is."""
        r = self.rng.random()
        if self.seen == "main":
            self.keys(*(["Down"] * self.rng.choice([1, 1, 1, 2]) + ["Return"]))
        elif self.seen == "diff":
            self.keys(*(["Down"] * self.rng.randint(0, 4) + ["Return"]))
        elif self.seen == "skin":
            self.keys(*(["Right"] * self.rng.randint(0, 3) + ["Return"]))
        elif self.seen == "talk":
            self.keys(*[self.rng.choice(["Down", "Up", "Return", "Right", "Left"])
                        for _ in range(self.rng.randint(2, 6))])
        elif r < 0.35:
            self.hold(self.rng.choice(["Left", "Right", "Up", "Down", "a", "d"]),
                      self.rng.uniform(0.2, 1.5))
        elif r < 0.55:
            self.keys("Return")
        elif r < 0.75:
            self.keys("Tab", *[self.rng.choice(["z", "x", "c"]) for _ in range(self.rng.randint(2, 6))])
        else:
            # Pause, Save, the pointer moved while the name box is open, a
            # name, and most often Return; otherwise the box stays open for
            # the draws that follow.
            self.keys("p", "Down", "Return")
            for _ in range(self.rng.randint(0, 3)):
                self.move()
            name = "".join(self.rng.choice("abcxyz19") for _ in range(self.rng.randint(1, 6)))
            self.keys(*list(name))
            if self.rng.random() < 0.7:
                self.keys("Return")

    def step(self):
        self.actions += 1
        r = self.rng.random()
        if r < 0.35:
            self.keys(self.rng.choice(KEYS))
        elif r < 0.55:
            self.move()
        elif r < 0.65:
            self.click()
        elif r < 0.72:
            time.sleep(self.rng.uniform(0.05, 1.2))
        else:
            self.guided()


def check_exit(code, log, folder):
    with open(log, errors="replace") as f:
        said = f.read()
    found = SANITIZER.search(said)
    if found or code not in (0,):
        tail = "\n".join(said.splitlines()[-40:])
        why = "a sanitizer report" if found else (
            "the game had to be killed" if code is None else "exit code %s" % code)
        raise Failure("%s; the game's standard error (%s) ends:\n%s" % (why, log, tail))


# What a seed plays: the act as it ships, or, so that a minute of random
# play gets to them, a story whose first event is the keeper's talk, or the
# yard of the fight fixture, where an attack key starts a brawl.
CONTENTS = ("act", "talk", "fight")


def content_of(seed):
    return CONTENTS[seed % len(CONTENTS)]


def set_current_content(folder, index):
    path = os.path.join(folder, "res/settings.xml")
    settings = ET.parse(path)
    settings.getroot().find("paths/mod").set("cur", index)
    settings.write(path, encoding="utf-8", xml_declaration=True)


def make_content(folder, content):
    if content == "talk":
        talk = ET.parse(os.path.join(folder, "res/events/talk_keeper.xml"))
        first = talk.getroot().find("event")
        for trigger in first.findall("trigger"):
            first.remove(trigger)
        talk.write(os.path.join(folder, "res/monkey_talk.xml"), encoding="utf-8", xml_declaration=True)
        ET.ElementTree(ET.fromstring('<event_list><file name="talk" path="res/monkey_talk.xml"/>'
                                     '</event_list>')).write(
            os.path.join(folder, "res/monkey_events.xml"), encoding="utf-8", xml_declaration=True)
        index = ET.parse(os.path.join(folder, "res/default.xml"))
        index.getroot().find("event").set("list", "res/monkey_events.xml")
        index.write(os.path.join(folder, "res/monkey.xml"), encoding="utf-8", xml_declaration=True)
        set_current_content(folder, "res/monkey.xml")
    elif content == "fight":
        fixtures = "tests/play/fixtures"
        os.makedirs(os.path.join(folder, fixtures))
        shutil.copytree(os.path.join(REPO, fixtures, "fight"), os.path.join(folder, fixtures, "fight"))
        shutil.copy(os.path.join(REPO, fixtures, "fight_win_by_combo.xml"),
                    os.path.join(folder, fixtures))
        set_current_content(folder, fixtures + "/fight_win_by_combo.xml")


def play_seed(binary, seed, seconds, keep_root):
    folder = tempfile.mkdtemp(prefix="tollbrook-monkey-%d-" % seed, dir=keep_root)
    shutil.copytree(os.path.join(REPO, "res"), os.path.join(folder, "res"))
    if os.path.isdir(os.path.join(REPO, "mods")):
        shutil.copytree(os.path.join(REPO, "mods"), os.path.join(folder, "mods"))
    make_content(folder, content_of(seed))
    log = os.path.join(folder, "stderr.txt")
    rng = random.Random(seed)
    screens = screens_of(folder)
    game = Game(binary, folder, log)
    runs = 0
    monkey = None
    began = time.time()
    try:
        while True:
            runs += 1
            if not game.start():
                check_exit(game.stop(), log, folder)
            else:
                game.focus()
                if monkey is None:
                    monkey = Monkey(game, rng, screens)
                    began = time.time()
                monkey.last_change = time.time()
                while game.running() and time.time() - began < seconds:
                    monkey.step()
                    if game.running():
                        monkey.look()
                code = game.stop()
                check_exit(code, log, folder)
            if time.time() - began >= seconds:
                break
    except Failure:
        if game.running():
            game.process.send_signal(signal.SIGKILL)
            game.process.wait()
        raise
    saves, moved, hurt = reach_of_saves(folder)
    visits = ", ".join("%s %d" % kv for kv in sorted(monkey.visits.items())) if monkey else ""
    print("seed %d (%s): %.0f s, %d actions, %d start(s); conversations %d, saved games %d, "
          "opinions moved %d, people hurt or fighting %d; screens entered: %s" %
          (seed, content_of(seed), time.time() - began, monkey.actions if monkey else 0, runs,
           monkey.talks if monkey else 0, saves, moved, hurt, visits), flush=True)
    return folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--keep", action="store_true", help="keep each seed's folder")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("DISPLAY is not set: run it under scripts/with-xvfb.sh (./test.sh does)")
    binary = os.path.abspath(args.game)
    keep_root = tempfile.mkdtemp(prefix="tollbrook-monkey-")
    status = 0
    for seed in (int(s) for s in args.seeds.split(",")):
        print("seed %d (replay: %s %s --seeds %d --seconds %g --keep)" %
              (seed, sys.argv[0], args.game, seed, args.seconds), flush=True)
        try:
            play_seed(binary, seed, args.seconds, keep_root)
        except Failure as failure:
            print("FAILED, seed %d: %s" % (seed, failure), flush=True)
            status = 1
    if status == 0 and not args.keep:
        shutil.rmtree(keep_root, ignore_errors=True)
    else:
        print("kept to look at: %s" % keep_root)
    return status


if __name__ == "__main__":
    sys.exit(main())
