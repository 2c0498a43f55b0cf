#!/usr/bin/env python3
"""Redraws OW_Threshold.bmp: a smooth colour field, left as it is, right with each channel
clipped by itself through a soft band whose ramp repeats twice as a ping-pong triangle."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, write  # noqa: E402


def clip(v, threshold=0.5, softness=0.5, repeat=2.0):
    lo, hi = threshold - softness / 2, threshold + softness / 2
    if v <= lo:
        return 0.0
    if v >= hi:
        return 1.0 if repeat % 2 == 0 else repeat % 2
    b = (repeat * (v - lo) / softness) % 2.0
    return b if b <= 1 else 2 - b


def picture(x, y):
    u, v = x / (W - 1), y / (H - 1)
    source = (u, v, 1 - 0.5 * (u + v))
    if x < W // 3:
        return source
    return tuple(clip(c, softness=0.6) for c in source)


write(os.path.join(os.path.dirname(__file__), "OW_Threshold.bmp"), picture)
