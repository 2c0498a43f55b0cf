#!/usr/bin/env python3
"""Redraws OW_Gradient.bmp: the test card under a radial white ramp fading out, as Gradient
merges a ramp with its background."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402


def picture(x, y):
    r, g, b = card(x, y)
    d = math.hypot((x - W * 0.35) / W, (y - H * 0.4) / W)
    m = min(1.0, max(0.0, 1.0 - d / 0.45))
    warm = (1.0, 0.85, 0.4)
    return tuple(c * (1 - m) + o * m for c, o in zip((r, g, b), warm))


write(os.path.join(os.path.dirname(__file__), "OW_Gradient.bmp"), picture)
