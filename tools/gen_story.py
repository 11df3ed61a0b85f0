#!/usr/bin/python3
"""Writes the story of the default pack: the event list, the event files of
the first scenes, the dialog layout and the story's pictures.

Usage: gen_story.py OUT_ROOT

The first scenes, in the order a player meets them:

- keeper: Aldous stops the player at the bridge and asks for the toll. Paying
  drops the coins in his box; insulting him turns him hostile and calls the
  watch; asking after his knees wins him over, a token and a warm room.
- watch: Hale, hidden until he is called, marches up the bridge. Paying him
  ends it; defying him starts a fight, and beating him lets the player cross.
- lamps: once the toll is settled, crossing the far end of the bridge lights
  the lamps, and Piet calls out over his own head.
- ledger: at the keeper's desk the player writes a name in the ledger (an
  autosave follows) and is shown the town map.
- finale: in the market, after the toll, Nell has the news, and the demo ends.

An event's position in its file is its id; "next" names positions.
"""

import os
import sys

import art
import story_art as sa
import talk
from gen_xml import El, note, rgb, to_text

EVENT_DIR = "res/events/"
LAYOUT = "res/layout/dialog.xml"


# ---------------------------------------------------------------- events

def trigger(kind, subject, val):
    return El("trigger", [("type", kind), ("subject", subject), ("val", val)])


def effect(kind, subject, val):
    return El("effect", [("type", kind), ("subject", subject), ("val", val)])


def event(index, kind, title, dialog, triggers=(), effects=(), next_ids=(), alt=False, extra=()):
    attrs = [("id", index), ("type", kind), ("title", title), ("dialog", dialog)]
    if alt:
        attrs.append(("alt", "true"))
    children = list(extra) + list(triggers) + list(effects)
    children += [El("next", [("id", n)]) for n in next_ids]
    return El("event", attrs, children=children)


def replies(*texts):
    return [El("reply", [("text", t)]) for t in texts]


def keeper():
    aim = "The toll bridge"
    coins = El("animation", [("x", sa.COIN_POS[0]), ("y", sa.COIN_POS[1]), ("delay", 180)],
               children=[El("img", text="toll_coins_%d" % i) for i in range(sa.COIN_FRAMES)])
    return El("events", children=[
        note("Aldous keeps the bridge. The second reply turns him and calls the watch."),
        event(0, "", "Aldous", "Evening, stranger. This is the Tollbrook bridge, and I keep it. "
              "Nobody crosses without paying the toll.",
              triggers=[trigger("obj", "", "Aldous")], next_ids=[1]),
        event(1, "reply", "Aldous", "Two coppers to cross. What will it be?",
              extra=replies("Here, two coppers.",
                            "I won't pay a thing to an old fool.",
                            "Your knees trouble you in this damp, don't they?"),
              next_ids=[2, 4, 6]),
        note("Paying: the coins drop into the box."),
        event(2, "animation", "Aldous", "Clink, clink. Two coppers drop into the toll box.",
              extra=[coins],
              effects=[effect("", "", "toll_paid"), effect("aim", aim, "Paid Aldous two coppers to cross.")],
              next_ids=[3]),
        event(3, "", "Aldous", "Hmph. Fair enough. The ledger is on my desk inside, if you want your "
              "name in it.", effects=[effect("end", "", "")]),
        note("Insulting him: he turns hostile and shouts for the watch."),
        event(4, "silent", "Aldous", "", effects=[effect("opinion", "Aldous", "15")], next_ids=[5]),
        event(5, "", "Aldous", "An old fool, am I? HALE! Hale, this one won't pay!", alt=True,
              effects=[effect("", "", "guard_called"), effect("move", "Hale", "1"),
                       effect("aim", aim, "Refused the toll. Aldous called the watch."),
                       effect("end", "", "")]),
        note("Asking after his knees: he warms to the player."),
        event(6, "silent", "Aldous", "", effects=[effect("opinion", "Aldous", "85"),
                                                  effect("achievement", "", "KIND_WORDS")],
              next_ids=[7]),
        event(7, "", "Aldous", "Nobody has asked after my knees in years. Keep your coppers. Take this "
              "token, and come and warm yourself by my fire.",
              effects=[effect("", "", "toll_paid"), effect("item", "", "toll_token"),
                       effect("health", "Traveller", "rest"),
                       effect("aim", aim, "Aldous let me cross for a kind word."),
                       effect("level", "toll_house", "300,364"), effect("end", "", "")]),
    ])


