#!/usr/bin/python3
"""Paints every picture of the default content pack.

Usage: gen_images.py OUT_ROOT

Writes under OUT_ROOT/res/gfx. The output depends only on this code and on
the fonts committed in res/fonts: the random details use fixed seeds and the
PNG files carry no time stamps.
"""

import os
import sys

from PIL import Image, ImageDraw

import art
import backgrounds
import cast
import help_slides
import hud
import layout
import level_art
import ui_kit


def corvane_splash():
    """The publisher's card: one flat field of Corvane red with the raven
    emblem and the name. The field is left exactly flat (no grain) so the
    card is easy to recognise."""
    w, h = art.SCREEN_W, art.SCREEN_H
    img = Image.new("RGB", (w, h), art.CORVANE_RED)
    cream = art.PARCHMENT
    k = 4
    size = 260

    def paint(im, d, s):
        c = size * s / 2
        d.ellipse((4 * s, 4 * s, size * s - 4 * s, size * s - 4 * s), outline=art.rgba(cream), width=7 * s)
        # a raven's head in profile, facing right: heavy beak, shaggy throat
        cr = art.rgba(cream)
        d.ellipse((c - 64 * s, c - 72 * s, c + 36 * s, c + 28 * s), fill=cr)
        d.polygon([(c + 10 * s, c - 56 * s), (c + 108 * s, c - 4 * s), (c + 18 * s, c + 20 * s)], fill=cr)
        d.polygon([(c - 64 * s, c - 22 * s), (c - 8 * s, c + 20 * s), (c + 12 * s, c + 26 * s), (c - 2 * s, c + 40 * s),
                   (c + 8 * s, c + 50 * s), (c - 10 * s, c + 62 * s), (c - 2 * s, c + 74 * s), (c - 20 * s, c + 86 * s),
                   (c - 30 * s, c + 104 * s), (c - 96 * s, c + 76 * s)], fill=cr)
        d.line([(c + 20 * s, c - 12 * s), (c + 100 * s, c - 4 * s)], fill=art.rgba(art.CORVANE_RED), width=3 * s)
        d.ellipse((c - 6 * s, c - 44 * s, c + 12 * s, c - 26 * s), fill=art.rgba(art.CORVANE_RED))
    emblem = art.supersample(size, size, k, paint)
    img.paste(emblem, ((w - size) // 2, 170), emblem)
    name = art.font("EBGaramond12-Bold.otf", 64)
    spaced = "C O R V A N E"
    ImageDraw.Draw(img).text((w // 2, 500), spaced, font=name, fill=cream, anchor="mm")
    # The game writes "presents" under the name, in the player's language.
    return img


def window_icon():
    """32x32 copper coin stamped with the town's T, on the magenta key colour."""
    def paint(im, d, k):
        d.ellipse((1 * k, 1 * k, 31 * k, 31 * k), fill=art.rgba(art.INK))
        d.ellipse((2.5 * k, 2.5 * k, 29.5 * k, 29.5 * k), fill=art.rgba(art.AMBER))
        d.ellipse((5 * k, 5 * k, 27 * k, 27 * k), fill=art.rgba(art.COPPER))
        d.text((16 * k, 16.5 * k), "T", font=art.font("EBGaramond12-Bold.otf", 24 * k), fill=art.rgba(art.INK), anchor="mm")
    icon = art.supersample(32, 32, 8, paint)
    out = Image.new("RGB", (32, 32), (255, 0, 255))
    solid = Image.new("RGB", (32, 32), art.INK)
    solid.paste(icon, (0, 0), icon)
    mask = icon.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    out.paste(solid, (0, 0), mask)
    return out


def missing_picture():
    """64x64 magenta and black checker: impossible to mistake for real art."""
    img = Image.new("RGB", (64, 64), (0, 0, 0))
    d = ImageDraw.Draw(img)
    for y in range(0, 64, 16):
        for x in range(0, 64, 16):
            if (x // 16 + y // 16) % 2 == 0:
                d.rectangle((x, y, x + 15, y + 15), fill=(255, 0, 255))
    return img


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else art.REPO
    gfx = os.path.join(out, "res", "gfx")

    def save(img, rel):
        art.save_png(img, os.path.join(gfx, rel))

    save(missing_picture(), "default.png")
    save(corvane_splash(), "corvane.png")
    icon_path = os.path.join(gfx, "icon.bmp")
    os.makedirs(gfx, exist_ok=True)
    window_icon().save(icon_path, "BMP")

    save(backgrounds.loading_bg(), "load/loading.png")
    for i, frame in enumerate(backgrounds.loading_frames()):
        save(frame, "load/load_%d.png" % (i + 1))

    save(ui_kit.mouse_cursor(), "common/mouse.png")
    save(ui_kit.exit_strip("down", 55), "common/exit_down.png")
    save(ui_kit.exit_strip("up", 55), "common/exit_up.png")
    save(ui_kit.exit_strip("left", 65), "common/exit_left.png")
    save(ui_kit.exit_strip("right", 65), "common/exit_right.png")
    save(ui_kit.talk_bubble(), "common/talk_notify.png")
    save(ui_kit.hit_spark(), "common/hit_spark.png")
    save(ui_kit.hit_flash(), "common/hit_flash.png")
    save(ui_kit.tell_flash(), "common/tell_flash.png")
    save(ui_kit.guard_flash(), "common/guard_flash.png")
    # The riverside pack's own picture, kept in its folder.
    art.save_cropped_sheet(level_art.brazier_sheet(), os.path.join(out, "mods", "riverside", "brazier.png"),
                           *level_art.BRAZIER_FRAME)

    for state, suffix in (("normal", "b"), ("pressed", "s"), ("hover", "h")):
        save(ui_kit.button(*layout.WIDE, state), "ui/button_%s.png" % suffix)
        save(ui_kit.button(*layout.BACK, state), "ui/back_%s.png" % suffix)
        save(ui_kit.arrow_button(layout.ARROW, "prev", state), "ui/prev_%s.png" % suffix)
        save(ui_kit.arrow_button(layout.ARROW, "next", state), "ui/next_%s.png" % suffix)
        save(ui_kit.button(*layout.KEY_BUTTON, state), "ui/key_%s.png" % suffix)
        save(ui_kit.button(*layout.SIZE_BUTTON, state), "ui/size_%s.png" % suffix)
        save(ui_kit.toggle(*layout.TOGGLE, state), "ui/toggle_%s.png" % suffix)
        save(ui_kit.mod_button(*layout.MOD_BUTTON, state), "ui/mod_%s.png" % suffix)
        save(ui_kit.save_slot(*layout.SAVE_SLOT, state), "ui/slot_%s.png" % suffix)
    save(ui_kit.slider_bar(*layout.SLIDER_BAR), "ui/bar.png")
    save(ui_kit.slider_knob(*layout.SLIDER_KNOB, False), "ui/knob.png")
    save(ui_kit.slider_knob(*layout.SLIDER_KNOB, True), "ui/knob_s.png")
    save(ui_kit.panel(560, 400), "ui/panel.png")

    save(backgrounds.main_bg(), "menu/main_bg.png")
    save(backgrounds.load_bg(), "menu/load_bg.png")
    save(backgrounds.diff_bg(), "menu/diff_bg.png")
    save(backgrounds.cred_bg(), "menu/cred_bg.png")
    save(backgrounds.skin_bg(), "menu/skin_bg.png")
    save(backgrounds.opt_bg(), "menu/opt_bg.png")
    save(backgrounds.mods_bg(), "menu/mods_bg.png")
    hud.write_pictures(out)
    for i in range(len(help_slides.PAGES)):
        save(help_slides.page(i), "help/help_%d.png" % (i + 1))
    for name, part in zip(help_slides.CAP_NAMES, help_slides.cap_parts()):
        save(part, "help/%s.png" % name)
    # the buttons of the customisation screen: one per look, one for a look drawn by chance
    for state, suffix in (("normal", "b"), ("pressed", "s"), ("hover", "h")):
        for entry in cast.LOOKS:
            save(ui_kit.look_button([entry["look"]], state, layout.LOOK), "menu/look_%s_%s.png" % (entry["id"], suffix))
        save(ui_kit.look_button([e["look"] for e in cast.LOOKS], state, layout.LOOK), "menu/look_any_%s.png" % suffix)


if __name__ == "__main__":
    main()
