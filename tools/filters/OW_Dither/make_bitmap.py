#!/usr/bin/env python3
"""Redraws OW_Dither.bmp: the test card reduced to one bit per channel with the ordered 4 x 4
matrix; the grey ramp below turns into the matrix's dot patterns."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import W, card, write  # noqa: E402

MATRIX = [[1, 9, 3, 11], [13, 5, 15, 7], [4, 12, 2, 10], [16, 8, 14, 6]]


def picture(x, y):
    r, g, b = card(x, y)
    if x < W // 4:
        return r, g, b
    m = MATRIX[y % 4][x % 4]
    return tuple(1.0 if 65535 * m <= int(v * 65535) * 16 else 0.0 for v in (r, g, b))


write(os.path.join(os.path.dirname(__file__), "OW_Dither.bmp"), picture)
