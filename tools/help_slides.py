"""The help pages: full-screen pictures paged by the help slide show.

Each page is a heading and a few rows; a row shows the keys (or the on-screen
sign) on the left and a short explanation on the right. The keys are the
default bindings of res/controls.xml.
"""

from PIL import Image, ImageDraw

import art
import layout
import scene
import ui_kit

ROW_X_KEYS = 168
ROW_X_TEXT = 500
ROW_TEXT_W = 600
ROW_Y = 196
ROW_STEP = 100

PAGES = [
    ("Walking the town", "Every street, quay and yard of Tollbrook is reached on foot.", [
        (["\u2191", "\u2190", "\u2193", "\u2192"], "Walk with the arrow keys, or with W, A, S and D."),
        (["@exit"], "Amber arrows mark the ways out of a place. Walk into one to go on to the next."),
        (["M"], "Open the map to travel between the places you know, where the town allows it."),
        (["Esc"], "Esc always takes you one step back, out of any screen or menu."),
    ]),
    ("Talking to people", "Most trouble in Tollbrook can be talked away, if you choose your words.", [
        (["@talk"], "A speech bubble over someone means they will listen. Walk up to them."),
        (["Return"], "Press Return (or keypad Enter) to speak, and again to move a dialog on."),
        (["@reply"], "In a conversation, build your answer from a gesture, an opinion and a tone."),
        (["@heart"], "People remember. A good answer raises their opinion of you, a poor one lowers it."),
    ]),
    ("Fighting", "When words fail, fists will do. Watch for those who mean you harm.", [
        (["Tab", "Q"], "Switch between talking and fighting. An attack key also raises your fists."),
        (["Z", "X", "C"], "Punch, kick and special. J, K and L work just as well."),
        (["Z", "Z", "X"], "Chain attacks into combinations for stronger blows."),
        (["@fight"], "Hostile people close in and strike; cowards run. Knocked out, you can load a save."),
    ]),
    ("Journal, map and belongings", "Keep track of what you owe, what you carry and where to go.", [
        (["O"], "Open the journal: your objectives and what you have learned so far."),
        (["I"], "Open your belongings. Equip what you find to improve your stats."),
        (["P"], "Pause to save, load or change the options."),
        (["@keys"], "Every key can be changed under Options. These pages show the defaults."),
    ]),
]


