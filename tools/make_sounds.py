#!/usr/bin/env python3
"""Synthesises pipeball's sound effects and music loop into assets/sounds.

Only the standard library is used and every random draw comes from a seeded generator, so
running this again rebuilds the files byte for byte:

    tools/make_sounds.py            write the WAV files
    tools/make_sounds.py --check    regenerate in memory, compare with the files on disk and
                                    print the numbers that stand in for listening to them

All files are 16-bit PCM mono at 22050 Hz, peak-normalised to -3 dBFS. Effects start from
silence and end on silence; the music is rendered on a circular buffer (note tails that run past
the end wrap round to the start), so its last sample flows into its first and it loops cleanly.
"""

import argparse
import hashlib
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK_DBFS = -3.0
FULL_SCALE = 32767
TWO_PI = 2.0 * math.pi
SOUNDS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


# ---------------------------------------------------------------------------------------------
# Building blocks


def seconds(n_samples):
    return n_samples / RATE


def samples(secs):
    return int(round(secs * RATE))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def envelope(t, attack, decay, length=None, release=0.0):
    """Linear attack, exponential decay with time constant `decay`; after `length` (if given) a
    linear release to zero, so held notes end without a step."""
    if t < 0.0:
        return 0.0
    level = t / attack if t < attack else math.exp(-(t - attack) / decay)
    if length is not None and t > length:
        if t >= length + release:
            return 0.0
        level *= 1.0 - (t - length) / release
    return level


def fade_out(signal, secs):
    """Cosine ramp over the last `secs`, so an effect always ends exactly on silence."""
    n = min(len(signal), samples(secs))
    start = len(signal) - n
    for i in range(n):
        signal[start + i] *= 0.5 * (1.0 + math.cos(math.pi * (i + 1) / n))
    return signal


def harmonic_tone(phase, partials):
    """Sum of sine partials given as (multiple of the fundamental, amplitude)."""
    return sum(amp * math.sin(mult * phase) for mult, amp in partials)


class OnePole:
    """One-pole low-pass; high-pass is the input minus the low-passed input."""

    def __init__(self, cutoff_hz):
        self.coeff = 1.0 - math.exp(-TWO_PI * cutoff_hz / RATE)
        self.state = 0.0

    def low(self, x):
        self.state += self.coeff * (x - self.state)
        return self.state

    def high(self, x):
        return x - self.low(x)


class BandPass:
    """Resonant band-pass (state-variable filter) whose centre may move every sample."""

    def __init__(self, q):
        self.damping = 1.0 / q
        self.low = 0.0
        self.band = 0.0

    def step(self, x, centre_hz):
        f = 2.0 * math.sin(math.pi * min(centre_hz, RATE / 6.0) / RATE)
        self.low += f * self.band
        high = x - self.low - self.damping * self.band
        self.band += f * high
        return self.band


def remove_dc_along(signal, shape):
    """Subtracts the mean in proportion to `shape` (the effect's envelope), so the result has no
    DC offset and still starts and ends at zero."""
    shape_sum = sum(shape)
    if shape_sum == 0.0:
        return signal
    k = sum(signal) / shape_sum
    return [x - k * s for x, s in zip(signal, shape)]


def remove_dc(signal):
    mean = sum(signal) / len(signal)
    return [x - mean for x in signal]


def normalise(signal, peak_dbfs=PEAK_DBFS):
    peak = max(abs(x) for x in signal)
    gain = 10.0 ** (peak_dbfs / 20.0) / peak
    return [x * gain for x in signal]


def to_pcm16(signal):
    ints = [max(-FULL_SCALE, min(FULL_SCALE, int(round(x * FULL_SCALE)))) for x in signal]
    return struct.pack("<%dh" % len(ints), *ints)


def finish_effect(signal, shape):
    """Fades the effect's tail, takes out its DC and normalises it. The envelope gets the same
    fade, so the DC correction also vanishes at the last sample."""
    faded = remove_dc_along(fade_out(signal, 0.006), fade_out(shape, 0.006))
    return to_pcm16(normalise(faded))


# ---------------------------------------------------------------------------------------------
# Effects


def knock(seed, length, lowpass_hz, pitch, sweep, sweep_time, attack, decay, partials, noise,
          noise_attack, noise_decay):
    """A pitched ping that falls from pitch + sweep to pitch, over a short filtered-noise strike."""
    rng = random.Random(seed)
    lowpass = OnePole(lowpass_hz)
    signal, shape, phase = [], [], 0.0
    for i in range(samples(length)):
        t = seconds(i)
        freq = pitch + sweep * math.exp(-t / sweep_time)
        phase += TWO_PI * freq / RATE
        env = envelope(t, attack, decay)
        tone = harmonic_tone(phase, partials)
        strike = lowpass.low(rng.uniform(-1.0, 1.0)) * envelope(t, noise_attack, noise_decay)
        signal.append(env * tone + noise * strike)
        shape.append(env)
    return finish_effect(signal, shape)


