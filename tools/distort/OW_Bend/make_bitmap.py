#!/usr/bin/env python3
"""Redraws OW_Bend.bmp: the test card bent into an arch on black, as Bend lays an image's width
along an arc and its height across it."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402

CX, CY, RADIUS, THICKNESS = W / 2, H * 1.15, H * 0.8, H * 0.55


def picture(x, y):
    dx, dy = x - CX, y - CY
    angle = math.atan2(dx, -dy)  # 0 straight up
    u = angle / 1.9 + 0.5
    v = (RADIUS + THICKNESS / 2 - math.hypot(dx, dy)) / THICKNESS
    if not (0 <= u < 1 and 0 <= v < 1):
        return (0.0, 0.0, 0.0)
    return card(int(u * W), int(v * H))


write(os.path.join(os.path.dirname(__file__), "OW_Bend.bmp"), picture)