def keycap(label):
    f = art.font("DejaVuSansCondensed-Bold.ttf", 18)
    tw, _ = art.text_size(f, label)
    w = max(46, tw + 26)
    h = 46

    def paint(img, d, k):
        d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius=8 * k, fill=art.rgba(art.INK))
        d.rounded_rectangle((2 * k, 2 * k, w * k - 3 * k, h * k - 3 * k), radius=7 * k, fill=art.rgba(art.CREAM))
        d.rounded_rectangle((2 * k, 2 * k, w * k - 3 * k, h * k - 9 * k), radius=7 * k, fill=art.rgba(art.PARCHMENT))
    cap = art.supersample(w, h, 4, paint)
    ImageDraw.Draw(cap).text((w // 2, (h - 6) // 2), label, font=f, fill=art.rgba(art.INK), anchor="mm")
    return cap


def _sign(name):
    """Small pictures that stand in for keys in some rows."""
    if name == "exit":
        return ui_kit.exit_strip("right", 65).crop((130, 0, 195, 44))
    if name == "talk":
        return ui_kit.talk_bubble().resize((66, 60), Image.LANCZOS)
    if name == "reply":
        caps = [keycap(t) for t in ("Gesture", "Opinion", "Tone")]
        return _row_of(caps, gap=6)
    if name == "heart":
        return _meter()
    if name == "fight":
        return _fists()
    if name == "keys":
        return _row_of([keycap("Options")], gap=6)
    raise ValueError(name)


def _meter():
    """An opinion gauge: a bar with a marker moving up."""
    w, h = 220, 46

    def paint(img, d, k):
        d.rounded_rectangle((0, 14 * k, w * k, 32 * k), radius=9 * k, fill=art.rgba(art.INK), outline=art.rgba(art.COPPER), width=2 * k)
        d.rounded_rectangle((4 * k, 18 * k, 150 * k, 28 * k), radius=5 * k, fill=art.rgba(art.AMBER))
        art.diamond(d, 150 * k, 23 * k, 12 * k, art.rgba(art.GLOW))
        d.polygon([(186 * k, 30 * k), (200 * k, 14 * k), (214 * k, 30 * k)], fill=art.rgba(art.GLOW))
    return art.supersample(w, h, 4, paint)


def _fists():
    """Crossed-strikes sign for fighting: two chevrons meeting."""
    w, h = 92, 50

    def paint(img, d, k):
        for sign in (-1, 1):
            cx = w * k / 2 + sign * 22 * k
            pts = [(cx - sign * 14 * k, 6 * k), (cx + sign * 4 * k, h * k / 2), (cx - sign * 14 * k, h * k - 6 * k)]
            d.line(pts, fill=art.rgba(art.INK), width=12 * k, joint="curve")
            d.line(pts, fill=art.rgba(art.AMBER), width=6 * k, joint="curve")
        art.diamond(d, w * k / 2, h * k / 2, 6 * k, art.rgba(art.GLOW))
    return art.supersample(w, h, 4, paint)


def _row_of(images, gap=10):
    w = sum(i.size[0] for i in images) + gap * (len(images) - 1)
    h = max(i.size[1] for i in images)
    row = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    x = 0
    for i in images:
        row.alpha_composite(i, (x, (h - i.size[1]) // 2))
        x += i.size[0] + gap
    return row


def _wrap(text, fnt, width):
    words = text.split()
    lines, line = [], ""
    for word in words:
        trial = (line + " " + word).strip()
        if art.text_size(fnt, trial)[0] <= width:
            line = trial
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def page(index):
    heading, lead, rows = PAGES[index]
    img = scene.backdrop("dusk", blur=4, shade=140)
    img = art.compose_panel(img, layout.HELP_PANEL)
    x0, y0, x1, _ = layout.HELP_PANEL
    art.draw_text(img, (ROW_X_KEYS - 4, y0 + 76), heading, art.font("EBGaramond12-Bold.otf", 52), art.PARCHMENT, anchor="ls")
    art.draw_text(img, (ROW_X_KEYS, y0 + 112), lead, art.game_font(5), art.CREAM, anchor="ls", shadow=False)
    d = ImageDraw.Draw(img)
    d.line((ROW_X_KEYS, y0 + 130, x1 - 64, y0 + 130), fill=art.COPPER, width=2)
    body = art.font("DejaVuSans.ttf", 20)
    base = img.convert("RGBA")
    for r, (keys, text) in enumerate(rows):
        cy = ROW_Y + r * ROW_STEP + 40
        if len(keys) == 1 and keys[0].startswith("@"):
            sign = _sign(keys[0][1:])
        else:
            sign = _row_of([keycap(k) for k in keys], gap=8)
        base.alpha_composite(sign, (ROW_X_KEYS, cy - sign.size[1] // 2))
        lines = _wrap(text, body, ROW_TEXT_W)
        top = cy - len(lines) * 28 // 2
        for i, line in enumerate(lines):
            art.draw_text(base, (ROW_X_TEXT, top + i * 28), line, body, art.PARCHMENT, shadow=False)
        if r < len(rows) - 1:
            ImageDraw.Draw(base).line((ROW_X_KEYS, cy + ROW_STEP // 2, x1 - 64, cy + ROW_STEP // 2), fill=art.rgba(art.COPPER, 70), width=1)
    footer = "Page %d of %d   \u00b7   Left and Right turn the page   \u00b7   Esc goes back" % (index + 1, len(PAGES))
    art.draw_text(base, (640, 672), footer, art.game_font(2), art.CREAM, anchor="mm", shadow=False)
    return base.convert("RGB")
