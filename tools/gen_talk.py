#!/usr/bin/python3
"""Writes the conversation screen: its layout, the sentence file, the demo's
talk events and every picture of the screen (tools/talk.py has the tables).

Usage: gen_talk.py OUT_ROOT
"""

import math
import os
import sys

from PIL import Image, ImageDraw

import art
import talk
import ui_kit
from gen_xml import El, note, rgb, to_text

SS = 4


# ------------------------------------------------------------------ glyphs
# Small line drawings on the option plates, 40x40, in the caption colour.

def _figure(d, k, cx, top, color, arms, lean=0):
    """A stick figure: head, body, legs, and arms given as two end points
    relative to the shoulders."""
    w = 3 * k
    hx = cx + lean * k
    d.ellipse((hx - 5 * k, top, hx + 5 * k, top + 10 * k), outline=color, width=w)
    shoulder = (cx + lean * k * 0.6, top + 14 * k)
    hip = (cx, top + 27 * k)
    d.line((hx, top + 10 * k, hip[0], hip[1]), fill=color, width=w)
    d.line((hip[0], hip[1], cx - 6 * k, top + 38 * k), fill=color, width=w)
    d.line((hip[0], hip[1], cx + 6 * k, top + 38 * k), fill=color, width=w)
    for ax, ay in arms:
        d.line((shoulder[0], shoulder[1], shoulder[0] + ax * k, shoulder[1] + ay * k), fill=color, width=w, joint="curve")


def _glyph(part, index, color):
    c = art.rgba(color)

    def paint(img, d, k):
        if part == "body":
            if index == 0:    # open hands: arms spread, palms up
                _figure(d, k, 20 * k, 1 * k, c, [(-13, -6), (13, -6)])
            elif index == 1:  # lean in
                _figure(d, k, 18 * k, 1 * k, c, [(12, 6), (14, 2)], lean=7)
            else:             # arms crossed
                _figure(d, k, 20 * k, 1 * k, c, [(8, 6), (-8, 6)])
                d.line((12 * k, 21 * k, 28 * k, 21 * k), fill=c, width=3 * k)
        elif part == "opinion":
            if index == 0:    # plainly: a straight arrow
                d.line((4 * k, 20 * k, 34 * k, 20 * k), fill=c, width=4 * k)
                d.polygon([(36 * k, 20 * k), (26 * k, 12 * k), (26 * k, 28 * k)], fill=c)
            elif index == 1:  # a compliment: a star
                pts = []
                for i in range(10):
                    r = (17 if i % 2 == 0 else 7) * k
                    a = -math.pi / 2 + i * math.pi / 5
                    pts.append((20 * k + r * math.cos(a), 21 * k + r * math.sin(a)))
                d.polygon(pts, fill=c)
            else:             # ask after them: a question in a speech bubble
                d.rounded_rectangle((3 * k, 4 * k, 37 * k, 30 * k), radius=8 * k, outline=c, width=3 * k)
                d.polygon([(10 * k, 29 * k), (8 * k, 38 * k), (18 * k, 29 * k)], fill=c)
                d.text((20 * k, 17 * k), "?", font=art.font("DejaVuSans.ttf", 20 * k), fill=c, anchor="mm")
        else:
            if index == 0:    # warm: a sun
                d.ellipse((12 * k, 12 * k, 28 * k, 28 * k), fill=c)
                for i in range(8):
                    a = i * math.pi / 4
                    d.line((20 * k + 12 * k * math.cos(a), 20 * k + 12 * k * math.sin(a),
                            20 * k + 18 * k * math.cos(a), 20 * k + 18 * k * math.sin(a)), fill=c, width=3 * k)
            elif index == 1:  # courteous: a quill
                d.polygon([(34 * k, 3 * k), (12 * k, 26 * k), (16 * k, 30 * k)], fill=c)
                d.line((14 * k, 28 * k, 5 * k, 37 * k), fill=c, width=3 * k)
            else:             # cocky: a flame
                d.polygon([(20 * k, 2 * k), (32 * k, 22 * k), (28 * k, 36 * k), (12 * k, 36 * k), (8 * k, 22 * k),
                           (15 * k, 14 * k), (17 * k, 24 * k)], fill=c)

    return art.supersample(40, 40, SS, paint)