def make_click():
    """Soft short tick: a slightly falling wooden-sounding ping with a tiny filtered transient."""
    return knock(101, 0.055, 3500.0, 1100.0, 500.0, 0.010, 0.0008, 0.009,
                 [(1, 1.0), (2, 0.25), (3, 0.08)], 1.5, 0.0004, 0.0025)


def make_break():
    """Crunchy burst: band-passed noise sweeping down, random crackles and a falling body tone,
    softly saturated."""
    rng = random.Random(202)
    n = samples(0.45)
    sweep = BandPass(q=1.6)
    grit = OnePole(5000.0)
    signal, shape = [], []
    phase, crackle = 0.0, 0.0
    for i in range(n):
        t = seconds(i)
        env = envelope(t, 0.0015, 0.11)
        centre = 250.0 + 2800.0 * math.exp(-t / 0.09)
        noise = sweep.step(rng.uniform(-1.0, 1.0), centre)
        if rng.random() < 0.012 * math.exp(-t / 0.15):
            crackle = rng.uniform(-1.0, 1.0) * math.exp(-t / 0.12)
        crackle *= 0.93
        body_freq = 55.0 + 300.0 * math.exp(-t / 0.07)
        phase += TWO_PI * body_freq / RATE
        body = harmonic_tone(phase, [(1, 1.0), (2, 0.4), (3, 0.2)]) * envelope(t, 0.002, 0.08)
        mix = 0.8 * noise * env + 0.6 * grit.low(crackle) + 0.45 * body
        signal.append(math.tanh(1.5 * mix))
        shape.append(env)
    return finish_effect(signal, shape)


def make_score():
    """Bright short blip: a quick upward glide to a square-ish tone, decaying fast."""
    n = samples(0.12)
    signal, shape, phase = [], [], 0.0
    for i in range(n):
        t = seconds(i)
        freq = 1568.0 - 400.0 * math.exp(-t / 0.012)
        phase += TWO_PI * freq / RATE
        env = envelope(t, 0.002, 0.04)
        signal.append(env * harmonic_tone(phase, [(1, 1.0), (2, 0.18), (3, 0.22), (5, 0.07)]))
        shape.append(env)
    return finish_effect(signal, shape)


BELL_PARTIALS = [(1.0, 1.0, 1.0), (2.0, 0.35, 1.6), (2.76, 0.22, 2.4), (5.4, 0.08, 4.0)]


def bell(t, freq, decay):
    """Glockenspiel-like strike: inharmonic partials, the higher ones dying faster."""
    if t < 0.0:
        return 0.0
    attack = min(1.0, t / 0.0015)
    return attack * sum(
        amp * math.exp(-t * speed / decay) * math.sin(TWO_PI * freq * mult * t)
        for mult, amp, speed in BELL_PARTIALS
    )


def strikes(t, notes, decay):
    """Bells struck at their start times, given as (start, frequency, level)."""
    return sum(level * bell(t - start, freq, decay) for start, freq, level in notes)


def make_ruby():
    """Sparkly rising chime C6-E6-G6 with a few faint high glints on top."""
    rng = random.Random(303)
    n = samples(0.62)
    notes = [(0.00, 1046.5, 0.75), (0.065, 1318.5, 0.85), (0.13, 1568.0, 1.0)]
    glints = [(rng.uniform(0.14, 0.40), rng.uniform(3200.0, 4800.0), 0.12) for _ in range(5)]
    signal, shape = [], []
    for i in range(n):
        t = seconds(i)
        signal.append(strikes(t, notes, 0.16) + strikes(t, glints, 0.03))
        shape.append(envelope(t, 0.0015, 0.2))
    return finish_effect(signal, shape)


def make_record():
    """A new best: a quick rising fanfare G5-C6-E6-G6 that lands on a ringing C7 chord, with a
    sparkle of high glints as it lands."""
    rng = random.Random(505)
    n = samples(0.95)
    notes = [(0.00, 783.99, 0.55), (0.07, 1046.5, 0.65), (0.14, 1318.5, 0.75), (0.21, 1568.0, 0.85)]
    landing = [(0.30, 2093.0, 1.0), (0.30, 1568.0, 0.45), (0.30, 1318.5, 0.35)]
    glints = [(rng.uniform(0.32, 0.62), rng.uniform(3500.0, 5200.0), 0.1) for _ in range(8)]
    signal, shape = [], []
    for i in range(n):
        t = seconds(i)
        signal.append(strikes(t, notes, 0.12) + strikes(t, landing, 0.3) + strikes(t, glints, 0.04))
        shape.append(envelope(t, 0.0015, 0.3))
    return finish_effect(signal, shape)


