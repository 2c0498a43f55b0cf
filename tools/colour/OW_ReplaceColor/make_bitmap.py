#!/usr/bin/env python3
"""Redraws OW_ReplaceColor.bmp: the test card with its green bar (and the colours near it)
replaced by orange, softly at the selection's edges; the other bars stay."""
import colorsys
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402


def source(x, y):
    if y < H * 2 // 3:
        # The colour bars, with a hue sweep along the bottom of them.
        if y > H // 2:
            return colorsys.hls_to_rgb(x / W, 0.5, 1.0)
        return card(x, y)
    return card(x, y)


def picture(x, y):
    r, g, b = source(x, y)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    distance = min(abs(h - 1 / 3), 1 - abs(h - 1 / 3))
    weight = max(0.0, min(1.0, (0.12 - distance) / 0.06)) if s > 0.2 else 0.0
    nr, ng, nb = colorsys.hls_to_rgb((h - 0.25) % 1.0, l, s)
    return tuple(o * (1 - weight) + n * weight for o, n in zip((r, g, b), (nr, ng, nb)))


write(os.path.join(os.path.dirname(__file__), "OW_ReplaceColor.bmp"), picture)
