#!/usr/bin/python3
"""Writes the XML files of the default content pack and of the sample mod.

Usage: gen_xml.py OUT_ROOT

Settings and key bindings are printed exactly as the game itself writes them
(declaration, one element per line, tab indentation), so saving the options
without changes leaves the files untouched. The main menu layout is computed
from the same geometry the background painter uses (tools/layout.py).
"""

import os
import sys

import art
import backgrounds
import cast
import help_slides
import hud
import layout
import story_art
import talk

from xml_out import DECLARATION, El, note, to_text  # noqa: F401 (the other generators import them from here)


def rgb(prefix, color):
    return [(prefix + "r", color[0]), (prefix + "g", color[1]), (prefix + "b", color[2])]


# ---------------------------------------------------------------- settings

PATHS = {
    "icon": "res/gfx/icon.bmp",
    "common": "res/levels/common.xml",
    "controls": "res/controls.xml",
    "font": "res/fonts/fonts.xml",
    "mod": [("path", "mods/"), ("ext", ".tbkmod"), ("cur", "res/default.xml")],
    "main_menu": [("l", "res/layout/main_menu_l.xml"), ("r", "res/layout/main_menu_r.xml")],
    "sound": [("effect", "res/sounds/effects.xml"), ("music", "res/sounds/music.xml")],
    "save": [("dir", "save/"), ("ext", ".tbk")],
    "backgrounds": [("main", "main_bg"), ("load", "load_bg"), ("diff", "diff_bg"), ("cred", "cred_bg"), ("skin", "skin_bg")],
}


def settings():
    paths = El("paths")
    for name in ("icon", "common", "controls", "font"):
        paths.add(El(name, text=PATHS[name]))
    for name in ("mod", "main_menu", "sound", "save", "backgrounds"):
        paths.add(El(name, PATHS[name]))
    return El("settings", children=[
        El("fullscreen", text="false"),
        El("screen", [("w", art.SCREEN_W), ("h", art.SCREEN_H), ("bpp", 32), ("fps", 60)]),
        # The picture keeps its shape, between black bars on a screen of another.
        El("resolution", [("w", art.SCREEN_W), ("h", art.SCREEN_H), ("aspect", "keep")]),
        El("volume", [("music", 100), ("effects", 100)]),
        paths,
    ])


# SDL 1.2 key symbols used by the default bindings.
SDLK = {
    "tab": 9, "return": 13, "pause": 19, "space": 32,
    "a": 97, "b": 98, "c": 99, "d": 100, "h": 104, "i": 105, "j": 106, "k": 107, "l": 108, "m": 109,
    "o": 111, "p": 112, "q": 113, "s": 115, "w": 119, "x": 120, "z": 122,
    "kp_minus": 269, "kp_plus": 270, "kp_enter": 271, "up": 273, "down": 274, "right": 275, "left": 276,
    "f1": 282, "f2": 283, "f3": 284, "f6": 287, "f9": 290,
}

# In action order; the element name is the label shown in the key menu.
CONTROLS = [
    ("Up", "up", "w"),
    ("Down", "down", "s"),
    ("Right", "right", "d"),
    ("Left", "left", "a"),
    ("Punch", "z", "j"),
    ("Kick", "x", "k"),
    ("Special", "c", "l"),
    ("Mode", "tab", "q"),
    ("Activate", "return", "kp_enter"),
    ("Map", "m", "f1"),
    ("Journal", "o", "f2"),
    ("Inventory", "i", "f3"),
    ("Pause", "p", "pause"),
    ("Backlog", "b", "h"),
    ("QuickSave", "f6", "kp_plus"),
    ("QuickLoad", "f9", "kp_minus"),
]


# The pad button of each action, by the words the controls file uses: B is
# Back everywhere and bound to nothing, the stick and hat walk as the d-pad.
# The backlog and the quick save and load have none: every button is taken,
# and a player can give them one in the key table.
PAD = {
    "Up": "dpup", "Down": "dpdown", "Right": "dpright", "Left": "dpleft",
    "Punch": "x", "Kick": "y", "Special": "rightshoulder", "Mode": "leftshoulder",
    "Activate": "a", "Map": "back", "Journal": "leftstick", "Inventory": "rightstick",
    "Pause": "start",
}


