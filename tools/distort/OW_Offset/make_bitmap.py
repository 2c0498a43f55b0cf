#!/usr/bin/env python3
"""Redraws OW_Offset.bmp: the test card displaced sideways by a soft diagonal wave, as Offset
moves pixels by the values of a second image."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402


def picture(x, y):
    control = 0.5 + 0.5 * math.sin((x + y) / 9.0)
    sx = int(x + (control - 0.5) * 18) % W
    sy = int(y + (control - 0.5) * 6) % H
    return card(sx, sy)


write(os.path.join(os.path.dirname(__file__), "OW_Offset.bmp"), picture)
