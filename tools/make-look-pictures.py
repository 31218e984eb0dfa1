#!/usr/bin/env python3
"""Draws the track's surface pictures into assets/pictures (plain zlib PNGs, standard library only).

Each picture is a pattern in shades of grey that the game multiplies with a material's colour:
  wall_N.png   the wall pattern of background N, one tile per 20-unit segment (u round the tube,
               v along it), so rings, spirals and tiles stream past and show the speed;
  skin_N.png   the pattern of ball skin N (u round the ball, v from pole to pole);
  brick_edge.png   across a ring piece from its inner edge (u = 0) outwards: a bright lip, the
               face, and a dark rim at the outer edge that sets every brick off from the wall.
"""
import math
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "pictures"
FACE, LIGHT, DARK = 0.80, 1.0, 0.58
RIM = 0.35  # the bricks' outer edge


def save(name, width, height, shade):
    """Writes a picture whose pixel (x, y) is grey `shade(u, v)` with u, v in [0, 1) at its centre."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            u, v = (x + 0.5) / width, (y + 0.5) / height
            grey = round(255 * max(0.0, min(1.0, shade(u, v))))
            rows += bytes((grey, grey, grey, 255))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    (OUT / name).write_bytes(png)


def band(t, width):
    """1 inside a band of `width` (share of the period) at the start of every period of t, soft."""
    f = t % 1.0
    edge = 0.04
    return max(0.0, min(1.0, (width - f) / edge + 0.5)) * max(0.0, min(1.0, f / edge + 0.5))


def mix(a, b, t):
    return a + (b - a) * t


# The tube, one pattern per background, periodic in u and v so segments join without a seam.
TUBES = [
    lambda u, v: mix(FACE, LIGHT, band(v * 4, 0.18)),                             # rings
    lambda u, v: mix(FACE, LIGHT, band(u * 12 + v * 2, 0.4)),                     # spiral
    lambda u, v: mix(FACE, LIGHT, (int(u * 24) + int(v * 8)) % 2 * 0.6),          # tiles
    lambda u, v: mix(FACE, LIGHT, max(0.0, 1 - math.hypot((u * 24 % 1) - 0.5,
                                                          (v * 8 % 1) - 0.5) / 0.28)),  # dots
    lambda u, v: mix(FACE, LIGHT, band(u * 6 - v * 3, 0.5)),                      # candy twist
    lambda u, v: mix(DARK + 0.12, LIGHT, max(band(u * 16, 0.08), band(v * 6, 0.06))),  # grid
    lambda u, v: mix(FACE, LIGHT, band(v * 5 + abs((u * 16 % 1) - 0.5), 0.3)),    # chevrons
    lambda u, v: mix(FACE, LIGHT, 0.5 * band(u * 8, 0.3) + 0.5 * band(v * 3, 0.3)),  # plaid
]

# The ball skins: each a pattern as well as a colour.
BALLS = [
    lambda u, v: LIGHT,                                                           # plain
    lambda u, v: mix(LIGHT, DARK, band(v + 0.42, 0.16)),                          # equator band
    lambda u, v: mix(LIGHT, DARK, band(v * 5, 0.5)),                              # hoops
    lambda u, v: mix(LIGHT, DARK, int(u * 6) % 2),                                # beach ball
    lambda u, v: mix(LIGHT, DARK, float(math.hypot((u * 8 % 1) - 0.5,
                                                   ((v * 4) % 1) - 0.5) < 0.3)),  # dots
    lambda u, v: mix(LIGHT, DARK, (int(u * 8) + int(v * 4)) % 2),                 # checks
    lambda u, v: mix(LIGHT, DARK, band(u * 3 + v * 2, 0.5)),                      # spiral
    lambda u, v: mix(LIGHT, DARK, float(v > 0.5)),                                # two halves
    lambda u, v: mix(LIGHT, DARK, float(abs(v - 0.5 - 0.12 * math.sin(u * math.tau * 6))
                                        < 0.08)),                                 # zigzag
    lambda u, v: mix(LIGHT, DARK, band(u * 10, 0.25)),                            # pinstripes
    lambda u, v: mix(LIGHT, DARK, float(abs(v - 0.5 - 0.25 * math.sin(u * math.tau * 2))
                                        < 0.05)),                                 # tennis seam
    lambda u, v: mix(DARK, LIGHT, float(math.hypot((u - 0.5) * 2.2, v - 0.5) < 0.2)),  # spot
]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for i, shade in enumerate(TUBES):
        save(f"wall_{i}.png", 128, 64, shade)
    for i, shade in enumerate(BALLS):
        save(f"skin_{i}.png", 128, 64, shade)
    save("brick_edge.png", 64, 4, brick_edge)


def brick_edge(u, v):
    ramp = lambda start, width: max(0.0, min(1.0, (u - start) / width))
    return mix(mix(LIGHT, FACE, ramp(0.12, 0.06)), RIM, ramp(0.8, 0.05))


if __name__ == "__main__":
    main()
