#!/usr/bin/python3
"""Fast looks at the X screen for the end-to-end tests and the benchmarks.

The splash picture is on screen for only a few frames, far less than one
`import -window root` takes, so the watcher keeps one connection to the X
server and grabs the root window with XGetImage in a tight loop.

  xscreen.py shot OUT.png
      Saves the whole screen.
  xscreen.py close WINDOW_ID
      Asks a window to close the way a window manager's close box does
      (a WM_DELETE_WINDOW client message); plain Xvfb has no window manager.
  xscreen.py watch [options] NAME[:SHARE]=PICTURE[@X,Y][+PICTURE[@X,Y]...] ...
      Grabs the screen until it shows each picture in turn (a PICTURE drawn
      at logical X,Y over a black logical screen stretched over the window;
      at least SHARE of the window's cells alike, default --threshold),
      saves the first matching frame of each as OUTDIR/NAME.png and prints
      "NAME <epoch seconds>" as soon as it is seen: the time the grab of
      that frame began, so the picture was on screen by then or at most one
      grab (some 25 ms) later.  Exits 1 on timeout, saving the last frame
      as OUTDIR/timeout.png.
  xscreen.py judge [--share S] SHOT.png TARGET [OTHER ...]
      Exits 0 when the screenshot looks like TARGET (at least S of the cells
      alike, default 0.6) and more like it than like each OTHER: a lower
      median difference of the cells. Two screens whose backgrounds differ
      only softly (one a dimmed copy of the other) are told apart this way.
  xscreen.py wait --out SHOT.png [--timeout S] [--pid PID] CONDITION
      Grabs the screen until CONDITION holds, at most S seconds (default 10)
      or until process PID has ended; saves the last frame as SHOT.png,
      prints how it looked and exits 0 when the condition held. CONDITION:
        --picture TARGET [--unlike OTHER]... [--share S]   as judge
        --changed-from SHOT0 --region LX,LY,LW,LH [--min M]
            the region's mean difference from SHOT0 is at least M (default 4)
  xscreen.py measure [--against SHOT2] SOURCE KIND:LX,LY,LW,LH ...
      One line per region of the logical screen: KIND "mean" gives "r,g,b",
      "spread" the standard deviation of the grey levels (0 to 255: about 0
      for a flat colour, more for text and edges), "range" the darkest and
      the lightest grey level as "min,max", "diff" the mean absolute
      difference from the same region of SHOT2 (0 to 255), "pixel" the
      colour of the region's top-left pixel. SOURCE is a screenshot, whose
      regions are mapped onto --window, or "=LAYERS": the pictures of a layer list
      drawn on the logical screen.
"""

import argparse
import ctypes
import ctypes.util
import os
import sys
import time

from PIL import Image, ImageChops, ImageStat

GRID = (64, 36)       # compared cells: 20 by 20 real pixels each at 1280x720
CELL_TOLERANCE = 28   # per channel; linear filtering and dithering stay well inside


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


class Screen:
    """One connection to the X server named by DISPLAY."""

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_long, ctypes.POINTER(XEvent)]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("xscreen: cannot open display %s" % os.environ.get("DISPLAY"))
        self.root = self.x.XDefaultRootWindow(self.display)
        self.size = (self.x.XDisplayWidth(self.display, 0), self.x.XDisplayHeight(self.display, 0))

    def grab(self):
        all_planes = ctypes.c_ulong(-1).value
        image = self.x.XGetImage(self.display, self.root, 0, 0, self.size[0], self.size[1],
                                 all_planes, 2)  # ZPixmap
        if not image:
            sys.exit("xscreen: XGetImage failed")
        info = image.contents
        if info.bits_per_pixel != 32:
            sys.exit("xscreen: %d bits per pixel are not supported" % info.bits_per_pixel)
        raw = ctypes.string_at(info.data, info.bytes_per_line * info.height)
        frame = Image.frombuffer("RGB", self.size, raw, "raw", "BGRX", info.bytes_per_line, 1)
        frame = frame.copy()  # the buffer dies with the XImage
        self.x.XDestroyImage(image)
        return frame

    def close(self, window):
        protocols = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        delete = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = protocols
        event.xclient.format = 32
        event.xclient.data[0] = delete
        event.xclient.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)


def compose(layers, logical):
    """The logical screen with only the pictures of a layer list drawn:
    PICTURE[@X,Y] layers joined by "+", each at its own size at logical X,Y
    (default 0,0), in order, over black."""
    canvas = Image.new("RGBA", logical, (0, 0, 0, 255))
    for layer in layers.split("+"):
        path, _, at = layer.partition("@")
        x, y = (int(v) for v in at.split(",")) if at else (0, 0)
        picture = Image.open(path).convert("RGBA")
        canvas.paste(picture, (x, y), picture)
    return canvas.convert("RGB")