def watch():
    return El("events", children=[
        note("Hale walks up the bridge once Aldous calls him, and waits to be spoken to."),
        event(0, "", "Hale", "You there! The keeper says you refuse the toll.",
              triggers=[trigger("", "", "guard_called"), trigger("obj", "", "Hale")], next_ids=[1]),
        event(1, "reply", "Hale", "Pay up, or answer to me.",
              extra=replies("All right, all right. Two coppers.", "Come and take them."),
              next_ids=[2, 3]),
        event(2, "", "Hale", "Sensible. Off you go, and no more trouble.",
              effects=[effect("", "", "toll_paid"), effect("end", "", "")]),
        event(3, "", "Hale", "Have it your way!", alt=True,
              effects=[effect("status", "Hale", "hostile"), effect("state", "Hale", "fight"),
                       effect("mode", "", "fight")],
              next_ids=[4]),
        note("Beaten, he stands aside."),
        event(4, "", "Hale", "Enough... enough! Cross, then, and be done with it.",
              triggers=[trigger("health", "0", "Hale")],
              effects=[effect("mode", "", "talk"), effect("state", "Hale", "stand"),
                       effect("status", "Hale", "neutral"), effect("health", "Hale", "full"),
                       effect("", "", "toll_paid"), effect("end", "", "")]),
    ])


def lamps():
    def popup(x, y, speed, delay, fnt, color):
        return El("popup", [("x", x), ("y", y), ("speed", speed), ("delay", delay), ("font", fnt)] + rgb("", color))

    return El("events", children=[
        note("With the toll settled, the far end of the bridge (trigger area 1) lights up."),
        event(0, "pop", "", "The lamps along the bridge flicker on, one by one.",
              triggers=[trigger("loc", "", "bridge"), trigger("", "", "toll_paid"), trigger("rect", "", "1")],
              extra=[popup(400, 200, -1, 2500, 5, art.GLOW)], next_ids=[1]),
        note("Over Piet's head, wherever he is on his round."),
        event(1, "pop", "Piet", "Evening! Mind the third plank.", alt=True,
              triggers=[trigger("loc", "", "bridge")],
              extra=[popup(-40, -10, 0, 1800, 2, art.PARCHMENT)]),
    ])


def ledger():
    return El("events", children=[
        note("At the desk (trigger area 0 of the toll house) the player signs the ledger."),
        event(0, "text", "Aldous", "The ledger lies open on the desk. Write your name:",
              triggers=[trigger("loc", "", "toll_house"), trigger("rect", "", "0")],
              effects=[effect("", "", "ledger_signed"), effect("save", "", "")], next_ids=[1]),
        event(1, "", "Aldous", "A neat hand. Here is the town on paper, so you don't get lost.",
              effects=[effect("level", "Map", ""), effect("end", "", "")]),
    ])


def finale():
    talk = El("talk", [("branch", 60), ("context", "the talk of the market")], children=[
        El("best", [("body", 1), ("opinion", 2), ("tone", 0)]),
        El("worst", [("body", 2), ("opinion", 1), ("tone", 1)]),
        El("replies", children=[
            El("reply", [("text", "Hmph. Ask someone else.")]),
            El("reply", [("text", "Well! Nobody talks of anything but you and the bridge.")]),
            El("reply", [("text", "Oh, I like you. Sit down, I'll tell you everything.")]),
        ]),
    ])
    closing = "That is all of Tollbrook for now. Thank you for playing."
    return El("events", children=[
        note("In the market after the toll, Nell has the news; then the demo ends."),
        event(0, "talk", "Nell", "So you're the one who crossed the bridge tonight.",
              triggers=[trigger("loc", "", "market"), trigger("", "", "toll_paid"), trigger("obj", "", "Nell")],
              extra=[talk], next_ids=[1, 2]),
        event(1, "", "Nell", "Off with you, then. " + closing, effects=[effect("quit", "", "")]),
        event(2, "", "Nell", "Come back tomorrow, there'll be more. " + closing, effects=[effect("quit", "", "")]),
    ])


