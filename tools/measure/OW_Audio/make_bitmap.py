#!/ usr / bin / env python3
"""Redraws OW_Audio.bmp: a stereo sound as Audio's "Spectrum" draws it on black, the left
channel in red around the upper quarter, the right in blue around the lower quarter, with the
white trace of the loudness across."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bitmaps"))
from write_bmp import H, W, write  # noqa: E402


def sound(t, pitch, phase):
    envelope = 0.35 + 0.65 * abs(math.sin(2.2 * t + phase))
    return envelope * math.sin(pitch * t + phase) * (0.6 + 0.4 * math.sin(7.1 * t))


def picture(x, y):
    t = x / (W - 1) * 6.0
    left = abs(sound(t, 11.0, 0.0))
    right = abs(sound(t, 17.0, 1.3))
    colour = (0.0, 0.0, 0.0)
    if abs(y - H * 0.25) < H * 0.25 * left:
        colour = (1.0, 0.1, 0.05)
    if abs(y - H * 0.75) < H * 0.25 * right:
        colour = (0.1, 0.35, 1.0)
    loudness = 0.5 + 0.35 * math.sin(2.2 * t + 0.6)
    if abs(y - (H - 1) * (1.0 - loudness)) < 0.9:
        colour = (1.0, 1.0, 1.0)
    return colour


write(os.path.join(os.path.dirname(__file__), "OW_Audio.bmp"), picture)
