#!/usr/bin/python3
"""Draws what the main menu screens will look like, for checking the art.

Usage: preview_menu.py OUT_DIR

Composes the generated backgrounds, button images and captions at the
positions of the layout, with one button shown hovered, and writes
main.png, difficulty.png, customise.png, customise_2.png
and help.png into OUT_DIR. Run it after
generate_all.sh; it reads the pictures from res/.
"""

import os
import sys

from PIL import Image

import art
import cast
import layout

REPO = art.REPO


def load(rel):
    return Image.open(os.path.join(REPO, rel)).convert("RGBA")


def button(screen, pos, size, caption, state, tooltip=None, tooltip_pos=None):
    img = load("res/gfx/ui/%s_%s.png" % ("button" if size == layout.WIDE else "back", {"normal": "b", "hover": "h", "pressed": "s"}[state]))
    screen.alpha_composite(img, pos)
    color = layout.CAPTION if state == "normal" else layout.CAPTION_SEL
    centre = (pos[0] + size[0] // 2, pos[1] + size[1] // 2)
    art.draw_text(screen, centre, caption, art.game_font(3), color, anchor="mm", shadow=False)
    if tooltip and state != "normal":
        art.draw_text(screen, tooltip_pos, tooltip, art.game_font(2), layout.TOOLTIP, anchor="mm", shadow=False)


def main(out):
    os.makedirs(out, exist_ok=True)
    screen = load("res/gfx/menu/main_bg.png")
    for i, (caption, tip) in enumerate(layout.MAIN_BUTTONS):
        button(screen, layout.main_button_pos(i), layout.WIDE, caption, "hover" if i == 1 else "normal", tip, layout.MAIN_TOOLTIP)
    art.draw_text(screen, (1260, 50), "mods/riverside.tbkmod", art.game_font(2), (255, 255, 255), anchor="ra", shadow=False)
    screen.alpha_composite(load("res/gfx/common/mouse.png"), (270, 300))
    screen.convert("RGB").save(os.path.join(out, "main.png"))

    screen = load("res/gfx/menu/diff_bg.png")
    art.draw_text(screen, layout.DIFF_TITLE, "Choose your difficulty", art.game_font(6), art.PARCHMENT, anchor="mm", shadow=False)
    for i, (caption, tip) in enumerate(layout.DIFF_BUTTONS):
        x, y = layout.diff_button_pos(i)
        button(screen, (x, y), layout.WIDE, caption, "hover" if i == 1 else "normal", tip, layout.DIFF_TOOLTIP)
    button(screen, layout.BACK_POS, layout.BACK, "Back", "normal")
    screen.convert("RGB").save(os.path.join(out, "difficulty.png"))

    screen = load("res/gfx/menu/skin_bg.png")
    art.draw_text(screen, layout.SKIN_TITLE, "Choose your look", art.game_font(6), art.PARCHMENT, anchor="mm", shadow=False)
    for i, (x, entry) in enumerate(zip(layout.LOOK_XS, cast.LOOKS)):
        state = "h" if i == 1 else "b"
        screen.alpha_composite(load("res/gfx/menu/look_%s_%s.png" % (entry["id"], state)), (x, layout.LOOK_Y))
        color = layout.CAPTION_SEL if i == 1 else layout.CAPTION
        art.draw_text(screen, (x + layout.LOOK[0] // 2, layout.LOOK_Y + layout.LOOK_CAPTION_DY), entry["title"], art.game_font(3), color,
                      anchor="mm", shadow=False)
        if i == 1:
            art.draw_text(screen, layout.SKIN_TOOLTIP, entry["blurb"], art.game_font(2), layout.TOOLTIP, anchor="mm", shadow=False)
    screen.alpha_composite(load("res/gfx/ui/next_b.png"), layout.SKIN_NEXT)
    button(screen, layout.BACK_POS, layout.BACK, "Back", "normal")
    screen.convert("RGB").save(os.path.join(out, "customise.png"))

    screen = load("res/gfx/menu/skin_bg.png")
    art.draw_text(screen, layout.SKIN_TITLE, "Choose your look", art.game_font(6), art.PARCHMENT, anchor="mm", shadow=False)
    screen.alpha_composite(load("res/gfx/menu/look_any_h.png"), (layout.LOOK_XS[1], layout.LOOK_Y))
    art.draw_text(screen, (layout.LOOK_XS[1] + layout.LOOK[0] // 2, layout.LOOK_Y + layout.LOOK_CAPTION_DY), "Surprise me",
                  art.game_font(3), layout.CAPTION_SEL, anchor="mm", shadow=False)
    screen.alpha_composite(load("res/gfx/ui/prev_b.png"), layout.SKIN_PREV)
    button(screen, layout.BACK_POS, layout.BACK, "Back", "normal")
    screen.convert("RGB").save(os.path.join(out, "customise_2.png"))

    screen = load("res/gfx/help/help_2.png")
    screen.alpha_composite(load("res/gfx/ui/prev_b.png"), layout.HELP_PREV)
    screen.alpha_composite(load("res/gfx/ui/next_h.png"), layout.HELP_NEXT)
    button(screen, layout.BACK_POS, layout.BACK, "Back", "normal")
    screen.convert("RGB").save(os.path.join(out, "help.png"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/tollbrook-preview")