def make_tick():
    """Countdown tick: a short dry wooden knock, pitched low enough to sit under the music's lead
    and high enough to cut through its bass."""
    return knock(606, 0.09, 2500.0, 740.0, 180.0, 0.006, 0.0006, 0.018,
                 [(1, 1.0), (2.02, 0.3), (3.1, 0.12)], 2.0, 0.0003, 0.003)


def soft_square(phase):
    """A square wave with its edges rounded off: odd partials falling faster than a square's."""
    return harmonic_tone(phase, [(1, 1.0), (3, 0.22), (5, 0.07), (7, 0.025)])


def make_game_over():
    """The run is over: three soft notes falling G4-E4-C4, the last one held and bending down a
    little, with a low thud under the first."""
    n = samples(0.95)
    notes = [(0.00, 392.0, 0.16), (0.17, 329.6, 0.16), (0.34, 261.6, 0.5)]
    signal, shape = [], []
    phases = [0.0] * len(notes)
    thud_phase = 0.0
    for i in range(n):
        t = seconds(i)
        value, level = 0.0, 0.0
        for k, (start, freq, length) in enumerate(notes):
            local = t - start
            if local < 0.0:
                continue
            bend = 1.0 - (0.03 * min(1.0, (local - 0.15) / 0.35) if k == 2 and local > 0.15 else 0)
            phases[k] += TWO_PI * freq * bend / RATE
            env = envelope(local, 0.008, 0.45, length, 0.12)
            value += env * soft_square(phases[k])
            level = max(level, env)
        thud_phase += TWO_PI * (70.0 + 60.0 * math.exp(-t / 0.02)) / RATE
        thud = envelope(t, 0.002, 0.05) * math.sin(thud_phase)
        signal.append(math.tanh(0.8 * value + 0.9 * thud))
        shape.append(max(level, envelope(t, 0.002, 0.05)))
    return finish_effect(signal, shape)


def make_revive():
    """Back in the run: a swell of airy noise rising under a quick bright arpeggio C5-E5-G5-C6
    that rings out."""
    rng = random.Random(707)
    n = samples(0.8)
    notes = [(0.00, 523.25, 0.6), (0.06, 659.25, 0.7), (0.12, 783.99, 0.8), (0.18, 1046.5, 1.0)]
    sweep = BandPass(q=3.0)
    signal, shape = [], []
    for i in range(n):
        t = seconds(i)
        arpeggio = strikes(t, notes, 0.22)
        swell = envelope(t, 0.18, 0.12)
        air = sweep.step(rng.uniform(-1.0, 1.0), 600.0 + 5000.0 * min(1.0, t / 0.25)) * swell
        signal.append(arpeggio + 0.5 * air)
        shape.append(max(envelope(t, 0.0015, 0.25), swell))
    return finish_effect(signal, shape)


# ---------------------------------------------------------------------------------------------
# Music: an upbeat C major loop, C - G - Am - F twice, 126 beats per minute (one beat is exactly
# 10500 samples, so the loop length is a whole number of samples and every note starts on one).

BPM = 126
EIGHTH = samples(30.0 / BPM)
BAR = 8 * EIGHTH
BARS = 8
LOOP = BARS * BAR

CHORDS = [  # (bass root, chord tones for the off-beat stabs)
    (48, (60, 64, 67)),  # C
    (43, (59, 62, 67)),  # G
    (45, (60, 64, 69)),  # Am
    (41, (60, 65, 69)),  # F
]

MELODY = [  # per bar: (start eighth, length in eighths, MIDI note)
    [(0, 1, 76), (1, 1, 79), (2, 2, 84), (4, 1, 79), (5, 1, 76), (6, 2, 79)],
    [(0, 2, 74), (2, 1, 79), (3, 1, 83), (4, 2, 86), (6, 2, 83)],
    [(0, 1, 84), (1, 1, 83), (2, 2, 81), (4, 1, 76), (5, 1, 81), (6, 2, 84)],
    [(0, 2, 81), (2, 1, 79), (3, 1, 77), (4, 2, 76), (6, 2, 74)],
    [(0, 1, 76), (1, 1, 79), (2, 1, 84), (3, 1, 86), (4, 2, 88), (6, 2, 84)],
    [(0, 1, 86), (1, 1, 83), (2, 2, 79), (4, 1, 83), (5, 1, 86), (6, 2, 83)],
    [(0, 2, 84), (2, 1, 81), (3, 1, 84), (4, 2, 88), (6, 2, 86)],
    [(0, 2, 84), (2, 1, 81), (3, 1, 77), (4, 1, 79), (5, 1, 81), (6, 2, 79)],
]

