#!/usr/bin/env python3
"""Writes a tool's 116 x 87, 24-bit panel bitmap from a picture function.

Usage: write_bmp.py TOOL OUT.bmp

Each picture shows what its tool does to a small test card: colour bars above a grey ramp.
Bitmaps are design assets kept in the tool folders; run this only to redraw one.
"""
import struct
import sys

W, H = 116, 87


def card(x, y):
    """The test card: seven colour bars over a grey ramp, as (r, g, b) floats 0..1."""
    if y < H * 2 // 3:
        bars = [(1, 1, 1), (1, 1, 0), (0, 1, 1), (0, 1, 0), (1, 0, 1), (1, 0, 0), (0, 0, 1)]
        return bars[min(6, x * 7 // W)]
    v = x / (W - 1)
    return (v, v, v)


def colour(x, y):
    # Color fills the chosen channels with one colour: the card fades to orange left to right.
    r, g, b = card(x, y)
    t = min(1.0, max(0.0, (x - 20) / 60))
    target = (1.0, 0.55, 0.1)
    return tuple(c * (1 - t) + o * t for c, o in zip((r, g, b), target))


PICTURES = {"OW_Colour": colour}


def write(path, picture):
    rows = []
    for y in range(H - 1, -1, -1):
        row = bytearray()
        for x in range(W):
            r, g, b = picture(x, y)
            row += bytes((int(b * 255 + 0.5), int(g * 255 + 0.5), int(r * 255 + 0.5)))
        row += b"\0" * ((4 - len(row) % 4) % 4)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


if __name__ == "__main__":
    write(sys.argv[2], PICTURES[sys.argv[1]])