STATES = (("b", "normal"), ("s", "pressed"), ("h", "hover"))


def option_plate(part, index, state):
    """An option: a plate with its glyph; the game writes its name beside it.
    A chosen option's pictures also dress its tab, so both are the same size."""
    plate = ui_kit.button(talk.TAB_W, talk.TAB_H, state)
    color = art.PARCHMENT if state == "normal" else art.AMBER
    glyph = _glyph(part, index, color)
    plate.alpha_composite(glyph, (16, (talk.TAB_H - 40) // 2))
    return plate


def tab_plate(state):
    """A tab before its part is chosen: the same plate, bare; its caption asks
    for a choice."""
    return ui_kit.button(talk.TAB_W, talk.TAB_H, state)


def submit_plate(state):
    w, h = talk.SUBMIT[2], talk.SUBMIT[3]
    plate = ui_kit.button(w, h, state)
    color = art.PARCHMENT if state == "normal" else art.AMBER

    def bubble(img, d, k):
        d.rounded_rectangle((24 * k, 18 * k, 76 * k, 54 * k), radius=10 * k, outline=art.rgba(color), width=3 * k)
        d.polygon([(36 * k, 53 * k), (32 * k, 66 * k), (48 * k, 53 * k)], fill=art.rgba(color))
        for i in range(3):
            d.ellipse(((36 + 12 * i) * k, 34 * k, (40 + 12 * i) * k, 38 * k), fill=art.rgba(color))
    plate.alpha_composite(art.supersample(w, h, SS, bubble))
    return plate


def ask_plate(state):
    w, h = talk.HELP[2], talk.HELP[3]
    plate = ui_kit.button(w, h, state)
    color = art.PARCHMENT if state == "normal" else art.AMBER
    art.draw_text(plate, (w // 2, h // 2 - 2), "?", art.game_font(6), color, anchor="mm")
    return plate


def posture_sheet():
    """The posture picture of each body option, side by side: first the
    figure before a posture is chosen, then one per option."""
    w, h = talk.POSTURE_W, talk.POSTURE_H
    sheet = Image.new("RGBA", (w * (len(talk.BODY) + 1), h), (0, 0, 0, 0))
    poses = [
        ([(-4, 14), (4, 14)], 0),        # waiting, arms down
        ([(-13, -6), (13, -6)], 0),      # open hands
        ([(12, 6), (14, 2)], 7),         # lean in
        ([(8, 6), (-8, 6)], 0),          # arms crossed
    ]
    for i, (arms, lean) in enumerate(poses):
        color = art.rgba(art.CREAM if i == 0 else art.GLOW)

        def paint(img, d, k, arms=arms, lean=lean, i=i):
            d.rounded_rectangle((2 * k, 2 * k, (w - 3) * k, (h - 3) * k), radius=10 * k,
                                fill=art.rgba(art.INK, 235), outline=art.rgba(art.COPPER), width=2 * k)
            # the figure at twice the glyph size
            big = k * 2
            _figure(d, big, (w // 2 - 2) * k, 14 * k, color, arms, lean)
            if i == 3:
                d.line(((w // 2 - 18) * k, 54 * k, (w // 2 + 14) * k, 54 * k), fill=color, width=6 * k)
            if i == 0:
                d.text(((w - 18) * k, 22 * k), "?", font=art.font("DejaVuSans.ttf", 22 * k), fill=art.rgba(art.AMBER), anchor="mm")
        sheet.alpha_composite(art.supersample(w, h, SS, paint), (i * w, 0))
    return sheet


def _panel(size, titled=False):
    """A panel; a titled one has the rule its title (written by the game)
    stands on."""
    w, h = size
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.alpha_composite(art.panel_overlay((w, h), (4, 4, w - 5, h - 5), fill_alpha=238))
    if titled:
        ImageDraw.Draw(img).line((24, 58, w - 24, 58), fill=art.rgba(art.COPPER), width=2)
        art.diamond(ImageDraw.Draw(img), 24, 58, 4, art.rgba(art.AMBER))
    return img


def meter_frame():
    """The meter's frame: a dark well for the bar, and the scale's two ends."""
    w, h = talk.METER[2:]
    bx, by, bw, bh = talk.METER_BAR

    def paint(img, d, k):
        d.rounded_rectangle((0, 0, (w - 1) * k, (h - 1) * k), radius=10 * k, fill=art.rgba(art.NIGHT, 235),
                            outline=art.rgba(art.COPPER), width=2 * k)
        d.rounded_rectangle(((bx - 4) * k, (by - 4) * k, (bx + bw + 4) * k, (by + bh + 4) * k), radius=8 * k,
                            fill=art.rgba(art.INK), outline=art.rgba(art.COPPER, 160), width=2 * k)
    return art.supersample(w, h, SS, paint)


def meter_fill():
    """The bar at its fullest; the game shows as much of it as the opinion reaches."""
    _, _, bw, bh = talk.METER_BAR

    def paint(img, d, k):
        d.rounded_rectangle((0, 0, (bw - 1) * k, (bh - 1) * k), radius=5 * k, fill=art.rgba(art.AMBER))
        d.rectangle((0, 2 * k, (bw - 1) * k, 4 * k), fill=art.rgba(art.GLOW, 160))
    return art.supersample(bw, bh, SS, paint)


def meter_goal():
    """The mark over the opinion that wins the talk: a glowing notch."""
    w, h = 18, 30

    def paint(img, d, k):
        d.polygon([(2 * k, 2 * k), ((w - 2) * k, 2 * k), (w / 2 * k, 12 * k)], fill=art.rgba(art.GLOW))
        d.rectangle(((w / 2 - 1.5) * k, 10 * k, (w / 2 + 1.5) * k, (h - 4) * k), fill=art.rgba(art.GLOW))
        art.diamond(d, w / 2 * k, (h - 4) * k, 4 * k, art.rgba(art.GLOW))
    return art.supersample(w, h, SS, paint)


def background():
    """Opaque: a dusky room with the conversation's frames. The top rows are
    the flat marker colour."""
    w, h = talk.SCREEN
    img = art.vertical_gradient(w, h, [(0.0, art.mix(art.NIGHT, art.DUSK, 0.35)), (0.6, art.NIGHT), (1.0, art.INK)])
    img = art.add_light(img, art.radial_mask(w, h, 760, 240, 620, 300, 90), art.EMBER)
    img = art.vignette(img, 90).convert("RGBA")
    d = ImageDraw.Draw(img)
    # a frame around the choices: tabs, menus and the composer
    x0, x1 = talk.TAB_X[0] - 12, talk.TAB_X[-1] + talk.TAB_W + 12
    img.alpha_composite(art.panel_overlay((w, h), (x0, 14, x1, talk.OPTION_Y[-1] + talk.TAB_H + 12), fill_alpha=120, ornaments=False))
    for i in range(len(talk.TAB_LABELS)):  # the game writes the labels between the diamonds
        cx = talk.TAB_X[i] + talk.TAB_W // 2
        art.diamond(d, cx - 60, talk.TAB_LABEL_Y, 3, art.rgba(art.COPPER))
        art.diamond(d, cx + 60, talk.TAB_LABEL_Y, 3, art.rgba(art.COPPER))
    # the band the dialog box and the speaker keep
    d.line((24, 476, w - 24, 476), fill=art.rgba(art.COPPER, 120), width=2)
    d.rectangle((0, 0, w - 1, talk.MARKER_ROWS - 1), fill=art.rgba(talk.MARKER))
    return img.convert("RGB")


HELP_RIGHT = talk.SUBMIT[0] + talk.SUBMIT[2]
# A note beside each part of the screen: where it starts, its line and the
# smaller line under it. The game writes the words; the boxes are sized for
# the English, so a translation must be no wider (a test measures it).
HELP_NOTES = [
        ((talk.TAB_X[0] + 8, talk.OPTION_Y[0] + 8), "1  Choose a gesture, then what to say, then how.",
         "A tab opens its part again, to change your mind."),
        ((talk.COMPOSER[0] + 124, talk.COMPOSER[1] + 84), "2  Your reply takes shape here.", None),
        # Over the panel's own heading, which it says again: the hints under
        # it and the opinion meter below them stay in sight.
        ((talk.HINTS_PANEL[0] + 16, talk.HINTS_PANEL[1] + 10), "3  What you know of them.",
         "They judge your gesture and tone by it."),
        ((HELP_RIGHT, talk.SUBMIT[1] + talk.SUBMIT[3] + 24), "4  Say it: their opinion moves at once.",
         "Keys: arrows and Return choose, Return says it."),
]
HELP_BACK = "Click ? again (Y on a pad) to go back"


def _help_boxes():
    """Each note's box (x0, y0, x1, y1) and where its line starts."""
    body, small = art.game_font(0), art.game_font(2)
    boxes = []
    for (x, y), line, sub in HELP_NOTES:
        w_box = max(art.text_size(body, line)[0], art.text_size(small, sub or "")[0] + 26) + 24
        if x == HELP_RIGHT:  # right-aligned under the button
            x -= w_box - 10
        box_h = 58 if sub else 34
        boxes.append(((x - 10, y - 6, x - 10 + w_box, y + box_h), (x + 2, y)))
    return boxes


def help_overlay():
    """A veil over the screen with a box beside each part for its note."""
    w, h = talk.SCREEN
    img = Image.new("RGBA", (w, h), art.rgba(art.INK, 200))
    d = ImageDraw.Draw(img)
    for box, _ in _help_boxes():
        d.rounded_rectangle(box, radius=8, fill=art.rgba(art.NIGHT, 240), outline=art.rgba(art.AMBER), width=2)
    return img


def help_words():
    """The notes' words, as the game writes them over the veil while help is open."""
    words = []
    for (_, (x, y)), (_, line, sub) in zip(_help_boxes(), HELP_NOTES):
        words.append(_text("help_note", line, (x, y), 0, art.PARCHMENT, 0))
        if sub:
            words.append(_text("help_note", sub, (x + 26, y + 28), 2, art.CREAM, 0))
    back = (talk.HELP[0] - 16, art.top_for_middle(5, talk.HELP[1] + talk.HELP[3] // 2))
    words.append(_text("help_note", HELP_BACK, back, 5, art.AMBER, 2))
    return words


def pictures(out):
    gfx = os.path.join(out, talk.GFX)
    art.save_png(background(), os.path.join(gfx, "talk_bg.png"))
    art.save_png(help_overlay(), os.path.join(gfx, "talk_help.png"))
    art.save_png(_panel(talk.HINTS_PANEL[2:], titled=True), os.path.join(gfx, "talk_hints.png"))
    art.save_png(_panel(talk.CONTEXT_BOX[2:], titled=True), os.path.join(gfx, "talk_context.png"))
    art.save_png(_panel(talk.COMPOSER[2:]), os.path.join(gfx, "talk_composer.png"))
    art.save_png(posture_sheet(), os.path.join(gfx, "talk_postures.png"))
    art.save_png(meter_frame(), os.path.join(gfx, "talk_meter.png"))
    art.save_png(meter_fill(), os.path.join(gfx, "talk_meter_fill.png"))
    art.save_png(meter_goal(), os.path.join(gfx, "talk_meter_goal.png"))
    for suffix, state in STATES:
        art.save_png(tab_plate(state), os.path.join(gfx, "talk_tab_%s.png" % suffix))
        art.save_png(submit_plate(state), os.path.join(gfx, "submit_%s.png" % suffix))
        art.save_png(ask_plate(state), os.path.join(gfx, "ask_%s.png" % suffix))
    for part, names in (("body", talk.BODY), ("opinion", talk.OPINION), ("tone", talk.TONE)):
        for i in range(len(names)):
            for suffix, state in STATES:
                art.save_png(option_plate(part, i, state), os.path.join(gfx, "%s_%d_%s.png" % (part, i, suffix)))


# ------------------------------------------------------------------ XML

def _text(tag, text, xy, font, color, align, selected=None):
    """A line the game writes: align 0 from its top left, 1 centred on xy."""
    attrs = [("text", text), ("x", xy[0]), ("y", xy[1]), ("font", font)] + rgb("", color)
    if selected is not None:
        attrs += [("r_s", selected[0]), ("g_s", selected[1]), ("b_s", selected[2])]
    return El(tag, attrs + [("align", align)])


def _button(tag, x, y, images, size, caption=None):
    el = El(tag, [("x", x), ("y", y), ("img_b", images[0]), ("img_s", images[1]), ("img_h", images[2]),
                  ("type", 0), ("w", size[0]), ("h", size[1]), ("click", "click")])
    if caption is not None:
        el.add(caption)
    return el


def conversation_layout():
    size = (talk.TAB_W, talk.TAB_H)
    root = El("conversation", [("bg", "talk_bg"), ("help_overlay", "talk_help")])
    root.add(_button("help", talk.HELP[0], talk.HELP[1], ("ask_b", "ask_s", "ask_h"), talk.HELP[2:]))
    root.add(note("The tabs, in the order body, opinion, tone; a chosen option dresses its tab."))
    top = root.add(El("top"))
    for x in talk.TAB_X:
        choose = _text("caption", "choose...", (x + talk.TAB_W // 2, talk.TAB_Y + talk.TAB_H // 2), 5, art.CREAM, 1,
                       art.AMBER)
        top.add(_button("button", x, talk.TAB_Y, ("talk_tab_b", "talk_tab_s", "talk_tab_h"), size, choose))
    names = {"body": talk.BODY, "opinion": talk.OPINION, "tone": talk.TONE}
    for i, part in enumerate(("body", "opinion", "tone")):
        menu = root.add(El(part, [("keyboard", "true")]))
        for y, images, name in zip(talk.OPTION_Y, talk.option_images(part), names[part]):
            caption = _text("caption", name, (talk.TAB_X[i] + 68, art.top_for_middle(1, y + talk.TAB_H // 2)), 1,
                            art.PARCHMENT, 0, art.AMBER)
            menu.add(_button("button", talk.TAB_X[i], y, images, size, caption))
    sx, sy, sw, _ = talk.SUBMIT
    say = _text("caption", "Say it", (sx + sw // 2, sy + 88), 3, art.PARCHMENT, 1, art.AMBER)
    root.add(_button("submit", sx, sy, ("submit_b", "submit_s", "submit_h"), talk.SUBMIT[2:], say))
    root.add(note("Headings over the tabs and the panels' titles."))
    for i, label in enumerate(talk.TAB_LABELS):
        root.add(_text("label", label, (talk.TAB_X[i] + talk.TAB_W // 2, talk.TAB_LABEL_Y), 2, art.CREAM, 1))
    for (px, py, _, _), title in ((talk.HINTS_PANEL, "What you know"), (talk.CONTEXT_BOX, "The moment")):
        root.add(_text("label", title, (px + 24, py + 20), 1, art.PARCHMENT, 0))
    root.add(note("The help's notes, written over its picture while it is open."))
    for words in help_words():
        root.add(words)
    x, y, _, _ = talk.HINTS_PANEL
    tx, ty, inc = talk.HINTS_TEXT
    root.add(El("personality", [("x", x), ("y", y), ("bg", "talk_hints")], children=[
        El("text", [("x", tx), ("y", ty), ("inc", inc), ("font", 2)] + rgb("", art.CREAM))]))
    mx, my, _, _ = talk.METER
    root.add(note("The person's opinion of the player, with a mark at the opinion that wins the talk."))
    root.add(El("meter", [("x", mx), ("y", my), ("bg", "talk_meter"), ("fill", "talk_meter_fill"),
                          ("goal", "talk_meter_goal")], children=[
        El("bar", [("x", talk.METER_BAR[0]), ("y", talk.METER_BAR[1]), ("w", talk.METER_BAR[2])]),
        El("text", [("text", talk.METER_LABEL_TEXT), ("x", talk.METER_LABEL[0]), ("y", talk.METER_LABEL[1]),
                    ("font", 2)] + rgb("", art.CREAM))]))
    cx, cy, _, _ = talk.CONTEXT_BOX
    # Wrapped by pixels to the panel's inner width, so a long word in a
    # language with wider letters cannot run into the frame.
    text_width = talk.CONTEXT_BOX[2] - 2 * talk.CONTEXT_OFFSET[0]
    dialog = El("dialog", [("line_width", talk.CONTEXT_LINE[0]), ("text_width", text_width),
                           ("line_height", talk.CONTEXT_LINE[1]), ("font", 0),
                           ("bg", "talk_context")] + rgb("", art.PARCHMENT), children=[
        El("pos", [("x", cx), ("y", cy)]),
        El("offset", [("x", talk.CONTEXT_OFFSET[0]), ("y", talk.CONTEXT_OFFSET[1])])])
    root.add(El("context", children=[dialog]))
    root.add(El("value", list(talk.VALUES.items())))
    threshold = root.add(El("threshold"))
    for val in talk.THRESHOLDS:
        threshold.add(El("neg", [("val", -val)]) if val < 0 else El("pos", [("val", val)]))
    return root


def sentences():
    x, y, _, _ = talk.COMPOSER
    body = El("body", [("img", "talk_postures"), ("x", talk.POSTURE[0]), ("y", talk.POSTURE[1])])
    for i in range(len(talk.BODY) + 1):
        body.add(El("clip", [("x", i * talk.POSTURE_W), ("y", 0), ("w", talk.POSTURE_W), ("h", talk.POSTURE_H)]))
    return El("wordsmith", children=[
        El("bg", [("img", "talk_composer"), ("x", x), ("y", y)]),
        El("text", [("x", talk.SENTENCE[0]), ("y", talk.SENTENCE[1]), ("font", 0)] + rgb("", art.PARCHMENT)),
        note("Clip 0 before a posture is chosen, then one per body option."),
        body,
        note("One sentence per opinion option, then one per tone option, joined as they are."),
        El("content", children=[El("sentence", [("text", t)]) for t in talk.OPINION_WORDS]),
        El("tone", children=[El("sentence", [("text", t)]) for t in talk.TONE_WORDS]),
    ])


def _choice(tag, values):
    return El(tag, list(zip(("body", "opinion", "tone"), values)))


def talk_events(t):
    def el(tag, kind, subject, val):
        return El(tag, [("type", kind), ("subject", subject), ("val", val)])

    replies = El("replies", children=[El("reply", [("text", a)]) for a in t["answers"]])
    events = [
        note("%s: from opinion %d on, the warm line; a cold one can be tried again." % (t["person"], t["branch"])),
        El("event", [("id", 0), ("title", t["person"]), ("dialog", t["dialog"]), ("type", "talk")], children=[
            El("talk", [("branch", t["branch"]), ("context", t["context"])],
               children=[_choice("best", t["best"]), _choice("worst", t["worst"]), replies]),
        ] + [el("trigger", *tr) for tr in t["triggers"]] + [
            El("next", [("id", 1)]),
            El("next", [("id", 2)]),
        ]),
    ]
    cold_line, cold_var, cold_effects = t["cold"]
    events.append(El("event", [("id", 1), ("title", t["person"]), ("dialog", cold_line), ("type", "")],
                     children=[el("effect", "", "", cold_var)] + [el("effect", *e) for e in cold_effects] +
                     [El("next", [("id", 0)])]))
    warm_line, warm_var, warm_effects = t["warm"]
    events.append(El("event", [("id", 2), ("title", t["person"]), ("dialog", warm_line), ("type", "")],
                     children=[el("effect", "", "", warm_var), el("effect", "", "", t["done"])] +
                     [el("effect", *e) for e in warm_effects]))
    return El("events", children=events)


FILES = [
    (talk.LAYOUT_FILE, conversation_layout),
    (talk.SENTENCE_FILE, sentences),
] + [(talk.event_file(t)[1], (lambda t: lambda: talk_events(t))(t)) for t in talk.TALKS]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else art.REPO
    for rel, make in FILES:
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(to_text(make()))
    pictures(out)


if __name__ == "__main__":
    main()