BASS_STEPS = [0, 0, 12, 0, 7, 0, 12, 7]  # semitones above the root, one per eighth


def add_wrapped(buffer, start, voice):
    """Mixes `voice` into the circular `buffer` from `start`, wrapping tails round to the top."""
    size = len(buffer)
    for i, x in enumerate(voice):
        buffer[(start + i) % size] += x


def render_note(freq, length, partials, attack, decay, release, vibrato=0.0):
    n = samples(length + release)
    out, phase = [], 0.0
    for i in range(n):
        t = seconds(i)
        wobble = 1.0 + vibrato * math.sin(TWO_PI * 5.0 * t) * min(1.0, t / 0.15)
        phase += TWO_PI * freq * wobble / RATE
        out.append(envelope(t, attack, decay, length, release) * harmonic_tone(phase, partials))
    return out


def lead_voice(note, eighths):
    return render_note(
        midi_hz(note),
        seconds(eighths * EIGHTH) * 0.9,
        [(1, 1.0), (2, 0.3), (3, 0.18), (4, 0.06)],
        attack=0.006,
        decay=0.35,
        release=0.08,
        vibrato=0.003,
    )


def bass_voice(note):
    return render_note(
        midi_hz(note),
        seconds(EIGHTH) * 0.75,
        [(1, 1.0), (2, 0.45), (3, 0.15)],
        attack=0.004,
        decay=0.25,
        release=0.04,
    )


def stab_voice(notes):
    voices = [
        render_note(midi_hz(n), 0.09, [(1, 1.0), (2, 0.2)], attack=0.004, decay=0.12, release=0.05)
        for n in notes
    ]
    return [sum(parts) / len(voices) for parts in zip(*voices)]


def kick_voice():
    out, phase = [], 0.0
    for i in range(samples(0.18)):
        t = seconds(i)
        phase += TWO_PI * (48.0 + 90.0 * math.exp(-t / 0.03)) / RATE
        out.append(envelope(t, 0.002, 0.06) * math.sin(phase))
    return fade_out(out, 0.02)


def noise_voice(rng, length, decay, cutoff_hz, band_hz=None):
    """Noise hit for snare and hats: high-passed, optionally with a band-pass body."""
    highpass = OnePole(cutoff_hz)
    body = BandPass(q=2.0) if band_hz else None
    out = []
    for i in range(samples(length)):
        t = seconds(i)
        x = rng.uniform(-1.0, 1.0)
        y = highpass.high(x)
        if body:
            y = 0.6 * y + body.step(x, band_hz)
        out.append(envelope(t, 0.001, decay) * y)
    return fade_out(out, 0.01)


def echo(buffer, delay, taps):
    """Circular feed-forward echo: the loop's own end echoes into its start."""
    size = len(buffer)
    return [
        x + sum(gain * buffer[(i - k * delay) % size] for k, gain in enumerate(taps, 1))
        for i, x in enumerate(buffer)
    ]


def melody_track():
    track = [0.0] * LOOP
    for bar, notes in enumerate(MELODY):
        for start, length, note in notes:
            add_wrapped(track, bar * BAR + start * EIGHTH, lead_voice(note, length))
    return echo(track, 3 * EIGHTH, [0.28, 0.1])


def harmony_track():
    track = [0.0] * LOOP
    for bar in range(BARS):
        root, chord = CHORDS[bar % len(CHORDS)]
        stab = stab_voice(chord)
        for step, offset in enumerate(BASS_STEPS):
            at = bar * BAR + step * EIGHTH
            add_wrapped(track, at, [0.5 * x for x in bass_voice(root + offset)])
            if step % 2 == 1:
                add_wrapped(track, at, [0.22 * x for x in stab])
    return track


