#!/usr/bin/python3
"""Writes the story of the default pack: the event list, the event files of
the first act, the dialog layout and the story's pictures.

Usage: gen_story.py OUT_ROOT

The first act, Two coppers, in three chapters, each in its own module:

- story_bridge.py: the toll bridge and the riverbank. An empty purse, a
  keeper who wants two coppers, and three ways across; a cutpurse on the
  crown of the bridge.
- story_market.py: Brick at Fennick's stall, talked off or knocked down;
  Fennick's errands (gen_items.py) and the talks of the market (talk.py).
- story_closing.py: the ledger at the toll house and the choice that closes
  the act.

Each chapter saves the game as it opens: the first words with the keeper,
the first steps into the market with the toll settled, the ledger signed.
The words the files are written in are in story.py.
"""

import os
import sys

import art
import story_art as sa
import story_bridge
import story_closing
import story_market
import story_riverside
import talk
from gen_xml import El, note, rgb, to_text

EVENT_DIR = "res/events/"
LAYOUT = "res/layout/dialog.xml"

SEQUENCES = story_bridge.SEQUENCES + story_market.SEQUENCES + story_closing.SEQUENCES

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
                           ("bg", "dialog_box"), ("narration_bg", "dialog_box_narration")] + rgb("", art.INK),
                children=[xy("pos", sa.BOX_POS), xy("alt", sa.BOX_ALT), xy("offset", sa.TEXT_OFFSET)])
    character = El("character", children=[
        El("image", children=[xy("pos", sa.PORTRAIT_POS), xy("alt", sa.PORTRAIT_ALT)]),
        El("name", [("font", 1)] + rgb("", art.PARCHMENT),
           children=[xy("pos", sa.BOX_POS, tab_centre), xy("alt", sa.BOX_ALT, tab_centre)]),
        El("notify", [("delay", 2000), ("font", 2)],
           children=[xy("pos", sa.BOX_POS, sa.NOTICE_OFFSET), xy("alt", sa.BOX_ALT, sa.NOTICE_OFFSET)]),
    ])
    reply = El("reply", [("x", sa.REPLY_POS[0]), ("y", sa.REPLY_POS[1]), ("bg", "reply_bg"), ("font", 0),
                         ("keyboard", "true"), ("bullet", "reply_bullet"), ("bullet_x", sa.REPLY_BULLET_AT[0]),
                         ("bullet_y", sa.REPLY_BULLET_AT[1])], children=[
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
FILES += story_riverside.FILES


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
