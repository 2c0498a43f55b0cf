#!/usr/bin/env python3
"""Redraws OW_Colour.bmp: the test card fading into one colour, as Color fills channels."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import card, write  # noqa: E402


def picture(x, y):
    r, g, b = card(x, y)
    t = min(1.0, max(0.0, (x - 20) / 60))
    target = (1.0, 0.55, 0.1)
    return tuple(c * (1 - t) + o * t for c, o in zip((r, g, b), target))


write(os.path.join(os.path.dirname(__file__), "OW_Colour.bmp"), picture)
