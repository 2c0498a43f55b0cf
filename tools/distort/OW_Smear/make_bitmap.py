#!/usr/bin/env python3
"""Redraws OW_Smear.bmp: the test card smeared to the right, every pixel the falling-weighted
sum of itself and the pixels left of it, as Smear does at a positive length."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402

TAPS = 24


def picture(x, y):
    total = [0.0, 0.0, 0.0]
    weight = 0.0
    for i in range(TAPS):
        w = TAPS - i
        weight += w
        if x - i < 0:
            continue
        total = [t + w * c for t, c in zip(total, card(x - i, y))]
    return tuple(t / weight for t in total)


write(os.path.join(os.path.dirname(__file__), "OW_Smear.bmp"), picture)
