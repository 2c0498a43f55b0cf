#!/usr/bin/env python3
"""Redraws OW_Lines.bmp: two soft line sets, one horizontal and one turned and dashed, in
two colours combined by their maximum, as Lines draws them on black."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, write  # noqa: E402


def line_set(x, y, angle, spacing, half, soft, dot_spacing=None, dot_half=None):
    s, c = math.sin(angle), math.cos(angle)
    e = x * s + y * c
    g = abs(math.fmod(e / spacing, 1.0) * spacing)
    g = min(g, spacing - g)
    cov = 1.0 if g < half else max(0.0, 1.0 - (g - half) / soft)
    if dot_spacing:
        e2 = x * c - y * s
        g2 = abs(math.fmod(e2 / dot_spacing, 1.0) * dot_spacing)
        g2 = min(g2, dot_spacing - g2)
        cov *= 1.0 if g2 < dot_half else max(0.0, 1.0 - (g2 - dot_half) / 1.5)
    return cov


def picture(x, y):
    a = line_set(x - 58, y - 43, 0.0, 12.0, 1.2, 1.2)
    b = line_set(x - 58, y - 43, math.radians(60), 9.0, 1.0, 1.0, 8.0, 2.5)
    first = (1.0, 1.0, 1.0)
    last = (0.2, 0.75, 1.0)
    return tuple(max(a * f, b * l) for f, l in zip(first, last))


write(os.path.join(os.path.dirname(__file__), "OW_Lines.bmp"), picture)
