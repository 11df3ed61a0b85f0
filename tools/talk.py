"""Conversations: the reply options, the sentences they make, where everything
sits on the conversation screen, and the demo's talks.

The layout, the pictures and the event file are all written from these tables
(gen_talk.py), so a painted frame and the button or text it holds cannot
drift apart.
"""

# The three parts of a reply, in option order. The people files name likes
# and hates by these indices, so they must not be reordered.
BODY = ["Open hands", "Lean in", "Arms crossed"]
OPINION = ["Speak plainly", "Compliment", "Ask after them"]
TONE = ["Warm", "Courteous", "Cocky"]

# The words each option adds to the sentence: the opinion's words, then
# directly the tone's (which therefore start with a space).
OPINION_WORDS = [
    "Let me be plain with you.",
    "You keep a fine place here.",
    "How have you been keeping?",
]
TONE_WORDS = [
    " Good to see you, friend!",
    " With respect.",
    " Don't waste my time.",
]

# Score weights (the game's defaults) and the answer thresholds: an answer
# per threshold, the first whose threshold the score is below. Scores run
# from -29 to 29, so the last threshold is never reached: below -8 a talk
# gives its first answer, up to 7 its second, from 8 on its third. Every
# talk of the pack has these three answers.
VALUES = {"r_body": 7, "r_tone": 7, "r_opinion": 7, "l_body": 4, "l_tone": 4}
THRESHOLDS = [-8, 8, 30]

# ------------------------------------------------------------------ screen
# Everything above y 460 belongs to the conversation; the dialog box and the
# speaker's portrait keep the band below (the portrait's top at 464), as on
# every other event.

SCREEN = (1280, 720)
MARKER = (47, 46, 71)        # top rows of the background, flat: a test's sign
MARKER_ROWS = 12

HINTS_PANEL = (24, 24, 368, 272)        # x, y, w, h
HINTS_TEXT = (48, 92, 34)               # x, y, line step
# The opinion meter, in the foot of the hints panel: its frame (x, y, w, h),
# where the bar starts inside it and how long it is, and the label above it.
# It also shows, on its own, beside the answer to a reply.
METER = (36, 206, 344, 78)
METER_BAR = (16, 50, 312, 12)           # x, y (from the frame), w, h
METER_LABEL = (16, 12)
METER_LABEL_TEXT = "Their opinion of you"
CONTEXT_BOX = (24, 312, 368, 144)
CONTEXT_OFFSET = (22, 64)
CONTEXT_LINE = (34, 26)                 # characters per line, line height

TAB_W, TAB_H = 236, 60
TAB_X = [412, 660, 908]
TAB_Y = 52
TAB_LABELS = ["GESTURE", "OPINION", "TONE"]
TAB_LABEL_Y = 26                        # centre of the label painted above
OPTION_Y = [128, 196, 264]              # the open menu drops under its tab

COMPOSER = (412, 340, 732, 120)
POSTURE = (420, 340)                    # where the posture picture goes
POSTURE_W, POSTURE_H = 100, 120
SENTENCE = (540, 390)

SUBMIT = (1160, 340, 100, 120)
HELP = (1196, 20, 60, 60)

