#!/usr/bin/env python3
"""Redraws OW_BlurSpace.bmp: the test card, sharp on the left, blurred more and more to the
right, with only the hue channel kept sharp in the middle band (blurring in another space)."""
import colorsys
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, card, write  # noqa: E402


def blurred(x, y, radius):
    total = [0.0, 0.0, 0.0]
    count = 0
    for dy in range(-radius, radius + 1, max(1, radius // 3)):
        for dx in range(-radius, radius + 1):
            c = card(min(W - 1, max(0, x + dx)), min(H - 1, max(0, y + dy)))
            total = [t + v for t, v in zip(total, c)]
            count += 1
    return tuple(t / count for t in total)


def picture(x, y):
    radius = x * 9 // W
    soft = blurred(x, y, radius)
    if H // 3 <= y < H // 2:
        # Blurred in HLS with hue left alone: lightness and saturation soften, hue stays crisp.
        h, _, _ = colorsys.rgb_to_hls(*card(x, y))
        _, l, s = colorsys.rgb_to_hls(*soft)
        return colorsys.hls_to_rgb(h, l, s)
    return soft


write(os.path.join(os.path.dirname(__file__), "OW_BlurSpace.bmp"), picture)
