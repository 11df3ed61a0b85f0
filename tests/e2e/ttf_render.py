#!/usr/bin/python3
"""Renders a string with SDL_ttf itself, for comparing the game's text with it.

  ttf_render.py FONT SIZE R,G,B TEXT OUT.png [--latin1]

Writes the string as SDL_ttf's TTF_RenderUTF8_Blended draws it (light
hinting, as the game sets) and prints "W H". Only the solid core of each
letter (coverage 250 of 255 and more) is kept opaque: those pixels are the
text colour on any background, so a match against the screen compares the
letters and not what they were drawn over. With --latin1 the bytes are read
as Latin-1 (TTF_RenderText_Blended), the way a string must never show.
"""

import ctypes
import sys

from PIL import Image


class Color(ctypes.Structure):
    _fields_ = [("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8),
                ("unused", ctypes.c_uint8)]


class PixelFormat(ctypes.Structure):
    _fields_ = [("palette", ctypes.c_void_p), ("BitsPerPixel", ctypes.c_uint8),
                ("BytesPerPixel", ctypes.c_uint8), ("losses", ctypes.c_uint8 * 4),
                ("shifts", ctypes.c_uint8 * 4), ("Rmask", ctypes.c_uint32),
                ("Gmask", ctypes.c_uint32), ("Bmask", ctypes.c_uint32), ("Amask", ctypes.c_uint32)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.POINTER(PixelFormat)),
                ("w", ctypes.c_int), ("h", ctypes.c_int), ("pitch", ctypes.c_uint16),
                ("pixels", ctypes.c_void_p)]


def main():
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    font_path, size, colour, text, out = sys.argv[1:6]
    latin1 = "--latin1" in sys.argv[6:]
    ttf = ctypes.CDLL("libSDL_ttf-2.0.so.0")
    sdl = ctypes.CDLL("libSDL-1.2.so.0")
    ttf.TTF_OpenFont.restype = ctypes.c_void_p
    ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
    ttf.TTF_SetFontHinting.argtypes = [ctypes.c_void_p, ctypes.c_int]
    for name in ("TTF_RenderUTF8_Blended", "TTF_RenderText_Blended"):
        getattr(ttf, name).restype = ctypes.POINTER(Surface)
        getattr(ttf, name).argtypes = [ctypes.c_void_p, ctypes.c_char_p, Color]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
    if ttf.TTF_Init() != 0:
        sys.exit("TTF_Init failed")
    font = ttf.TTF_OpenFont(font_path.encode(), int(size))
    if not font:
        sys.exit("cannot open " + font_path)
    ttf.TTF_SetFontHinting(font, 1)  # TTF_HINTING_LIGHT
    r, g, b = (int(v) for v in colour.split(","))
    render = ttf.TTF_RenderText_Blended if latin1 else ttf.TTF_RenderUTF8_Blended
    surface = render(font, text.encode("utf-8"), Color(r, g, b, 0))
    if not surface:
        sys.exit("SDL_ttf rendered nothing")
    s = surface.contents
    fmt = s.format.contents
    raw = ctypes.string_at(s.pixels, s.pitch * s.h)
    picture = Image.new("RGBA", (s.w, s.h))
    shift = {mask: n for n in range(0, 32, 8) for mask in [0xFF << n]}
    a_shift = shift[fmt.Amask]
    pixels = []
    for y in range(s.h):
        for x in range(s.w):
            value = int.from_bytes(raw[y * s.pitch + 4 * x:y * s.pitch + 4 * x + 4], "little")
            alpha = (value >> a_shift) & 0xFF
            pixels.append((r, g, b, 255 if alpha >= 250 else 0))
    picture.putdata(pixels)
    picture.save(out)
    print(s.w, s.h)
    sdl.SDL_FreeSurface(surface)


if __name__ == "__main__":
    main()
