#!/usr/bin/python3
"""Synthesises the sound effects (WAV) and the music (OGG).

Usage: gen_sounds.py OUT_ROOT [--only NAME ...]

Effects are written as 44.1 kHz 16-bit mono WAV straight from Python. Music
is rendered dry in Python, given room with sox's reverb and encoded with
oggenc. Loops are made seamless twice over: notes that ring past the end of
the loop are wrapped to its start, and the reverb is run over three copies of
the loop of which only the middle one is kept, so its tail is in place too.
oggenc runs with a fixed stream serial number, so the files are identical
from run to run.
"""

import os
import subprocess
import sys
import tempfile

import synth
from synth import RATE, freq

OGG_QUALITY = "3"


# ---------------------------------------------------------------- effects

def fx_click():
    tick = synth.envelope(synth.tone(1750, 0.05, ((1, 1.0), (2.7, 0.3))), 0.0005, 0.002, 0.045, 4.0)
    knock = synth.envelope(synth.lowpass(synth.noise(0.03, 11), 2500), 0.0, 0.001, 0.02, 3.0)
    body = synth.envelope(synth.tone(420, 0.06), 0.001, 0.004, 0.05, 3.0)
    return synth.mix_all([(tick, 0, 0.5), (knock, 0, 0.6), (body, 0, 0.5)])


def fx_hover():
    blip = synth.envelope(synth.tone(2600, 0.04, ((1, 1.0), (2, 0.2))), 0.002, 0.002, 0.035, 3.0)
    return [v * 0.5 for v in blip]


def fx_select():
    a = synth.envelope(synth.pluck(freq("E5"), 0.25, 21, 0.7), 0.0, 0.05, 0.2)
    b = synth.envelope(synth.pluck(freq("B5"), 0.2, 22, 0.7), 0.0, 0.05, 0.15)
    return synth.mix_all([(a, 0, 0.8), (b, int(0.06 * RATE), 0.7)])


def fx_punch():
    thump = synth.envelope(synth.sweep(150, 55, 0.18, 2.5), 0.001, 0.01, 0.16)
    smack = synth.envelope(synth.lowpass(synth.noise(0.08, 31), 1800), 0.0, 0.004, 0.06, 3.0)
    return synth.mix_all([(thump, 0, 0.9), (smack, 0, 0.8)])


def fx_kick():
    thump = synth.envelope(synth.sweep(110, 40, 0.26, 2.0), 0.001, 0.02, 0.23)
    swish = synth.envelope(synth.highpass(synth.noise(0.1, 41), 1200), 0.03, 0.0, 0.06, 2.0)
    smack = synth.envelope(synth.lowpass(synth.noise(0.1, 42), 1200), 0.0, 0.006, 0.08, 3.0)
    return synth.mix_all([(swish, 0, 0.25), (thump, int(0.03 * RATE), 1.0), (smack, int(0.03 * RATE), 0.8)])


def fx_swing():
    n = int(0.26 * RATE)
    sweep = [600 + 2400 * (i / float(n)) ** 0.7 for i in range(n)]
    air = synth.lowpass(synth.noise(0.26, 51), sweep)
    air = synth.highpass(air, 400)
    return synth.envelope(air, 0.09, 0.02, 0.15, 2.0)


def fx_miss():
    # A blow that finds only air: a short, thin whistle, higher and quicker
    # than the shove's swing, with nothing landing at its end.
    n = int(0.14 * RATE)
    sweep = [2600 - 1400 * (i / float(n)) for i in range(n)]
    air = synth.highpass(synth.lowpass(synth.noise(0.14, 57), sweep), 1500)
    return [v * 0.6 for v in synth.envelope(air, 0.02, 0.01, 0.1, 2.5)]


def fx_block():
    # A blow caught on a raised guard: a dull, short knock with no ring,
    # lower than a landed punch, so a player hears that it did not get
    # through.
    n = int(0.12 * RATE)
    sweep = [500 - 250 * (i / float(n)) for i in range(n)]
    thud = synth.lowpass(synth.noise(0.12, 63), sweep)
    body = synth.envelope(synth.tone(freq("A2"), 0.12, ((1, 1.0),)), 0.0, 0.005, 0.1, 3.0)
    return synth.mix_all([(synth.envelope(thud, 0.0, 0.003, 0.1, 3.0), 0, 0.9), (body, 0, 0.5)])


