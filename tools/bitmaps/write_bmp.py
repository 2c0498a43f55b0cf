#!/usr/bin/env python3
"""Writes a tool's 116 x 87, 24-bit panel bitmap from a picture function.

Each tool folder holds a make_bitmap.py that imports this module and calls
write(path, picture); the picture shows what the tool does, usually to the test card
below (colour bars above a grey ramp). Bitmaps are design assets kept beside the tool;
run its make_bitmap.py only to redraw one.
"""
import struct

W, H = 116, 87


def card(x, y):
    """The test card: seven colour bars over a grey ramp, as (r, g, b) floats 0..1."""
    if y < H * 2 // 3:
        bars = [(1, 1, 1), (1, 1, 0), (0, 1, 1), (0, 1, 0), (1, 0, 1), (1, 0, 0), (0, 0, 1)]
        return bars[min(6, x * 7 // W)]
    v = x / (W - 1)
    return (v, v, v)


def write(path, picture, size=(W, H)):
    """Writes picture(x, y) -> (r, g, b) floats 0..1 as a bottom-up 24-bit BMP of `size`."""
    width, height = size
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = picture(x, y)
            row += bytes((int(b * 255 + 0.5), int(g * 255 + 0.5), int(r * 255 + 0.5)))
        row += b"\0" * ((4 - len(row) % 4) % 4)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)
