#!/usr/bin/env python3
"""Redraws OW_Rasterize.bmp: a soft light spot turned into a rotated half-tone raster of
circles whose size follows the brightness, as Rasterize draws it."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, write  # noqa: E402

CELL = 7.0
ANGLE = math.radians(30)


def level(x, y):
    d = math.hypot(x - W * 0.45, y - H * 0.5) / (W * 0.55)
    return max(0.0, 1.0 - d)


def picture(x, y):
    # Cell centre nearest to (x, y) on the rotated grid.
    c, s = math.cos(ANGLE), math.sin(ANGLE)
    u = (x * c + y * s) / CELL
    v = (-x * s + y * c) / CELL
    cu, cv = round(u) * CELL, round(v) * CELL
    cx, cy = cu * c - cv * s, cu * s + cv * c
    radius = CELL * 0.5 * 1.3 * level(cx, cy)
    # Four samples per pixel, like the 2x2 sub-pixel setting.
    hits = 0
    for dx in (-0.25, 0.25):
        for dy in (-0.25, 0.25):
            if math.hypot(x + dx - cx, y + dy - cy) <= radius:
                hits += 1
    t = hits / 4
    ink = (0.1, 0.15, 0.35)
    return tuple(1.0 * (1 - t) + o * t for o in ink)


write(os.path.join(os.path.dirname(__file__), "OW_Rasterize.bmp"), picture)