# ------------------------------------------------------------------ talks
# A sequence each, in its own file. A talk opens when its triggers hold:
# (type, subject, val) as in the event files, usually the place and the
# person addressed, and what the story needs first. It ends in a cold or a
# warm line by the opinion it left, each with the effects it has on the
# story. The warm line sets "done", so a talk that went well never runs
# again; a cold one can be tried again (its "retry" effects say how it is
# reopened), but the opinion it cost stays lost.
TALKS = [
    {
        # Asking after his knees, from the toll menu (which sets asked_knees).
        "key": "keeper", "person": "Aldous", "done": "talked_keeper",
        "triggers": [("loc", "", "bridge"), ("", "", "asked_knees"), ("", "!", "talked_keeper")],
        "dialog": "Aldous rubs his knee and eyes you. \"Every stranger has a story instead of two coppers. Well?\"",
        "context": "He has heard every excuse for not paying. He has not heard anyone ask after him in years.",
        "best": (0, 2, 1), "worst": (2, 0, 2), "branch": 55,
        "answers": [
            "Aldous bristles. \"Keep that tongue behind your teeth, or keep off my bridge.\"",
            "\"Hmph. Not the worst manners I have heard today.\"",
            "Aldous laughs and rubs his knee. \"You'll do. Few ask after an old man.\"",
        ],
        "cold": ("\"Kind words don't pay tolls. Two coppers, or no crossing.\"", "keeper_cold",
                 [("", "del", "asked_knees")]),
        "warm": ("\"Here's my token. Tobin below the bridge owes me two coppers: show him this, bring me "
                 "the coins, and we're square.\"", "keeper_friend",
                 [("item", "", "toll_token"), ("", "", "has_token"), ("achievement", "", "KIND_WORDS"),
                  ("aim", "Two coppers", "Aldous gave me his token. Tobin, below the bridge, owes him two "
                   "coppers: bring them back and the toll is paid.")]),
    },
    {
        "key": "fisher", "person": "Tobin", "done": "talked_fisher",
        "triggers": [("loc", "", "riverbank"), ("obj", "", "Tobin"), ("item", "", "Toll token"),
                     ("", "!", "talked_fisher")],
        "dialog": "Tobin sees the keeper's token and sighs. \"Aldous sent you, did he? Sit, then.\"",
        "context": "An eel fisher, patient as the river and about as talkative. He owes the keeper two coppers.",
        "best": (0, 0, 0), "worst": (1, 2, 2), "branch": 60,
        "answers": [
            "\"Go and shout at the ducks instead.\"",
            "\"Hm. Sit, if you can be quiet about it.\"",
            "Tobin almost smiles. \"The eels run by the old piles. Plain folk, plain talk.\"",
        ],
        "cold": ("\"Tell Aldous he'll have his coppers when the eels run, and not before.\"", "fisher_cold", []),
        "warm": ("Tobin counts two coppers into your palm. \"For Aldous. And a river stone for you: it keeps "
                 "the feet quick.\"", "fisher_friend",
                 [("", "", "have_coppers"), ("item", "", "river_stone"),
                  ("aim", "Two coppers", "Tobin paid me Aldous's two coppers. Back up to the gate.")]),
    },
    {
        "key": "vendor", "person": "Fennick", "done": "talked_vendor",
        "triggers": [("loc", "", "market"), ("obj", "", "Fennick"), ("", "", "brick_gone"),
                     ("", "!", "talked_vendor")],
        "dialog": "Fennick clutches his apron. \"Is he gone? Is he really gone?\"",
        "context": "The apple seller starts at every raised voice and every raised fist.",
        "best": (0, 1, 0), "worst": (2, 0, 2), "branch": 75,
        "answers": [
            "Fennick squeaks and ducks behind his barrow.",
            "\"Oh. Well. I suppose you mean no harm.\"",
            "Fennick beams. \"A compliment! In this market! Take an apple, take two!\"",
        ],
        "cold": ("\"Please, just go. I have done nothing.\"", "vendor_cold", []),
        "warm": ("\"And take this bent copper, for luck. It has never once landed tails.\"", "vendor_friend",
                 [("item", "", "lucky_copper")]),
    },
    {
        "key": "nell", "person": "Nell", "done": "talked_nell",
        "triggers": [("loc", "", "market"), ("obj", "", "Nell"), ("", "", "brick_gone"), ("", "!", "talked_nell")],
        "dialog": "So you're the one who crossed the bridge tonight.",
        "context": "The talk of the market. Nell knows everyone's business and loves to be asked for news.",
        "best": (1, 2, 0), "worst": (2, 1, 1), "branch": 60,
        "answers": [
            "\"Hmph. Ask someone else.\"",
            "\"Well! Nobody talks of anything but you and the bridge.\"",
            "\"Oh, I like you. Sit down, I'll tell you everything.\"",
        ],
        "cold": ("\"Off with you, then. I've washing to fold.\"", "nell_cold", []),
        "warm": ("\"Aldous has wanted a night keeper for the bridge since his knees went. Tell him Nell sent "
                 "you.\"", "nell_news",
                 [("aim", "The toll house", "Nell says Aldous wants a night keeper for the bridge.")]),
    },
]

EVENT_DIR = "res/events/"


def event_file(t):
    """The talk's sequence name and its file."""
    return "talk_" + t["key"], EVENT_DIR + "talk_%s.xml" % t["key"]


LAYOUT_FILE = "res/layout/conversation.xml"
SENTENCE_FILE = "res/events/sentences.xml"
GFX = "res/gfx/talk/"


def option_images(part):
    """Image names of a part's options: part_i_b, part_i_s, part_i_h."""
    names = {"body": BODY, "opinion": OPINION, "tone": TONE}[part]
    return [["%s_%d_%s" % (part, i, s) for s in ("b", "s", "h")] for i in range(len(names))]


def image_names():
    """Every picture of the conversation screen, by name: (name, file)."""
    names = ["talk_bg", "talk_help", "talk_hints", "talk_context", "talk_composer", "talk_postures",
             "talk_meter", "talk_meter_fill", "talk_meter_goal"]
    # "talk_tab": the journal's and inventory's tabs are "tab_*" already.
    for part in ("talk_tab", "submit", "ask"):
        names += ["%s_%s" % (part, s) for s in ("b", "s", "h")]
    for part in ("body", "opinion", "tone"):
        for option in option_images(part):
            names += option
    return [(name, GFX + name + ".png") for name in names]