def expected_cells(layers, logical):
    return compose(layers, logical).resize(GRID, Image.BOX).load()


def frame_cells(frame, window):
    wx, wy, ww, wh = window
    return frame.crop((wx, wy, wx + ww, wy + wh)).resize(GRID, Image.BOX).load()


def similarity(frame_grid, expected_grid):
    alike = 0
    for cy in range(GRID[1]):
        for cx in range(GRID[0]):
            a, b = frame_grid[cx, cy], expected_grid[cx, cy]
            if all(abs(a[i] - b[i]) <= CELL_TOLERANCE for i in range(3)):
                alike += 1
    return alike / (GRID[0] * GRID[1])


def median_difference(frame_grid, expected_grid):
    differences = sorted(max(abs(frame_grid[cx, cy][i] - expected_grid[cx, cy][i]) for i in range(3))
                         for cy in range(GRID[1]) for cx in range(GRID[0]))
    return differences[len(differences) // 2]


def process_ended(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def logical_box(region, window, logical):
    """A region of the logical screen in screen pixels, at least 1 by 1."""
    lx, ly, lw, lh = parse_box(region)
    sx = lambda v: window[0] + v * window[2] // logical[0]
    sy = lambda v: window[1] + v * window[3] // logical[1]
    return (sx(lx), sy(ly), max(sx(lx + lw), sx(lx) + 1), max(sy(ly + lh), sy(ly) + 1))


def region_difference(a, b, area):
    difference = ImageChops.difference(a.crop(area), b.crop(area)).convert("L")
    return int(ImageStat.Stat(difference).mean[0] + 0.5)


def judge(cells, target, others, share):
    """(holds, description) for a frame's cells against expected grids."""
    alike = similarity(cells, target)
    distance = median_difference(cells, target)
    away = [(median_difference(cells, grid), name) for name, grid in others]
    text = "similarity %.3f, median difference %d%s" % (
        alike, distance, "".join(" (%d to %s)" % (d, name) for d, name in away))
    return alike >= share and all(distance < d for d, _ in away), text


def command_judge(args):
    frame = Image.open(args.shot).convert("RGB")
    window = parse_box(args.window) if args.window else (0, 0) + frame.size
    logical = parse_box(args.logical)
    others = [(os.path.basename(o.split("@")[0]), expected_cells(o, logical)) for o in args.others]
    holds, text = judge(frame_cells(frame, window), expected_cells(args.target, logical), others, args.share)
    print(text)
    return 0 if holds else 1


def settled(screen, window, frame, text, test, most=1.0):
    """The first frame, once the picture holds, that is as bright as the one
    before it: a level comes up out of black over a third of a second, and
    colours are only the level's own once it has."""
    def brightness(image):
        return sum(ImageStat.Stat(image.crop(window).convert("L")).mean)

    last = brightness(frame)
    deadline = time.monotonic() + most
    while time.monotonic() < deadline:
        time.sleep(0.06)
        later = screen.grab()
        holds, later_text = test(later)
        now = brightness(later)
        if not holds:
            break
        frame, text = later, later_text
        if abs(now - last) < 1.5:
            break
        last = now
    return frame, text


def command_wait(args):
    screen = Screen()
    window = parse_box(args.window) if args.window else (0, 0) + screen.size
    logical = parse_box(args.logical)
    if args.picture:
        target = expected_cells(args.picture, logical)
        others = [(os.path.basename(o.split("@")[0]), expected_cells(o, logical)) for o in args.unlike]
        test = lambda frame: judge(frame_cells(frame, window), target, others, args.share)
    elif args.changed_from and args.region:
        reference = Image.open(args.changed_from).convert("RGB")
        area = logical_box(args.region, window, logical)

        def test(frame):
            d = region_difference(frame, reference, area)
            return d >= args.min, "difference %d (wanted %d)" % (d, args.min)
    else:
        sys.exit("xscreen: wait needs --picture or --changed-from with --region")
    deadline = time.monotonic() + args.timeout
    while True:
        frame = screen.grab()
        holds, text = test(frame)
        if holds or time.monotonic() >= deadline or (args.pid and process_ended(args.pid)):
            break
        time.sleep(0.05)
    if holds and args.picture:
        frame, text = settled(screen, window, frame, text, test)
    frame.save(args.out, compress_level=1)
    print(text)
    return 0 if holds else 1


def measure(args):
    logical = parse_box(args.logical)
    if args.source.startswith("="):
        picture = compose(args.source[1:], logical)
        window = (0, 0) + logical
    else:
        picture = Image.open(args.source).convert("RGB")
        window = parse_box(args.window) if args.window else (0, 0) + picture.size
    against = Image.open(args.against).convert("RGB") if args.against else None

    for item in args.regions:
        kind, _, region = item.partition(":")
        area = logical_box(region, window, logical)
        if kind == "mean":
            print(",".join(str(int(v + 0.5)) for v in ImageStat.Stat(picture.crop(area)).mean))
        elif kind == "pixel":
            print(",".join(str(v) for v in picture.getpixel(area[:2])))
        elif kind == "range":
            print("%d,%d" % picture.crop(area).convert("L").getextrema())
        elif kind == "spread":
            print(int(ImageStat.Stat(picture.crop(area).convert("L")).stddev[0] + 0.5))
        elif kind == "diff" and against is not None:
            print(region_difference(picture, against, area))
        else:
            sys.exit("xscreen: cannot measure %s" % item)
    return 0


def parse_box(text):
    return tuple(int(v) for v in text.split(","))


def command_watch(args):
    screen = Screen()
    window = parse_box(args.window) if args.window else (0, 0) + screen.size
    logical = parse_box(args.logical)
    targets = []
    for item in args.targets:
        name, _, layers = item.partition("=")
        name, _, share = name.partition(":")
        targets.append((name, float(share or args.threshold), expected_cells(layers, logical)))
    os.makedirs(args.out, exist_ok=True)
    if args.ready:
        open(args.ready, "w").close()
    deadline = time.monotonic() + args.timeout
    frame = None
    while targets and time.monotonic() < deadline:
        seen_at = time.time()
        frame = screen.grab()
        cells = frame_cells(frame, window)
        name, share, expected = targets[0]
        if similarity(cells, expected) >= share:
            print("%s %.6f" % (name, seen_at), flush=True)
            frame.save(os.path.join(args.out, name + ".png"), compress_level=1)
            targets.pop(0)
    if not targets:
        return 0
    if frame is not None:
        frame.save(os.path.join(args.out, "timeout.png"), compress_level=1)
        print("timeout waiting for %s: similarity %.2f" % (
            targets[0][0], similarity(frame_cells(frame, window), targets[0][2])), flush=True)
    return 1


def main():
    parser = argparse.ArgumentParser(description="Fast looks at the X screen.")
    commands = parser.add_subparsers(dest="command", required=True)
    shot_parser = commands.add_parser("shot")
    shot_parser.add_argument("out")
    close_parser = commands.add_parser("close")
    close_parser.add_argument("window", type=lambda v: int(v, 0))
    watch_parser = commands.add_parser("watch")
    watch_parser.add_argument("--out", required=True, help="folder for the matching frames")
    watch_parser.add_argument("--timeout", type=float, default=10.0)
    watch_parser.add_argument("--ready", help="file created once the first grab is about to start")
    watch_parser.add_argument("--window", help="X,Y,W,H of the game window on the screen (default: all)")
    watch_parser.add_argument("--logical", default="1280,720", help="logical screen W,H")
    watch_parser.add_argument("--threshold", type=float, default=0.9, help="share of cells that must match")
    watch_parser.add_argument("targets", nargs="+")
    judge_parser = commands.add_parser("judge")
    judge_parser.add_argument("shot")
    judge_parser.add_argument("target")
    judge_parser.add_argument("others", nargs="*")
    judge_parser.add_argument("--share", type=float, default=0.6)
    judge_parser.add_argument("--window")
    judge_parser.add_argument("--logical", default="1280,720")
    wait_parser = commands.add_parser("wait")
    wait_parser.add_argument("--out", required=True)
    wait_parser.add_argument("--timeout", type=float, default=10.0)
    wait_parser.add_argument("--pid", type=int)
    wait_parser.add_argument("--window")
    wait_parser.add_argument("--logical", default="1280,720")
    wait_parser.add_argument("--picture")
    wait_parser.add_argument("--unlike", action="append", default=[])
    wait_parser.add_argument("--share", type=float, default=0.6)
    wait_parser.add_argument("--changed-from")
    wait_parser.add_argument("--region")
    wait_parser.add_argument("--min", type=int, default=4)
    gauge_parser = commands.add_parser("measure")
    gauge_parser.add_argument("source")
    gauge_parser.add_argument("regions", nargs="+")
    gauge_parser.add_argument("--against")
    gauge_parser.add_argument("--window")
    gauge_parser.add_argument("--logical", default="1280,720")
    args = parser.parse_args()

    if args.command == "shot":
        Screen().grab().save(args.out, compress_level=1)
        return 0
    if args.command == "close":
        Screen().close(args.window)
        return 0
    commands = {"watch": command_watch, "judge": command_judge, "wait": command_wait, "measure": measure}
    return commands[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
