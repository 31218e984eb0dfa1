#!/usr/bin/env python3
"""Draws the game's icon at the desktop's usual sizes into packaging/icons/.

The picture is the game itself seen down the tube: the deep blue of the first background, a
ring of bricks in the six brick colours with the gap the ball slips through, and the white ball
in that gap. Only the standard library is used, so any machine can redraw it.
"""

import math
import struct
import zlib
from pathlib import Path

SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
MASTER = 512
SAMPLES = 3  # per axis, for smooth edges

TUBE_NEAR = (0x2F, 0x4E, 0x86)
TUBE_FAR = (0x0E, 0x1A, 0x33)
BRICKS = [(0xFF, 0x59, 0x5E), (0xFF, 0xCA, 0x3A), (0x8A, 0xC9, 0x26),
          (0x4C, 0xC9, 0xF0), (0xF7, 0x25, 0x85), (0xFF, 0x92, 0x4C)]
BALL = (0xF8, 0xF9, 0xFA)
GAP_CENTRE = math.radians(-90)  # at the bottom, where the ball rides
GAP_HALF = math.radians(28)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(x, y):
    """Colour and coverage of the icon at (x, y) in [-1, 1]^2, y up."""
    # A rounded square, as app icons are.
    corner = 0.36
    qx, qy = max(abs(x) - (1 - corner), 0), max(abs(y) - (1 - corner), 0)
    if qx * qx + qy * qy > corner * corner:
        return (0, 0, 0), 0.0
    r = math.hypot(x, y)
    colour = mix(TUBE_NEAR, TUBE_FAR, min(r / 1.3, 1) ** 0.7)
    # Faint tube stripes rushing past.
    if 0.22 < r < 1.4 and int(math.log(r) * 9) % 2 == 0:
        colour = mix(colour, (255, 255, 255), 0.05)
    angle = math.atan2(y, x)
    if 0.55 < r < 0.86:
        off = (angle - GAP_CENTRE + math.pi) % (2 * math.pi) - math.pi
        if abs(off) > GAP_HALF:
            piece = int(((angle + math.pi) / (2 * math.pi)) * 12) % 12
            # A thin dark seam between pieces, a bright rim on the inside edge.
            seam = abs(((angle + math.pi) / (2 * math.pi) * 12) % 1 - 0.5) > 0.46
            brick = BRICKS[piece % len(BRICKS)]
            if seam:
                brick = mix(brick, (0, 0, 0), 0.45)
            elif r < 0.60:
                brick = mix(brick, (255, 255, 255), 0.45)
            elif r > 0.82:
                brick = mix(brick, (0, 0, 0), 0.25)
            colour = brick
    # The ball, lit from the upper left, in the gap.
    bx, by, br = 0.0, -0.705, 0.17
    d = math.hypot(x - bx, y - by)
    if d < br:
        nx, ny = (x - bx) / br, (y - by) / br
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        light = max(0.0, -0.45 * nx + 0.55 * ny + 0.7 * nz)
        colour = mix(mix(BALL, (0x6C, 0x75, 0x7D), 0.55), BALL, light)
        shine = max(0.0, -0.4 * nx + 0.6 * ny + 0.69 * nz) ** 24
        colour = mix(colour, (255, 255, 255), shine)
    return colour, 1.0


def render(size):
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((px + (sx + 0.5) / SAMPLES) / size) * 2 - 1
                    y = 1 - ((py + (sy + 0.5) / SAMPLES) / size) * 2
                    colour, alpha = shade(x, y)
                    for i in range(3):
                        acc[i] += colour[i] * alpha
                    acc[3] += alpha
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            rgb = [acc[i] / acc[3] if acc[3] else 0 for i in range(3)]
            row.append((rgb[0], rgb[1], rgb[2], a * 255))
        pixels.append(row)
    return pixels


def downscale(pixels, size):
    """Area average of the master picture (premultiplied, so edges keep their colour)."""
    step = len(pixels) / size
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0] * 4
            count = 0
            for yy in range(int(y * step), int((y + 1) * step)):
                for xx in range(int(x * step), int((x + 1) * step)):
                    r, g, b, a = pixels[yy][xx]
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
                    count += 1
            a = acc[3]
            row.append((acc[0] / a if a else 0, acc[1] / a if a else 0, acc[2] / a if a else 0,
                        a / count))
        out.append(row)
    return out


def write_png(path, pixels):
    size = len(pixels)
    raw = b"".join(
        b"\0" + bytes(max(0, min(255, round(c))) for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    path.write_bytes(png)


def main():
    out = Path(__file__).resolve().parent.parent / "packaging" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    master = render(MASTER)
    for size in SIZES:
        pixels = master if size == MASTER else downscale(master, size)
        write_png(out / f"pipeball-{size}.png", pixels)


if __name__ == "__main__":
    main()
