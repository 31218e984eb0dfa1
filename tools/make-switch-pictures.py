#!/usr/bin/env python3
"""Draws the settings panel's on/off switch pictures into assets/pictures (plain zlib PNGs)."""
import math
import pathlib
import struct
import zlib

WIDTH, HEIGHT = 176, 96  # twice the size they are shown at, for sharp edges on large screens
TRACK_ON = (52, 199, 89)
TRACK_OFF = (120, 128, 146)
KNOB = (255, 255, 255)


def coverage(distance):
    """Share of a pixel inside a shape whose edge is `distance` pixels away (negative: inside)."""
    return max(0.0, min(1.0, 0.5 - distance))


def pill_distance(x, y, inset):
    r = HEIGHT / 2 - inset
    cx = min(max(x, HEIGHT / 2), WIDTH - HEIGHT / 2)
    return math.hypot(x - cx, y - HEIGHT / 2) - r


def pixel(x, y, on):
    px, py = x + 0.5, y + 0.5
    track = TRACK_ON if on else TRACK_OFF
    knob_x = WIDTH - HEIGHT / 2 if on else HEIGHT / 2
    track_a = coverage(pill_distance(px, py, 0))
    knob_a = coverage(math.hypot(px - knob_x, py - HEIGHT / 2) - (HEIGHT / 2 - 8))
    rgb = [t * (1 - knob_a) + k * knob_a for t, k in zip(track, KNOB)]
    alpha = max(track_a, knob_a)
    return bytes(int(round(c)) for c in rgb) + bytes([int(round(alpha * 255))])


def png(on):
    rows = b"".join(b"\0" + b"".join(pixel(x, y, on) for x in range(WIDTH)) for y in range(HEIGHT))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "pictures"
    out.mkdir(parents=True, exist_ok=True)
    (out / "switch_on.png").write_bytes(png(True))
    (out / "switch_off.png").write_bytes(png(False))