def fx_pickup():
    notes = ["A5", "C#6", "E6", "A6"]
    parts = []
    for i, name in enumerate(notes):
        p = synth.envelope(synth.pluck(freq(name), 0.3, 60 + i, 0.8, 0.997), 0.0, 0.05, 0.25)
        parts.append((p, int(i * 0.045 * RATE), 0.6))
    shimmer = synth.envelope(synth.tone(freq("E7"), 0.3, ((1, 1.0),)), 0.1, 0.0, 0.2)
    parts.append((shimmer, int(0.1 * RATE), 0.08))
    return synth.mix_all(parts)


def fx_page():
    rustle = synth.highpass(synth.noise(0.3, 71), 2200)
    wobble = [0.5 + 0.5 * abs(((i // 1100) % 3) - 1) for i in range(len(rustle))]
    rustle = [a * b for a, b in zip(rustle, wobble)]
    return synth.envelope(rustle, 0.04, 0.06, 0.18, 2.0)


EFFECTS = {
    "click": fx_click, "hover": fx_hover, "select": fx_select, "punch": fx_punch,
    "kick": fx_kick, "swing": fx_swing, "miss": fx_miss, "block": fx_block, "pickup": fx_pickup, "page": fx_page,
}


# ---------------------------------------------------------------- music

CHORDS = {
    # root, third, fifth as note names without octave
    "D": ("D", "F#", "A"), "G": ("G", "B", "D"), "A": ("A", "C#", "E"), "Bm": ("B", "D", "F#"),
    "Em": ("E", "G", "B"), "F#m": ("F#", "A", "C#"), "C": ("C", "E", "G"), "Am": ("A", "C", "E"),
    "F": ("F", "A", "C"), "E": ("E", "G#", "B"), "Dm": ("D", "F", "A"),
}


def voiced(chord, octave):
    """Chord tones rising from the root in the given octave."""
    names = CHORDS[chord]
    out = []
    last = -1
    for name in names:
        f = freq(name + str(octave))
        while f <= last:
            f *= 2
        out.append(f)
        last = f
    return out


def pad(mix, chord, at, seconds, gain, octave=3):
    for i, f in enumerate(voiced(chord, octave)):
        for detune, pan in ((0.997, -0.4), (1.003, 0.4)):
            t = synth.tone(f * detune, seconds, ((1, 1.0), (2, 0.18), (3, 0.05)), attack=0.5, release=0.9,
                           phase_seed=int(f * 10) + i)
            mix.add(t, at, gain, pan)


def flute(mix, name, at, beats, beat, gain, pan=0.1):
    seconds = beats * beat + 0.15
    t = synth.tone(freq(name), seconds, ((1, 1.0), (2, 0.25), (3, 0.08)), attack=0.06, release=min(0.3, seconds * 0.5),
                   vibrato=0.12, vib_rate=5.2, phase_seed=hash_name(name))
    breath = synth.envelope(synth.highpass(synth.noise(0.08, hash_name(name) + 1), 3000), 0.01, 0.0, 0.07)
    mix.add(t, at, gain, pan)
    mix.add(breath, at, gain * 0.05, pan)


def hash_name(name):
    return sum((i + 1) * ord(c) for i, c in enumerate(name))


def main_menu_theme():
    """D major waltz: a lute arpeggio under a recorder tune, 16 bars."""
    beat = 60.0 / 96
    bar = beat * 3
    chords = ["D", "G", "D", "A", "Bm", "G", "Em", "A", "D", "G", "Bm", "F#m", "G", "D", "Em", "A"]
    mix = synth.LoopMix(bar * len(chords))
    seed = 100
    for b, chord in enumerate(chords):
        t0 = b * bar
        low = voiced(chord, 3)
        high = voiced(chord, 4)
        # bass on the downbeat
        seed += 1
        bass = synth.pluck(low[0] / 2, bar * 1.6, seed, 0.3, 0.998)
        mix.add(bass, t0, 0.55, -0.1)
        # six plucked eighths
        pattern = [low[0], low[2], high[1], high[2], high[0] * 2 if b % 2 else high[1], high[2]]
        for i, f in enumerate(pattern):
            seed += 1
            p = synth.pluck(f, 1.6, seed, 0.55, 0.9965)
            mix.add(p, t0 + i * beat / 2, 0.32 if i else 0.4, 0.25 if i % 2 else -0.15)
        pad(mix, chord, t0, bar + 0.6, 0.03)
    melody = [
        (4, 0, 2, "F#5"), (4, 2, 1, "E5"),
        (5, 0, 1, "D5"), (5, 1, 2, "B4"),
        (6, 0, 1, "G4"), (6, 1, 1, "B4"), (6, 2, 1, "E5"),
        (7, 0, 2, "C#5"), (7, 2, 1, "A4"),
        (8, 0, 1.5, "F#5"), (8, 1.5, 0.5, "E5"), (8, 2, 1, "D5"),
        (9, 0, 1, "B4"), (9, 1, 1, "D5"), (9, 2, 1, "G5"),
        (10, 0, 3, "F#5"),
        (11, 0, 1, "E5"), (11, 1, 1, "C#5"), (11, 2, 1, "A4"),
        (12, 0, 1, "B4"), (12, 1, 1, "D5"), (12, 2, 1, "E5"),
        (13, 0, 2, "F#5"), (13, 2, 1, "A5"),
        (14, 0, 1, "G5"), (14, 1, 1, "F#5"), (14, 2, 1, "E5"),
        (15, 0, 2.5, "E5"),
    ]
    for b, off, beats, name in melody:
        flute(mix, name, b * bar + off * beat, beats, beat, 0.16)
    return mix


def town_theme():
    """G major walk: bouncing bass, plucked offbeats, a whistled tune, frame drum."""
    beat = 60.0 / 104
    bar = beat * 4
    chords = ["G", "C", "G", "D", "Em", "C", "D", "G"]
    mix = synth.LoopMix(bar * len(chords))
    seed = 300
    for b, chord in enumerate(chords):
        t0 = b * bar
        low = voiced(chord, 2)
        mid = voiced(chord, 4)
        for i, f in enumerate([low[0], low[2], low[0], low[2]]):
            seed += 1
            mix.add(synth.pluck(f, beat * 1.5, seed, 0.35, 0.997), t0 + i * beat, 0.45, -0.1)
        for i in range(4):
            seed += 1
            chord_notes = [synth.pluck(f, beat, seed + k * 7, 0.6, 0.994) for k, f in enumerate(mid)]
            for k, c in enumerate(chord_notes):
                mix.add(c, t0 + i * beat + beat / 2 + k * 0.012, 0.16, 0.35)
        mix.add(synth.frame_drum(seed), t0, 0.45, 0.0)
        mix.add(synth.frame_drum(seed + 1, 0.6), t0 + 2 * beat, 0.45, 0.0)
        for i in range(8):
            mix.add(synth.shaker(seed + 10 + i, 1.0 if i % 2 else 0.5), t0 + i * beat / 2, 0.12, 0.5)
        pad(mix, chord, t0, bar + 0.4, 0.018, 3)
    tune = [
        (0, 0, 1, "B5"), (0, 1, 1, "D6"), (0, 2, 2, "B5"),
        (1, 0, 1, "C6"), (1, 1, 1, "E6"), (1, 2, 2, "C6"),
        (2, 0, 1, "B5"), (2, 1, 0.5, "A5"), (2, 1.5, 0.5, "B5"), (2, 2, 2, "G5"),
        (3, 0, 2, "A5"), (3, 2, 2, "F#5"),
        (4, 0, 1, "G5"), (4, 1, 1, "B5"), (4, 2, 2, "E6"),
        (5, 0, 1, "E6"), (5, 1, 1, "D6"), (5, 2, 2, "C6"),
        (6, 0, 1, "B5"), (6, 1, 1, "A5"), (6, 2, 2, "F#5"),
        (7, 0, 3, "G5"),
    ]
    for b, off, beats, name in tune:
        flute(mix, name, b * bar + off * beat, beats, beat, 0.09, -0.2)
    return mix


def fight_theme():
    """A minor drive: drums, a galloping bass string and chord stabs."""
    beat = 60.0 / 140
    bar = beat * 4
    chords = ["Am", "Am", "F", "G", "Am", "Am", "F", "E"]
    mix = synth.LoopMix(bar * len(chords))
    seed = 500
    for b, chord in enumerate(chords):
        t0 = b * bar
        low = voiced(chord, 2)
        for i in range(8):
            seed += 1
            f = low[0] if i % 4 != 3 else low[2]
            mix.add(synth.pluck(f, beat * 0.9, seed, 0.75, 0.992), t0 + i * beat / 2, 0.5 if i % 2 == 0 else 0.36, -0.05)
        for step in (0.0, 1.5, 2.0, 3.5 if b % 2 else 2.75):
            mix.add(synth.kick_drum(seed + int(step * 10)), t0 + step * beat, 0.8, 0.0)
        for step in (1, 3):
            mix.add(synth.snare_drum(seed + 40 + step), t0 + step * beat, 0.55, 0.1)
        for i in range(8):
            mix.add(synth.shaker(seed + 60 + i, 1.0 if i % 2 else 0.6), t0 + i * beat / 2, 0.14, -0.4)
        stab_times = [0.0, 0.75, 2.5]
        for s in stab_times:
            for k, f in enumerate(voiced(chord, 4)):
                seed += 1
                mix.add(synth.pluck(f, beat * 0.8, seed, 0.9, 0.99), t0 + s * beat + k * 0.008, 0.14, 0.4)
        pad(mix, chord, t0, bar + 0.3, 0.02, 3)
    horn = [(1, 0, 1.5, "E5"), (1, 1.5, 0.5, "D5"), (1, 2, 2, "C5"),
            (3, 0, 1.5, "D5"), (3, 1.5, 0.5, "C5"), (3, 2, 2, "B4"),
            (5, 0, 1.5, "E5"), (5, 1.5, 0.5, "F5"), (5, 2, 2, "E5"),
            (7, 0, 2, "D5"), (7, 2, 2, "G#4")]
    for b, off, beats, name in horn:
        flute(mix, name, b * bar + off * beat, beats, beat, 0.1, 0.0)
    return mix


def hearth_theme():
    """A minor by the fire: a slow lute in three, a low drone and a recorder."""
    beat = 60.0 / 80
    bar = beat * 3
    chords = ["Am", "F", "C", "G", "Am", "Dm", "E", "Am", "F", "C", "Dm", "E"]
    mix = synth.LoopMix(bar * len(chords))
    seed = 700
    for b, chord in enumerate(chords):
        t0 = b * bar
        low = voiced(chord, 2)
        mid = voiced(chord, 3)
        seed += 1
        mix.add(synth.pluck(low[0], bar * 1.8, seed, 0.25, 0.998), t0, 0.5, -0.15)
        for i, f in enumerate([mid[0], mid[1], mid[2], mid[1], mid[2] * 2 if b % 2 else mid[0] * 2, mid[1]]):
            seed += 1
            mix.add(synth.pluck(f, 1.4, seed, 0.4, 0.9968), t0 + i * beat / 2, 0.26, 0.2 if i % 2 else -0.05)
        pad(mix, chord, t0, bar + 0.8, 0.028, 2)
    tune = [
        (0, 0, 2, "E5"), (0, 2, 1, "C5"), (1, 0, 1.5, "A4"), (1, 1.5, 0.5, "C5"), (1, 2, 1, "F5"),
        (2, 0, 3, "E5"), (3, 0, 1, "D5"), (3, 1, 1, "B4"), (3, 2, 1, "G4"),
        (4, 0, 2, "A4"), (4, 2, 1, "C5"), (5, 0, 2, "F5"), (5, 2, 1, "D5"), (6, 0, 2, "G#4"), (6, 2, 1, "B4"),
        (7, 0, 3, "A4"),
        (8, 0, 1, "C5"), (8, 1, 1, "A4"), (8, 2, 1, "F4"), (9, 0, 2, "G4"), (9, 2, 1, "E5"),
        (10, 0, 1.5, "F5"), (10, 1.5, 0.5, "E5"), (10, 2, 1, "D5"), (11, 0, 3, "B4"),
    ]
    for b, off, beats, name in tune:
        flute(mix, name, b * bar + off * beat, beats, beat, 0.12, -0.15)
    return mix


def brawl_theme():
    """D minor scuffle: a stamping beat, a sawing bass and fiddle-like stabs."""
    beat = 60.0 / 150
    bar = beat * 4
    chords = ["Dm", "Dm", "C", "Dm", "Dm", "F", "C", "A"]
    mix = synth.LoopMix(bar * len(chords))
    seed = 900
    for b, chord in enumerate(chords):
        t0 = b * bar
        low = voiced(chord, 2)
        for i in range(8):
            seed += 1
            f = low[0] if i not in (3, 6) else low[1]
            mix.add(synth.pluck(f, beat * 0.7, seed, 0.85, 0.99), t0 + i * beat / 2, 0.5 if i % 2 == 0 else 0.32, -0.1)
        for step in (0.0, 1.0, 2.0, 3.0):
            mix.add(synth.kick_drum(seed + int(step * 10), 0.9 if step in (0.0, 2.0) else 0.6), t0 + step * beat, 0.7, 0.0)
        for step in (1.5, 3.5):
            mix.add(synth.snare_drum(seed + 30 + int(step)), t0 + step * beat, 0.4, -0.1)
        for i in range(8):
            mix.add(synth.shaker(seed + 50 + i, 1.0 if i % 2 else 0.5), t0 + i * beat / 2, 0.12, 0.4)
        for s in (0.5, 1.5, 2.5, 3.25):
            for k, f in enumerate(voiced(chord, 4)):
                seed += 1
                mix.add(synth.pluck(f, beat * 0.5, seed, 0.95, 0.985), t0 + s * beat + k * 0.006, 0.11, 0.45)
        pad(mix, chord, t0, bar + 0.2, 0.018, 3)
    fiddle = [(0, 0, 1, "A5"), (0, 1, 1, "F5"), (0, 2, 2, "D5"), (2, 0, 1, "G5"), (2, 1, 1, "E5"), (2, 2, 2, "C5"),
              (4, 0, 1, "A5"), (4, 1, 0.5, "G5"), (4, 1.5, 0.5, "F5"), (4, 2, 2, "A5"), (6, 0, 2, "G5"), (7, 0, 2, "C#5"),
              (7, 2, 2, "E5")]
    for b, off, beats, name in fiddle:
        flute(mix, name, b * bar + off * beat, beats, beat, 0.09, 0.1)
    return mix


def river_theme():
    """F major in six: rippling arpeggios under a slow tune, drops of water."""
    eighth = 60.0 / 168
    bar = eighth * 6
    chords = ["F", "C", "Dm", "A", "F", "C", "G", "C", "Dm", "F", "C", "F"]
    mix = synth.LoopMix(bar * len(chords))
    seed = 1100
    for b, chord in enumerate(chords):
        t0 = b * bar
        low = voiced(chord, 2)
        mid = voiced(chord, 4)
        seed += 1
        mix.add(synth.pluck(low[0], bar * 1.5, seed, 0.2, 0.998), t0, 0.45, -0.2)
        for i, f in enumerate([mid[0], mid[1], mid[2], mid[0] * 2, mid[2], mid[1]]):
            seed += 1
            mix.add(synth.pluck(f, 1.2, seed, 0.5, 0.9965), t0 + i * eighth, 0.2, 0.3 if i % 2 else -0.1)
        pad(mix, chord, t0, bar + 0.6, 0.024, 3)
        if b % 3 == 1:
            seed += 1
            drop = synth.envelope(synth.sweep(2400, 1300, 0.09, 2.0), 0.001, 0.005, 0.08)
            mix.add(drop, t0 + 2.5 * eighth, 0.05, 0.6)
    tune = [(0, 0, 3, "A4"), (0, 3, 3, "C5"), (1, 0, 6, "G4"), (2, 0, 3, "F4"), (2, 3, 3, "A4"), (3, 0, 6, "E4"),
            (4, 0, 3, "F4"), (4, 3, 2, "A4"), (4, 5, 1, "C5"), (5, 0, 6, "E5"), (6, 0, 3, "D5"), (6, 3, 3, "B4"),
            (7, 0, 6, "C5"), (8, 0, 3, "D5"), (8, 3, 3, "F5"), (9, 0, 6, "C5"), (10, 0, 3, "G4"), (10, 3, 3, "E4"),
            (11, 0, 6, "F4")]
    for b, off, beats, name in tune:
        flute(mix, name, b * bar + off * eighth, beats, eighth, 0.11, -0.2)
    return mix


def corvane_sting():
    """The publisher's sting: a low swell and a bell chord, about 2.6 s."""
    mix = synth.LoopMix(3.2)
    boom = synth.envelope(synth.sweep(90, 38, 1.6, 1.0), 0.01, 0.05, 1.5)
    mix.add(boom, 0.0, 0.6)
    bell_notes = ["D5", "A5", "F#6", "D6"]
    for i, name in enumerate(bell_notes):
        f = freq(name)
        bell = synth.tone(f, 2.2, ((1, 1.0), (2.76, 0.35), (5.4, 0.12), (0.5, 0.2)), attack=0.004, release=2.0,
                          phase_seed=80 + i)
        mix.add(bell, 0.12 + i * 0.11, 0.22, (-0.5, 0.5, -0.2, 0.2)[i])
    for i, name in enumerate(["D4", "A4", "D5"]):
        mix.add(synth.pluck(freq(name), 2.2, 90 + i, 0.5, 0.998), 0.12 + i * 0.03, 0.25, 0.0)
    # nothing may wrap round: this one plays once
    cut = int(2.75 * RATE)
    for ch in (mix.left, mix.right):
        for i in range(cut, mix.n):
            ch[i] = 0.0
    return mix


# name: (composer, loops, tone filter applied before the reverb)
MUSIC = {
    "main_menu": (main_menu_theme, True, ["lowpass", "8500"]),
    "town": (town_theme, True, ["lowpass", "10000"]),
    "fight": (fight_theme, True, []),
    "hearth": (hearth_theme, True, ["lowpass", "7000"]),
    "brawl": (brawl_theme, True, []),
    "river": (river_theme, True, ["lowpass", "9000"]),
    "corvane": (corvane_sting, False, []),
}


def run(cmd):
    subprocess.run(cmd, check=True)


def render_music(name, out_path):
    make, loops, tone_filter = MUSIC[name]
    mix = make()
    scale = 0.5 / synth.peak(mix.left, mix.right)
    mix.left = [v * scale for v in mix.left]
    mix.right = [v * scale for v in mix.right]
    with tempfile.TemporaryDirectory() as tmp:
        dry = os.path.join(tmp, "dry.f32")
        wet = os.path.join(tmp, "wet.wav")
        n = mix.n
        if loops:
            synth.write_f32(dry, [mix.left, mix.right], repeats=3)
            effects = ["highpass", "30"] + tone_filter + ["reverb", "40", "50", "85", "100", "12", "0", "trim", "%ds" % n, "%ds" % n, "gain", "-n", "-1.5"]
        else:
            synth.write_f32(dry, [mix.left, mix.right], repeats=1)
            effects = ["highpass", "30"] + tone_filter + ["reverb", "35", "50", "70", "100", "8", "0", "fade", "t", "0.005", "%ds" % n, "0.5", "gain", "-n", "-1.5"]
        run(["sox", "-D", "-t", "f32", "-r", str(RATE), "-c", "2", dry, "-b", "16", wet] + effects)
        os.makedirs(os.path.dirname(out_path), exist_ok=True)
        run(["oggenc", "-Q", "-q", OGG_QUALITY, "--serial", "1", "-o", out_path, wet])


def main():
    args = sys.argv[1:]
    out = args[0] if args and not args[0].startswith("--") else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    only = set(args[args.index("--only") + 1:]) if "--only" in args else None
    for name, make in EFFECTS.items():
        if only and name not in only:
            continue
        path = os.path.join(out, "res", "sounds", "effects", name + ".wav")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        synth.write_wav16(path, [make()], level=0.8)
    for name in MUSIC:
        if only and name not in only:
            continue
        render_music(name, os.path.join(out, "res", "sounds", "music", name + ".ogg"))


if __name__ == "__main__":
    main()
