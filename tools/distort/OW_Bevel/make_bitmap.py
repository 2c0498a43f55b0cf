#!/usr/bin/env python3
"""Redraws OW_Bevel.bmp: a rounded plate standing out of the test card, its soft edges lit from
the upper left and shaded on the lower right, as Bevel lights a blurred alpha."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402

EDGE = 7.0


def height(x, y):
    """The plate's height: 1 inside, falling to 0 over EDGE pixels at its border."""
    dx = max(0.0, abs(x - W / 2) - W * 0.28)
    dy = max(0.0, abs(y - H / 2) - H * 0.22)
    d = math.hypot(dx, dy)
    return max(0.0, 1.0 - d / EDGE)


def picture(x, y):
    r, g, b = card(x, y)
    h = height(x, y)
    if h <= 0.0:
        return (r * 0.3, g * 0.3, b * 0.3)
    nx = height(x - 1, y) - height(x + 1, y)
    ny = height(x, y - 1) - height(x, y + 1)
    nz = 2.0 / EDGE
    n = math.sqrt(nx * nx + ny * ny + nz * nz)
    light = (-0.5, -0.375, 0.2)
    ln = math.sqrt(sum(c * c for c in light))
    m = (nx * light[0] + ny * light[1] + nz * light[2]) / (n * ln)
    # Scaled so that the plate's flat top keeps 90 % of the card's colour.
    m = max(0.0, min(1.0, m * 0.9 * ln / light[2]))
    return (min(1.0, r * m), min(1.0, g * m), min(1.0, b * m))


write(os.path.join(os.path.dirname(__file__), "OW_Bevel.bmp"), picture)