def controls():
    root = El("controls")
    for label, key, alt in CONTROLS:
        attrs = [("key", SDLK[key]), ("alt", SDLK[alt])]
        if label in PAD:
            attrs.append(("pad", PAD[label]))
        root.add(El(label, attrs))
    return root


# ---------------------------------------------------------------- lists

def fonts():
    # The options screen alone shows about sixty strings at once (the key
    # table is 39 of them); a frame must not evict its own texts.
    root = El("fonts", [("cache_size", 96)])
    for font_id in sorted(art.FONTS):
        file_name, size, _ = art.FONTS[font_id]
        root.add(El("font", [("id", font_id), ("path", "res/fonts/" + file_name), ("size", size)]))
    # What a font lacks: the full serif face first (the bold and italic ones
    # are cut down to plain ASCII and a little more, and a Garamond "é" sits
    # better in a Garamond caption), DejaVu for the Greek and Cyrillic it
    # misses, then Droid Sans Fallback for Chinese, Japanese and Korean.
    for file_name in ("EBGaramond12-Regular.otf", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf"):
        root.add(El("fallback", [("path", "res/fonts/" + file_name)]))
    return root


EFFECTS = ["click", "hover", "select", "punch", "kick", "swing", "miss", "block", "pickup", "page"]
MUSIC = ["main_menu", "town", "fight", "hearth", "brawl", "river"]


def effects():
    return El("effects", children=[El("track", [("name", n), ("path", "res/sounds/effects/%s.wav" % n)]) for n in EFFECTS])


def music():
    return El("music", children=[El("track", [("name", n), ("path", "res/sounds/music/%s.ogg" % n)]) for n in MUSIC])


def image(name, path):
    return El("image", [("name", name), ("path", path)])


def common_images():
    ui = "res/gfx/ui/"
    children = [
        note("Cursors and signs shared by every screen."),
        image("mouse", "res/gfx/common/mouse.png"),
        image("exit_down", "res/gfx/common/exit_down.png"),
        image("exit_up", "res/gfx/common/exit_up.png"),
        image("exit_left", "res/gfx/common/exit_left.png"),
        image("exit_right", "res/gfx/common/exit_right.png"),
        image("talk_notify", "res/gfx/common/talk_notify.png"),
        image("hit_spark", "res/gfx/common/hit_spark.png"),
        image("hit_flash", "res/gfx/common/hit_flash.png"),
        image("tell_flash", "res/gfx/common/tell_flash.png"),
        image("guard_flash", "res/gfx/common/guard_flash.png"),
        note("Buttons, slider and panel: here rather than in the main menu list because the"),
        note("options, load and help screens also open from the pause menu during a game."),
    ]
    for kind in ("button", "back", "prev", "next", "key", "size", "toggle", "slot"):
        for suffix in ("b", "s", "h"):
            children.append(image("%s_%s" % (kind, suffix), "%s%s_%s.png" % (ui, kind, suffix)))
    for name in ("bar", "knob", "knob_s", "panel"):
        children.append(image(name, ui + name + ".png"))
    children.append(image("load_bg", "res/gfx/menu/load_bg.png"))
    children.append(image("opt_bg", "res/gfx/menu/opt_bg.png"))
    children.append(note("The heads-up display, pause menu and game-over screen, over every level."))
    for name in hud.IMAGES:
        children.append(image(name, hud.image_path(name)))
    children.append(note("The help pages are loaded when help is first opened (see the layout)."))
    children.append(note("Portraits of the townsfolk (middling, friendly, hostile) for the dialogs of every level."))
    for person in cast.PEOPLE:
        for name in cast.portrait_names(person["key"]):
            children.append(image(name, cast.FACE_DIR + name + ".png"))
    children.append(note("The dialog box, the reply panel and the story's animations."))
    children += [image(name, path) for name, path in story_art.image_names()]
    import gen_items  # it builds its XML with this module's helpers
    children.append(note("The inventory, journal and map, their slots, tabs and places, and the items."))
    children += [image(name, path) for name, path in gen_items.image_names()]
    children.append(note("The conversation screen, which a talk can open in any level."))
    children += [image(name, path) for name, path in talk.image_names()]
    return El("res", children=children)


def main_menu_images():
    children = [note("Backgrounds seen only from the main menu. The buttons, the load and options")]
    children.append(note("backgrounds are in the common list, so that the pause menu finds them too."))
    for name in ("main_bg", "diff_bg", "cred_bg", "skin_bg", "mods_bg"):
        children.append(image(name, "res/gfx/menu/%s.png" % name))
    for suffix in ("b", "s", "h"):
        children.append(image("mod_" + suffix, "res/gfx/ui/mod_%s.png" % suffix))
    for look in [e["id"] for e in cast.LOOKS] + ["any"]:
        for suffix in ("b", "s", "h"):
            children.append(image("look_%s_%s" % (look, suffix), "res/gfx/menu/look_%s_%s.png" % (look, suffix)))
    return El("res", children=children)


# ---------------------------------------------------------------- main menu layout

def caption(x, y, text, font=3):
    sel = layout.CAPTION_SEL
    return El("caption", [("x", x), ("y", y), ("text", text), ("font", font)] + rgb("", layout.CAPTION)
              + [("r_s", sel[0]), ("g_s", sel[1]), ("b_s", sel[2]), ("align", 1)])


def tooltip(pos, text):
    return El("tooltip", [("x", pos[0]), ("y", pos[1]), ("text", text), ("font", 2)] + rgb("", layout.TOOLTIP) + [("align", 1)])


def toggle(tag, pos, text):
    """A toggle: the hover picture is a rim drawn over the plate (type 1), so
    the tick stays visible under the pointer."""
    made = El(tag, [("x", pos[0]), ("y", pos[1]), ("img_b", "toggle_b"), ("img_s", "toggle_s"),
                    ("img_h", "toggle_h"), ("type", 1), ("w", layout.TOGGLE[0]), ("h", layout.TOGGLE[1]),
                    ("click", "click")])
    made.add(caption(pos[0] + 140, pos[1] + layout.TOGGLE[1] // 2, text))
    return made


def button(tag, x, y, images, size, text=None, tip=None, tip_pos=None):
    el = El(tag, [("x", x), ("y", y), ("img_b", images + "_b"), ("img_s", images + "_s"), ("img_h", images + "_h"),
                  ("type", 0), ("w", size[0]), ("h", size[1]), ("click", "click")])
    if text is not None:
        el.add(caption(x + size[0] // 2, y + size[1] // 2, text))
    if tip is not None:
        el.add(tooltip(tip_pos, tip))
    return el


def main_menu_layout():
    main = El("main", [("keyboard", "true")])
    tx, ty = backgrounds.tagline_centre(layout.TITLE_X, layout.WIDE[0])
    main.add(El("tagline", [("x", tx), ("y", ty), ("text", backgrounds.TAGLINE), ("font", 5)] + rgb("", art.CREAM)
                + [("align", 1)]))
    for i, (text, tip) in enumerate(layout.MAIN_BUTTONS):
        x, y = layout.main_button_pos(i)
        main.add(button("button", x, y, "button", layout.WIDE, text, tip, layout.MAIN_TOOLTIP))

    diff = El("difficulty", [("keyboard", "true")])
    diff.add(El("title", [("x", layout.DIFF_TITLE[0]), ("y", layout.DIFF_TITLE[1]), ("text", "Choose your difficulty"),
                          ("font", 6)] + rgb("", art.PARCHMENT) + [("align", 1)]))
    for i, (text, tip) in enumerate(layout.DIFF_BUTTONS):
        x, y = layout.diff_button_pos(i)
        diff.add(button("button", x, y, "button", layout.WIDE, text, tip, layout.DIFF_TOOLTIP))

    back = button("back", layout.BACK_POS[0], layout.BACK_POS[1], "back", layout.BACK, "Back")

    helps = help_slides.layout_element()
    helps.add(button("prev", layout.HELP_PREV[0], layout.HELP_PREV[1], "prev", layout.ARROW))
    helps.add(button("next", layout.HELP_NEXT[0], layout.HELP_NEXT[1], "next", layout.ARROW))
    help_slides.add_slides(helps)

    return El("main_menu", children=[
        main, diff, back, options_layout(), mods_layout(), load_layout(), helps, customise_layout(),
    ])


def look_paths(entry):
    paths = cast.player_paths(entry["id"])
    return El("path", [(key, paths[key]) for key in ("normal", "digital", "young", "face", "face_y")])


def look_button(x, images, title, blurb, looks):
    el = button("button", x, layout.LOOK_Y, images, layout.LOOK)
    el.add(caption(x + layout.LOOK[0] // 2, layout.LOOK_Y + layout.LOOK_CAPTION_DY, title))
    el.add(tooltip(layout.SKIN_TOOLTIP, blurb))
    for entry in looks:
        el.add(look_paths(entry))
    return el


def customise_layout():
    """Pages of looks: the three looks on the first, one drawn by chance on the second."""
    looks = cast.LOOKS
    first = El("menu", [("keyboard", "true")])
    for x, entry in zip(layout.LOOK_XS, looks):
        first.add(look_button(x, "look_" + entry["id"], entry["title"], entry["blurb"], [entry]))
    second = El("menu", [("keyboard", "true")])
    second.add(look_button(layout.LOOK_XS[1], "look_any", "Surprise me", "One of the three, chosen by chance", looks))
    return El("customize", children=[
        El("title", [("x", layout.SKIN_TITLE[0]), ("y", layout.SKIN_TITLE[1]), ("text", "Choose your look"), ("font", 6)]
           + rgb("", art.PARCHMENT) + [("align", 1)]),
        button("prev", layout.SKIN_PREV[0], layout.SKIN_PREV[1], "prev", layout.ARROW),
        button("next", layout.SKIN_NEXT[0], layout.SKIN_NEXT[1], "next", layout.ARROW),
        El("orlan", [("size", 2)], children=[first, second]),
        El("confirm", [("x", layout.SKIN_CONFIRM[0]), ("y", layout.SKIN_CONFIRM[1]),
                       ("text", "Choose {look} again to begin"), ("font", 2)] + rgb("", art.AMBER) + [("align", 1)]),
    ])


def text(tag, pos, words, font, color, align=0):
    return El(tag, [("x", pos[0]), ("y", pos[1]), ("text", words), ("font", font)] + rgb("", color) + [("align", align)])


def add_words(el, words):
    """The words a background leaves for the game to write, as "heading"s:
    (text, x, y, font, colour, align), align 1 centred on (x, y), 0 from its
    top left, 2 from its top right."""
    for words_text, x, y, font, color, align in words:
        el.add(text("heading", (x, y), words_text, font, color, align))
    return el


def options_layout():
    L = layout
    opt = El("option", [("bg", "opt_bg")])
    add_words(opt, backgrounds.OPT_WORDS)

    keys = opt.add(El("keybind"))
    row = [("y", L.KEY_ROW_Y), ("inc", L.KEY_ROW_STEP)]
    keys.add(El("primary", [("x", L.KEY_PRIMARY_X)] + row + [("font", 0)] + rgb("", art.PARCHMENT)))
    keys.add(El("alt", [("x", L.KEY_ALT_X)] + row + [("font", 0)] + rgb("", art.PARCHMENT)))
    keys.add(El("pad", [("x", L.KEY_PAD_X)] + row + [("font", 0)] + rgb("", art.PARCHMENT)))
    # Action names sit on the middle line of their row's buttons.
    keys.add(El("desc", [("x", L.KEY_DESC_X), ("y", L.KEY_ROW_Y + 2), ("inc", L.KEY_ROW_STEP), ("font", 0)]
                + rgb("", art.CREAM)))
    keys.add(El("img", [("img_b", "key_b"), ("img_s", "key_s"), ("img_h", "key_h"), ("click", "click")]))
    keys.add(El("prompt", [("text", "Press a key"), ("pad_text", "Press a button"), ("font", 2)]
                + rgb("", art.AMBER)))

    opt.add(button("save", L.OPT_SAVE[0], L.OPT_SAVE[1], "back", L.BACK, "Save"))
    opt.add(text("restart", L.OPT_RESTART, "Restart Tollbrook to use the new window settings", 0, art.AMBER, 1))
    opt.add(text("failed", L.OPT_FAILED, "The options could not be saved", 0, art.AMBER, 1))

    res = opt.add(El("resolution"))
    res.add(button("cancel", L.OPT_CANCEL[0], L.OPT_CANCEL[1], "back", L.BACK, "Cancel"))
    res.add(button("change", L.OPT_CHANGE[0], L.OPT_CHANGE[1], "back", L.BACK, "Change size"))
    res.add(button("custom", L.OPT_CUSTOM[0], L.OPT_CUSTOM[1], "back", L.BACK, "Custom size"))
    for tag, label in (("width", "Width"), ("height", "Height")):
        field = res.add(El(tag, [("x", L.OPT_LABEL_X + 96), ("y", L.OPT_TYPE_Y), ("text", ""), ("size", 4),
                                 ("font", 0)] + rgb("", art.PARCHMENT)))
        field.add(text("caption", (L.OPT_LABEL_X, L.OPT_TYPE_Y), label, 0, art.CREAM))
    res.add(text("info", (L.OPT_LABEL_X, L.OPT_INFO_Y), "Window size: ", 0, art.PARCHMENT))
    res.add(text("range", (L.OPT_LABEL_X, L.OPT_RANGE_Y), "Type a size from ", 2, art.CREAM))
    res.add(El("slot", [("img_b", "size_b"), ("img_s", "size_s"), ("img_h", "size_h"),
                        ("x", L.OPT_CHANGE[0]), ("y", L.OPT_CHANGE[1]), ("w", L.SIZE_STEP[0]), ("h", L.SIZE_STEP[1])]
               + rgb("", layout.CAPTION) + [("font", 2)]
               + [("r_s", layout.CAPTION_SEL[0]), ("g_s", layout.CAPTION_SEL[1]), ("b_s", layout.CAPTION_SEL[2]),
                  ("click", "click")]))
    for w, h in L.OPT_SIZES:
        res.add(El("dim", [("x", w), ("y", h)]))
    res.add(toggle("aspect", L.OPT_ASPECT, "Keep aspect"))

    opt.add(toggle("fullscreen", L.OPT_FULLSCREEN, "Full screen"))
    # The language, named in itself by the game; a click shows the next one.
    opt.add(button("language", L.OPT_LANGUAGE[0], L.OPT_LANGUAGE[1], "back", L.BACK, "",
                   "Language: click for the next one",
                   (L.OPT_LANGUAGE[0] + L.BACK[0] // 2, L.OPT_LANGUAGE[1] + L.BACK[1] + 14)))

    volume = opt.add(El("volume"))
    for tag, label, y in L.OPT_SLIDERS:
        slider = volume.add(El(tag, [("x", L.OPT_SLIDER_X), ("y", y), ("bar", "bar"), ("knob", "knob"),
                                     ("knob_s", "knob_s")]))
        slider.add(text("caption", (L.OPT_LABEL_X, y + 10), label, 0, art.PARCHMENT))

    # The caption shows the choice; the game writes it in.
    reading = opt.add(El("reading"))
    w, h = L.KEY_BUTTON
    for tag, label, y in L.OPT_READING:
        choice = reading.add(button(tag, L.OPT_SLIDER_X, y, "key", L.KEY_BUTTON))
        choice.add(caption(L.OPT_SLIDER_X + w // 2, y + h // 2, "", 0))
        choice.add(text("label", (L.OPT_LABEL_X, y + 2), label, 0, art.PARCHMENT))
    return opt


def mods_layout():
    L = layout
    mods = El("mod", [("bg", "mods_bg"), ("img_b", "mod_b"), ("img_s", "mod_s"), ("img_h", "mod_h"), ("click", "click"),
                      ("font", 1)] + rgb("", art.PARCHMENT)
              + [("x", L.MODS_GRID[0]), ("y", L.MODS_GRID[1]), ("w", L.MODS_STEP[0]), ("h", L.MODS_STEP[1])])
    mods.add(El("name", [("x", L.MOD_NAME[0]), ("y", L.MOD_NAME[1])]))
    add_words(mods, backgrounds.MODS_WORDS)
    mods.add(button("prev", L.MODS_PREV[0], L.MODS_PREV[1], "prev", L.ARROW))
    mods.add(button("next", L.MODS_NEXT[0], L.MODS_NEXT[1], "next", L.ARROW))
    return mods


def load_layout():
    """The save browser: a slot's five texts are placed inside the slot."""
    L = layout
    sel = [("r_s", L.CAPTION_SEL[0]), ("g_s", L.CAPTION_SEL[1]), ("b_s", L.CAPTION_SEL[2])]

    def slot_text(tag, pos, prefix, font, color, align):
        return El(tag, [("x", pos[0]), ("y", pos[1]), ("text", prefix), ("font", font)] + rgb("", color) + sel
                  + [("align", align)])

    load = El("load")
    add_words(load, backgrounds.LOAD_WORDS)
    load.add(button("prev", L.SAVES_PREV[0], L.SAVES_PREV[1], "prev", L.ARROW))
    load.add(button("next", L.SAVES_NEXT[0], L.SAVES_NEXT[1], "next", L.ARROW))
    slot = load.add(El("slot", [("img_b", "slot_b"), ("img_s", "slot_s"), ("img_h", "slot_h"), ("click", "click"),
                                ("x", L.SAVES_GRID[0]), ("y", L.SAVES_GRID[1]),
                                ("w", L.SAVES_STEP[0]), ("h", L.SAVES_STEP[1])]))
    slot.add(slot_text("name", L.SAVE_NAME, "", 1, art.PARCHMENT, 0))
    slot.add(slot_text("loc", L.SAVE_LOC, "", 0, art.CREAM, 0))
    slot.add(slot_text("played", L.SAVE_PLAYED, "{time}", 2, art.CREAM, 2))
    slot.add(slot_text("diff", L.SAVE_DIFF, "", 2, art.CREAM, 0))
    slot.add(slot_text("time", L.SAVE_TIME, "", 2, art.CREAM, 2))
    return load


# ---------------------------------------------------------------- content indexes

def content_index(level_list, start, save_names, people="res/people/people.xml", events="res/events/events.xml",
                  name=None):
    # A pack's own name lets its saves find it after its file is renamed.
    return El("config", [("name", name)] if name else [], children=[
        El("level", [("list", level_list), ("start", start)]),
        El("hud", [("layout", "res/layout/hud.xml")]),
        El("fight", [("moves", "res/fight/moves.xml")]),
        El("movement", [("list", "res/levels/movement.xml")]),
        El("map", [("layout", "res/layout/map.xml")]),
        El("event", [("sentence", "res/events/sentences.xml"), ("conversation", "res/layout/conversation.xml"),
                     ("people", people), ("layout", "res/layout/dialog.xml"),
                     ("list", events)]),
        El("objective", [("layout", "res/layout/journal.xml")]),
        El("inventory", [("layout", "res/layout/inventory.xml")]),
        El("item", [("list", "res/items/items.xml")]),
        El("save", list(zip(("auto_1", "auto_2", "quick"), save_names))),
    ])


def default_index():
    return content_index("res/levels/levels.xml", "bridge", ("autosave_1", "autosave_2", "quick"))


def riverside_index():
    # Same town, but the story opens on the riverbank, and the pack keeps its
    # own autosaves so it never overwrites those of the default game.
    # Its riverbank has a burning brazier and a bargeman spoiling for a fight.
    return content_index("mods/riverside/levels.xml", "riverbank", ("riverside_auto_1", "riverside_auto_2", "riverside_quick"),
                         people="mods/riverside/people.xml", events="mods/riverside/events.xml",
                         name="riverside")


def lanternfair_index():
    # A small second pack: the night of the lantern fair, opening in the
    # fairground, with autosaves of its own.
    return content_index("res/levels/levels.xml", "fairground", ("lanternfair_auto_1", "lanternfair_auto_2", "lanternfair_quick"),
                         name="lanternfair")


FILES = [
    ("res/settings.xml", settings),
    ("res/controls.xml", controls),
    ("res/fonts/fonts.xml", fonts),
    ("res/sounds/effects.xml", effects),
    ("res/sounds/music.xml", music),
    ("res/levels/common.xml", common_images),
    ("res/layout/main_menu_r.xml", main_menu_images),
    ("res/layout/main_menu_l.xml", main_menu_layout),
    ("res/layout/hud.xml", lambda: hud.layout_xml(El, rgb, button, caption, tooltip, text, add_words)),
    ("res/default.xml", default_index),
    ("mods/riverside.tbkmod", riverside_index),
    ("mods/lanternfair.tbkmod", lanternfair_index),
]


# Files the game rewrites when the options are saved. Its printer ends a
# document with an empty line, so these do too: saving unchanged options then
# leaves them byte for byte as shipped.
GAME_WRITTEN = {"res/settings.xml", "res/controls.xml"}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else art.REPO
    for rel, make in FILES:
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(to_text(make()) + ("\n" if rel in GAME_WRITTEN else ""))


if __name__ == "__main__":
    main()
