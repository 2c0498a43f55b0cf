#!/usr/bin/env python3
"""Redraws OW_SmartFieldStrobe.bmp: a bright bar moving across the test card, combed by
interlacing on the left and rebuilt into one clean bar on the right."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card  # noqa: E402
from write_bmp import write  # noqa: E402


def picture(x, y):
    r, g, b = card(x, y)
    dim = (0.35 * r, 0.35 * g, 0.35 * b)
    if y < 10 or y > H - 11:
        return dim
    left = x < W // 2
    # Interlaced: even rows show the bar at one place, odd rows half a frame later.
    centre = (30 if y % 2 == 0 else 40) if left else 92
    if abs(x - centre) <= 6:
        return (1.0, 0.85, 0.3)
    if x == W // 2:
        return (1.0, 1.0, 1.0)
    return dim


write(os.path.join(os.path.dirname(__file__), "OW_SmartFieldStrobe.bmp"), picture)
