"""Geometry of the main menu screens, shared by the layout writer, the
background painter (panels are drawn where the buttons will sit) and the
preview tool. Everything sits on an 8-unit grid of the 1280x720 screen.
"""

import art

# Button images (w, h).
WIDE = (360, 50)      # main and difficulty menus
BACK = (200, 48)      # the back button of every sub-screen
ARROW = (56, 56)      # previous / next page

# Main screen: a column on the left, under the title painted into main_bg.
MAIN_X = 80
MAIN_Y = 208
MAIN_STEP = 58
MAIN_BUTTONS = [
    ("Continue", "Carry on from your latest save"),
    ("New game", "Arrive in Tollbrook with an empty purse"),
    ("Load", "Pick up any saved game"),
    ("Options", "Sound, screen and keys"),
    ("Mods", "Play the story from another content pack"),
    ("Help", "How to walk, talk and fight"),
    ("Credits", "The people behind Tollbrook"),
    ("Quit", "Leave the town for now"),
]
MAIN_TOOLTIP = (MAIN_X + WIDE[0] // 2, 690)   # centred under the column
TITLE_X = MAIN_X                                # painted title, left edge
TITLE_RULE_Y = 150

# Difficulty screen: a centred panel with a title and four buttons.
DIFF_PANEL = (400, 128, 880, 592)
DIFF_TITLE = (640, 188)
DIFF_X = 640 - WIDE[0] // 2
DIFF_Y = 256
DIFF_STEP = 68
DIFF_BUTTONS = [
    ("Easy", "Foes hesitate and every rest heals more"),
    ("Normal", "The town as it was meant to be"),
    ("Hard", "Foes strike sooner, rests heal less"),
    ("Insane", "Every brawl could be your last"),
]
DIFF_TOOLTIP = (640, 548)

# The back button, bottom left on every sub-screen.
BACK_POS = (40, 648)

# Help: full-screen slides with paging arrows at the sides.
HELP_PANEL = (104, 40, 1176, 616)
HELP_PREV = (24, 300)
HELP_NEXT = (1280 - 24 - ARROW[0], 300)

# Panels painted into the other backgrounds, for the screens laid out later.
LOAD_PANEL = (136, 72, 1144, 616)
# Saved games: twelve slots in four columns on the panel, newest first.
LOAD_TITLE = (640, 112)
SAVE_SLOT = (224, 120)
SAVES_GRID = (168, 164)
SAVES_STEP = (240, 140)
SAVE_NAME = (16, 10)                # inside a slot: the save's name
SAVE_RULE_Y = 46                    # the copper rule under the name
SAVE_LOC = (16, 52)                 # the level it was saved in
SAVE_DIFF = (16, 76)                # difficulty, left ...
SAVE_PLAYED = (208, 76)             # ... and the time played, right
SAVE_TIME = (208, 96)               # the date, on a row of its own: a German one and Insane did not fit one
SKIN_PANEL = (136, 72, 1144, 616)
CRED_PANEL = (64, 152, 776, 600)
CRED_RIBBON = (424, 38, 856, 82)
CRED_CLOSING = (872, 568, 1256, 672)

# Customisation: a title over the framed panel, three look buttons to a page,
# page arrows outside the panel's sides, the look's description under them.
SKIN_TITLE = (640, 124)
LOOK = (272, 360)              # a look button
LOOK_Y = 176
LOOK_XS = [184, 504, 824]      # three to a page, 48 apart, centred on 640
LOOK_CAPTION_DY = 326          # caption centre below the button's top
SKIN_TOOLTIP = (640, 562)
SKIN_CONFIRM = (640, 592)     # under the tooltip: how to begin once a look is marked
SKIN_PREV = (64, 328)
SKIN_NEXT = (1280 - 64 - ARROW[0], 328)

# Caption colours: parchment, amber while hovered or pressed.
CAPTION = art.PARCHMENT
CAPTION_SEL = art.AMBER
TOOLTIP = art.CREAM


def main_button_pos(i):
    return MAIN_X, MAIN_Y + i * MAIN_STEP


def diff_button_pos(i):
    return DIFF_X, DIFF_Y + i * DIFF_STEP


# Options: sound and window size on the left panel, the keys on the right.
OPT_LEFT_PANEL = (48, 40, 592, 616)
OPT_KEYS_PANEL = (624, 40, 1232, 616)
OPT_HEADINGS = [("Sound and text", 320, 66), ("Window", 320, 286), ("Keys", 928, 66)]  # centred
OPT_RULE_BELOW = 26                 # the rule under a heading, from its centre
OPT_LABEL_X = 88                    # left edge of the labels in the left panel
SLIDER_BAR = (360, 40)              # the track is drawn across the middle
SLIDER_KNOB = (24, 40)
OPT_SLIDERS = [("music", "Music", 108), ("effects", "Effects", 150)]   # bar top y
# The text speed and size: a button each that steps through the choices.
OPT_READING = [("speed", "Text speed", 198), ("size", "Text size", 230)]  # button top y
OPT_SLIDER_X = 200
OPT_INFO_Y = 326
OPT_CHANGE = (OPT_LABEL_X, 362)     # "Change size", also the size grid origin
SIZE_BUTTON = (116, 44)
SIZE_STEP = (124, 48)
# A row for each shape of screen: 16:9, 16:10, 4:3. The game leaves out what
# the desktop cannot hold and puts the desktop's own size, when it is none of
# these, in the cell after the last.
OPT_SIZES = [(1024, 576), (1280, 720), (1600, 900), (1920, 1080),
             (1280, 800), (1440, 900), (1680, 1050), (1920, 1200),
             (1024, 768), (1280, 960), (1600, 1200)]
OPT_CUSTOM = (OPT_LABEL_X, 510)
OPT_CANCEL = (304, 510)
OPT_TYPE_Y = 374                    # the width or height being typed
OPT_RANGE_Y = 418
TOGGLE = (240, 48)
OPT_FULLSCREEN = (OPT_LABEL_X, 562)
OPT_LANGUAGE = (OPT_LABEL_X + TOGGLE[0] + 24, 562)   # beside the toggle, a back-sized button
OPT_ASPECT = (304, 362)             # beside "Change size", hidden while the list is open
OPT_SAVE = (1280 - 40 - BACK[0], BACK_POS[1])
OPT_RESTART = (640, 672)            # centred between the back and save buttons
OPT_FAILED = (640, 644)

# The key table: one row per action, a button for each of its two keys and
# one for its pad button.
KEY_BUTTON = (132, 26)   # 16 rows at KEY_ROW_STEP fit the panel
KEY_ROW_Y = 134
KEY_ROW_STEP = 28
KEY_DESC_X = 656
KEY_PRIMARY_X = 782
KEY_ALT_X = 928
KEY_PAD_X = 1074
KEY_LABEL_Y = 118                   # column labels, centred

# Mods: a grid of four columns and three rows on the framed panel.
MODS_PANEL = (136, 72, 1144, 616)
MODS_TITLE = (640, 112)
MOD_BUTTON = (224, 112)
MODS_GRID = (168, 164)
MODS_STEP = (240, 132)
MOD_NAME = (20, 14)                 # the name inside a button
MODS_PREV = (64, 316)
MODS_NEXT = (1280 - 64 - ARROW[0], 316)
MODS_HINT = (640, 588)
SAVES_PREV = MODS_PREV
SAVES_NEXT = MODS_NEXT