def drum_track():
    rng = random.Random(404)
    kick = [0.7 * x for x in kick_voice()]
    snare = [0.22 * x for x in noise_voice(rng, 0.14, 0.045, 1200.0, band_hz=1800.0)]
    hats = [[0.05 * x for x in noise_voice(rng, 0.05, 0.012, 6000.0)] for _ in range(4)]
    track = [0.0] * LOOP
    for bar in range(BARS):
        for step in range(8):
            at = bar * BAR + step * EIGHTH
            if step in (0, 4):
                add_wrapped(track, at, kick)
            if step in (2, 6):
                add_wrapped(track, at, snare)
            accent = 1.6 if step % 2 else 1.0
            add_wrapped(track, at, [accent * x for x in hats[step % 4]])
            if bar == BARS - 1 and step >= 4:  # a little sixteenth-note lift back into the top
                add_wrapped(track, at + EIGHTH // 2, hats[(step + 1) % 4])
    return track


def make_music():
    parts = [melody_track(), harmony_track(), drum_track()]
    levels = [0.5, 1.0, 1.0]
    mix = [sum(level * part[i] for level, part in zip(levels, parts)) for i in range(LOOP)]
    return to_pcm16(normalise(remove_dc(mix)))


SOUNDS = {
    "click.wav": make_click,
    "break.wav": make_break,
    "score.wav": make_score,
    "ruby.wav": make_ruby,
    "record.wav": make_record,
    "tick.wav": make_tick,
    "game_over.wav": make_game_over,
    "revive.wav": make_revive,
    "main_music.wav": make_music,
}


# ---------------------------------------------------------------------------------------------
# Writing and checking


def write_wav(path, pcm):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm)


def read_wav(path):
    with wave.open(path, "rb") as src:
        params = (src.getnchannels(), src.getsampwidth(), src.getframerate(), src.getcomptype())
        frames = src.readframes(src.getnframes())
    return params, list(struct.unpack("<%dh" % (len(frames) // 2), frames))


def dbfs(value):
    return 20.0 * math.log10(value / FULL_SCALE) if value > 0 else float("-inf")


def measure(data):
    """Numbers that stand in for listening: level, DC, and how the last sample meets the first
    compared with the ordinary sample-to-sample steps around that joint."""
    near_joint = data[-64:] + data[:64]
    local_steps = sorted(abs(b - a) for a, b in zip(near_joint, near_joint[1:]))
    return {
        "duration": len(data) / RATE,
        "peak": max(abs(x) for x in data),
        "rms": math.sqrt(sum(x * x for x in data) / len(data)),
        "dc": sum(data) / len(data),
        "first": data[0],
        "last": data[-1],
        "join": abs(data[0] - data[-1]),
        "local_median": local_steps[len(local_steps) // 2],
        "local_max": local_steps[-1],
    }


def problems_in(name, params, numbers, size):
    found = []
    if params != (1, 2, RATE, "NONE"):
        found.append("format %s, expected mono 16-bit %d Hz PCM" % (params, RATE))
    if numbers["peak"] >= FULL_SCALE:
        found.append("clips")
    if abs(numbers["dc"]) > FULL_SCALE * 0.001:
        found.append("DC offset %.1f" % numbers["dc"])
    if name == "main_music.wav":
        if not 8.0 <= numbers["duration"] <= 16.5 or size > 800 * 1024:
            found.append("loop length or size out of range")
        if numbers["join"] > numbers["local_max"]:
            found.append("loop joint is a jump")
    else:
        if numbers["duration"] >= 1.0:
            found.append("effect too long")
        if numbers["first"] != 0 or numbers["last"] != 0:
            found.append("does not start and end on silence")
    return found


def check_file(name, pcm):
    """Prints one file's numbers and returns the problems found in it."""
    path = os.path.join(SOUNDS_DIR, name)
    with open(path, "rb") as src:
        on_disk = src.read()
    params, data = read_wav(path)
    numbers = measure(data)
    print(
        "%-15s %7d bytes %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS  DC %+.5f%% FS  "
        "first %d last %d  joint step %d (steps near joint: median %d, max %d)  sha256 %s"
        % (name, len(on_disk), numbers["duration"], dbfs(numbers["peak"]), dbfs(numbers["rms"]),
           100.0 * numbers["dc"] / FULL_SCALE, numbers["first"], numbers["last"],
           numbers["join"], numbers["local_median"], numbers["local_max"],
           hashlib.sha256(on_disk).hexdigest()[:16])
    )
    found = problems_in(name, params, numbers, len(on_disk))
    if on_disk[44:] != pcm:
        found.append("differs from a fresh generation")
    return ["%s: %s" % (name, p) for p in found]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="verify the files instead of writing")
    args = parser.parse_args()
    problems = []
    for name, make in SOUNDS.items():
        pcm = make()
        if args.check:
            problems += check_file(name, pcm)
        else:
            write_wav(os.path.join(SOUNDS_DIR, name), pcm)
            print("wrote", name)
    for problem in problems:
        print("problem:", problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