SEQUENCES = [
    ("keeper", "keeper.xml", keeper),
    ("watch", "watch.xml", watch),
    ("lamps", "lamps.xml", lamps),
    ("ledger", "ledger.xml", ledger),
    ("finale", "finale.xml", finale),
]


# Event files other generators write: Fennick's errands come with the items (gen_items.py).
OTHER_SEQUENCES = [("errands", "errands.xml")]


def event_list():
    return El("event_list", children=[El("file", [("name", name), ("path", EVENT_DIR + file)])
                                      for name, file in [s[:2] for s in SEQUENCES] + OTHER_SEQUENCES]
              + [El("file", [("name", name), ("path", path)]) for name, path in map(talk.event_file, talk.TALKS)])


# ---------------------------------------------------------------- layout

def xy(tag, pos, offset=(0, 0)):
    return El(tag, [("x", pos[0] + offset[0]), ("y", pos[1] + offset[1])])


def dialog_layout():
    # Names are drawn centred on their point, both ways.
    tab_centre = ((sa.TAB[0] + sa.TAB[2]) // 2, (sa.TAB[1] + sa.TAB[3]) // 2)
    dialog = El("dialog", [("line_width", sa.LINE_WIDTH), ("line_height", sa.LINE_HEIGHT), ("font", 0),
                           ("bg", "dialog_box")] + rgb("", art.INK),
                children=[xy("pos", sa.BOX_POS), xy("alt", sa.BOX_ALT), xy("offset", sa.TEXT_OFFSET)])
    character = El("character", children=[
        El("image", children=[xy("pos", sa.PORTRAIT_POS), xy("alt", sa.PORTRAIT_ALT)]),
        El("name", [("font", 1)] + rgb("", art.PARCHMENT),
           children=[xy("pos", sa.BOX_POS, tab_centre), xy("alt", sa.BOX_ALT, tab_centre)]),
        El("notify", [("delay", 2000), ("font", 2)],
           children=[xy("pos", sa.BOX_POS, sa.NOTICE_OFFSET), xy("alt", sa.BOX_ALT, sa.NOTICE_OFFSET)]),
    ])
    reply = El("reply", [("x", sa.REPLY_POS[0]), ("y", sa.REPLY_POS[1]), ("bg", "reply_bg"), ("font", 0),
                         ("keyboard", "true")], children=[
        El("col_b", rgb("", art.PARCHMENT)),
        El("col_s", rgb("", art.GLOW)),
        El("col_h", rgb("", art.AMBER)),
    ])
    note_text = "Every reply button has pictures of its own: the game renders the reply texts into them."
    reply.add(note(note_text))
    for row in range(sa.REPLY_ROWS):
        names = [("img_" + s, "reply%d_%s" % (row, s)) for s in ("b", "s", "h")]
        reply.add(El("button", [("x", sa.REPLY_POS[0] + sa.REPLY_FIRST[0]),
                                ("y", sa.REPLY_POS[1] + sa.REPLY_FIRST[1] + row * sa.REPLY_ROW_H)] + names +
                     [("type", 0), ("w", sa.REPLY_TEXT_W), ("h", 28), ("click", "click")]))
    return El("layout", children=[El("dialogbox", children=[dialog]), character, reply])


FILES = [("res/events/events.xml", event_list), (LAYOUT, dialog_layout)]
FILES += [(EVENT_DIR + file, make) for _, file, make in SEQUENCES]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else art.REPO
    for rel, make in FILES:
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(to_text(make()))
    sa.write_pictures(out)


if __name__ == "__main__":
    main()
