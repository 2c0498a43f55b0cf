#!/usr/bin/env python3
"""Redraws OW_Analyzer.bmp: red, green and blue histogram bars rising from the bottom, mixing
to white where they overlap."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, write  # noqa: E402


def bar(x, centre, spread, peak):
    return peak * math.exp(-((x - centre) / spread) ** 2)


def picture(x, y):
    rise = H - 1 - y
    heights = (bar(x, 40, 18, 70), bar(x, 58, 22, 60), bar(x, 76, 16, 75))
    r, g, b = (1.0 if rise < h else 0.0 for h in heights)
    if r == g == b == 0.0:
        return (0.08, 0.08, 0.1)
    return (r, g, b)


write(os.path.join(os.path.dirname(__file__), "OW_Analyzer.bmp"), picture)
