"""Small sound synthesis kit: plucked strings, soft tones, noise, drums.

Everything is plain Python on lists of floats at 44.1 kHz, driven by seeded
generators, so the same code always gives the same samples.
"""

import array
import math
import random
import struct
import wave

RATE = 44100

NOTE_INDEX = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def freq(name):
    """'A4' -> 440.0; 'F#3' -> 184.99..."""
    pitch, octave = name[:-1], int(name[-1])
    midi = 12 * (octave + 1) + NOTE_INDEX[pitch]
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def pluck(f, seconds, seed, brightness=0.5, decay=0.996):
    """Karplus-Strong string: a burst of noise in a damped delay line.
    brightness 0..1 sets the pick (how much high noise the burst keeps)."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / f)))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    # soften the pick: a darker pick smooths the burst more times over
    for _ in range(1 + int((1.0 - brightness) * 5)):
        line = [(line[i - 1] + 2.0 * line[i] + line[(i + 1) % period]) * 0.25 for i in range(period)]
    mean = sum(line) / period
    line = [v - mean for v in line]
    n = int(seconds * RATE)
    out = [0.0] * n
    idx = 0
    prev = line[-1]
    half_decay = decay * 0.5
    for i in range(n):
        cur = line[idx]
        out[i] = cur
        line[idx] = (cur + prev) * half_decay
        prev = cur
        idx += 1
        if idx == period:
            idx = 0
    # a short fade at the end, so a cut-off note does not click
    fade = min(n, int(0.05 * RATE))
    for i in range(fade):
        out[n - 1 - i] *= i / float(fade)
    return out


def tone(f, seconds, partials=((1, 1.0),), attack=0.02, release=0.2, vibrato=0.0, vib_rate=5.0, phase_seed=0):
    """Additive tone with a linear attack, exponential-ish release and
    optional vibrato (in semitone fractions)."""
    n = int(seconds * RATE)
    out = [0.0] * n
    two_pi = 2.0 * math.pi
    a_n = max(1, int(attack * RATE))
    r_n = max(1, int(release * RATE))
    rng = random.Random(phase_seed)
    for mult, amp in partials:
        ph = rng.random() * two_pi
        base = two_pi * f * mult / RATE
        sin = math.sin
        if vibrato:
            vr = two_pi * vib_rate / RATE
            depth = 2 ** (vibrato / 12.0) - 1.0
            for i in range(n):
                ph += base * (1.0 + depth * sin(vr * i))
                out[i] += amp * sin(ph)
        else:
            for i in range(n):
                out[i] += amp * sin(ph + base * i)
    for i in range(n):
        env = 1.0
        if i < a_n:
            env = i / float(a_n)
        tail = n - i
        if tail < r_n:
            env *= (tail / float(r_n)) ** 2
        out[i] *= env
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff in Hz (a number or a per-sample list)."""
    out = [0.0] * len(x)
    y = 0.0
    if isinstance(cutoff, (int, float)):
        a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
    else:
        for i, v in enumerate(x):
            a = 1.0 - math.exp(-2.0 * math.pi * cutoff[i] / RATE)
            y += a * (v - y)
            out[i] = y
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def envelope(x, attack, hold, release, curve=2.0):
    """Attack-hold-release amplitude shape; the release decays as a power."""
    n = len(x)
    a_n = int(attack * RATE)
    h_n = int(hold * RATE)
    r_n = max(1, int(release * RATE))
    out = [0.0] * n
    for i in range(n):
        if i < a_n:
            env = i / float(max(1, a_n))
        elif i < a_n + h_n:
            env = 1.0
        else:
            t = (i - a_n - h_n) / float(r_n)
            env = max(0.0, 1.0 - t) ** curve
        out[i] = x[i] * env
    return out


def sweep(f0, f1, seconds, curve=3.0):
    """Sine whose pitch falls (or rises) exponentially from f0 to f1: drums."""
    n = int(seconds * RATE)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / float(n)
        f = f1 + (f0 - f1) * math.exp(-curve * t * 4)
        ph += 2.0 * math.pi * f / RATE
        out[i] = math.sin(ph)
    return out


def kick_drum(seed, level=1.0):
    body = envelope(sweep(140, 48, 0.35), 0.002, 0.02, 0.3)
    click = envelope(lowpass(noise(0.02, seed), 3000), 0.0, 0.002, 0.015)
    return mix_all([(body, 0, 0.9 * level), (click, 0, 0.3 * level)])


def snare_drum(seed, level=1.0):
    rattle = envelope(highpass(noise(0.22, seed), 900), 0.001, 0.01, 0.2, 3.0)
    body = envelope(sweep(260, 180, 0.12), 0.001, 0.01, 0.1)
    return mix_all([(rattle, 0, 0.5 * level), (body, 0, 0.35 * level)])


def frame_drum(seed, level=1.0):
    body = envelope(sweep(180, 90, 0.3, 2.0), 0.003, 0.01, 0.28)
    skin = envelope(lowpass(noise(0.05, seed), 1800), 0.001, 0.003, 0.04)
    return mix_all([(body, 0, 0.7 * level), (skin, 0, 0.2 * level)])


def shaker(seed, level=1.0):
    return [v * level for v in envelope(highpass(noise(0.08, seed), 5000), 0.01, 0.0, 0.07, 1.5)]


def mix_all(parts):
    """parts: (samples, start sample, gain); returns one mono buffer."""
    n = max(start + len(s) for s, start, _ in parts)
    out = [0.0] * n
    for s, start, gain in parts:
        for i, v in enumerate(s):
            out[start + i] += v * gain
    return out


class LoopMix:
    """A stereo bus whose length is the loop: notes that ring past the end
    wrap around to the start, so the file loops without a seam."""

    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def add(self, samples, at_seconds, gain=1.0, pan=0.0):
        start = int(round(at_seconds * RATE))
        gl = gain * math.cos((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        gr = gain * math.sin((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        n = self.n
        left, right = self.left, self.right
        for i, v in enumerate(samples):
            j = (start + i) % n
            left[j] += v * gl
            right[j] += v * gr


def peak(*channels):
    return max(max(abs(v) for v in ch) for ch in channels) or 1.0


def write_wav16(path, channels, level=0.9):
    """Writes 16-bit PCM, normalised to the given peak level."""
    g = level / peak(*channels) * 32767.0
    n = len(channels[0])
    data = array.array("h", [0] * (n * len(channels)))
    k = 0
    for i in range(n):
        for ch in channels:
            v = int(round(ch[i] * g))
            data[k] = -32768 if v < -32768 else (32767 if v > 32767 else v)
            k += 1
    if data.itemsize != 2:
        raise RuntimeError("16-bit samples expected")
    w = wave.open(path, "wb")
    w.setnchannels(len(channels))
    w.setsampwidth(2)
    w.setframerate(RATE)
    w.writeframes(data.tobytes() if struct.pack("=h", 1) == struct.pack("<h", 1) else _swap(data))
    w.close()


def _swap(data):
    data = array.array("h", data)
    data.byteswap()
    return data.tobytes()


def write_f32(path, channels, repeats=1):
    """Interleaved little-endian float samples, the loop repeated."""
    n = len(channels[0])
    data = array.array("f", [0.0] * (n * len(channels)))
    k = 0
    for i in range(n):
        for ch in channels:
            data[k] = ch[i]
            k += 1
    if struct.pack("=f", 1.0) != struct.pack("<f", 1.0):
        data.byteswap()
    with open(path, "wb") as f:
        for _ in range(repeats):
            f.write(data.tobytes())
