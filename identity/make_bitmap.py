#!/usr/bin/env python3
"""Redraws the identity header's two 276 x 30, 24-bit bitmaps.

OW_IdentityInput_24000.bmp is the logo the header shows: a deep blue band that brightens
towards the right, a quill drawn as a slanted feather at the left and a thin ink line along
the bottom, leaving the lower half quiet for the version text the header writes over it.
OW_IdentityInput_24001.bmp is the same logo in greys, kept in the file's resources beside it.
Run this only to redraw them."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "bitmaps"))
from write_bmp import write  # noqa: E402

W, H = 276, 30


def feather(x, y):
    """Coverage 0..1 of the quill: an ellipse leaning 35 degrees, centred at (14, 13)."""
    cx, cy = 14.0, 13.0
    a = math.radians(35.0)
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    u = dx * math.cos(a) + dy * math.sin(a)
    v = -dx * math.sin(a) + dy * math.cos(a)
    r = (u / 12.0) ** 2 + (v / 3.6) ** 2
    if r >= 1.0:
        return 0.0
    # the shaft: a bright line along the feather's long axis
    return 1.0 if abs(v) < 0.6 else 0.75


def logo(x, y):
    t = x / (W - 1)
    r, g, b = 0.05 + 0.25 * t, 0.10 + 0.35 * t, 0.35 + 0.45 * t
    # faint diagonal strokes across the upper half
    if y < 15 and (x + 2 * y) % 23 < 2:
        r, g, b = r + 0.08, g + 0.08, b + 0.08
    f = feather(x, y)
    if f > 0.0:
        r, g, b = (1 - f) * r + f * 0.95, (1 - f) * g + f * 0.92, (1 - f) * b + f * 0.80
    if y == H - 2 and 30 <= x < W - 30:
        r, g, b = 0.85, 0.80, 0.55
    return (min(r, 1.0), min(g, 1.0), min(b, 1.0))


def grey(x, y):
    r, g, b = logo(x, y)
    v = 0.299 * r + 0.587 * g + 0.114 * b
    return (v, v, v)


here = os.path.dirname(os.path.abspath(__file__))
write(os.path.join(here, "OW_IdentityInput_24000.bmp"), logo, (W, H))
write(os.path.join(here, "OW_IdentityInput_24001.bmp"), grey, (W, H))
