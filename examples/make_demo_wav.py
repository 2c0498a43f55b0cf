#!/usr/bin/env python3
"""Writes examples/demo.wav, the sound track of the demo flow: one second of 8-bit stereo at
3000 samples per second (6 kB). The left channel is a 50 Hz tone that swells and fades twice,
the right a 75 Hz tone that grows from quiet to loud, so Audio's Volume rises and falls over
the demo's 24 frames."""
import math
import os
import struct

RATE = 3000
FRAMES = RATE  # one second


def sample(value):
    """A value in -1..1 as an unsigned 8-bit sample (128 is silence)."""
    return max(0, min(255, int(round(128 + 127 * value))))


data = bytearray()
for i in range(FRAMES):
    t = i / RATE
    left = abs(math.sin(2 * math.pi * t)) * math.sin(2 * math.pi * 50 * t)
    right = (0.15 + 0.8 * t) * math.sin(2 * math.pi * 75 * t + 1.0)
    data += bytes((sample(left), sample(right)))

fmt = struct.pack("<HHIIHH", 1, 2, RATE, RATE * 2, 2, 8)
body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo.wav"), "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
