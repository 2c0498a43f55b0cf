#!/usr/bin/env python3
"""Redraws OW_Spherize.bmp: the test card magnified inside a circle, as Spherize pulls the
source towards the centre."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402

CX, CY, R = W / 2, H / 2, H * 0.48


def picture(x, y):
    dx, dy = x - CX, y - CY
    n = math.hypot(dx, dy) / R
    if n >= 1:
        return card(x, y)
    v = 1 - math.sqrt(1 - n * n)
    v = 1 - math.sqrt(1 - v * v)
    g = 0.5 * v + 0.5
    return card(int(CX + dx * g), int(CY + dy * g))


write(os.path.join(os.path.dirname(__file__), "OW_Spherize.bmp"), picture)
