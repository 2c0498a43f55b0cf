#!/usr/bin/env python3
"""Redraws OW_HueSaturation.bmp: the test card with its hue turned further and further from
left to right, and its saturation fading out towards the bottom right corner."""
import colorsys
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402


def picture(x, y):
    r, g, b = card(x, y)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    turn = 0.5 * x / (W - 1)
    fade = max(0.0, (x / W + y / H) - 1.0)
    return colorsys.hls_to_rgb((h + turn) % 1.0, l, s * (1.0 - fade))


write(os.path.join(os.path.dirname(__file__), "OW_HueSaturation.bmp"), picture)
