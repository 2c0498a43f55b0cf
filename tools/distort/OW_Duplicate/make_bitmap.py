#!/usr/bin/env python3
"""Redraws OW_Duplicate.bmp: eight copies of the test card laid out on a small circle and
averaged, with black edges, so the bars blur into each other and the picture's border fades."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402

COPIES = 8
RADIUS = 9


def sample(x, y):
    if 0 <= x < W and 0 <= y < H:
        return card(x, y)
    return (0.0, 0.0, 0.0)


def picture(x, y):
    total = [0.0, 0.0, 0.0]
    for i in range(COPIES):
        theta = 2 * math.pi * i / COPIES
        dx = int(round(-RADIUS * math.cos(theta)))
        dy = int(round(-RADIUS * math.sin(theta)))
        for c, v in enumerate(sample(x + dx, y + dy)):
            total[c] += v
    return tuple(v / COPIES for v in total)


write(os.path.join(os.path.dirname(__file__), "OW_Duplicate.bmp"), picture)
