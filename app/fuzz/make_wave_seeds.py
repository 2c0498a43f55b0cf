#!/usr/bin/env python3
"""Writes the seed files of the wave reader's fuzzer into wave-corpus/: small wave files of
each kind the reader meets (every sample width, odd chunks, the formats it refuses, chunks out
of order, sizes that lie). The fuzzer adds the inputs it finds to the same folder."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wave-corpus")


def chunk(cid, body, size=None, pad=True):
    out = cid + struct.pack("<I", len(body) if size is None else size) + body
    return out + (b"\0" if pad and len(body) % 2 else b"")


def fmt(tag=1, channels=2, rate=8000, bits=16, align=None, extra=b""):
    align = channels * ((bits + 7) // 8) if align is None else align
    return struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits) + extra


def riff(chunks, size=None, form=b"WAVE"):
    body = form + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body) if size is None else size) + body


def samples(n, width, channels):
    out = b""
    for i in range(n * channels):
        v = (i * 7919) % (1 << (8 * width))
        out += v.to_bytes(width, "little")
    return out


SEEDS = {
    "pcm8-mono.wav": riff([chunk(b"fmt ", fmt(channels=1, bits=8)), chunk(b"data", samples(9, 1, 1))]),
    "pcm16-stereo.wav": riff([chunk(b"fmt ", fmt()), chunk(b"data", samples(8, 2, 2))]),
    "pcm24.wav": riff([chunk(b"fmt ", fmt(bits=24)), chunk(b"data", samples(6, 3, 2))]),
    "pcm32.wav": riff([chunk(b"fmt ", fmt(bits=32, channels=1)), chunk(b"data", samples(6, 4, 1))]),
    "float.wav": riff([chunk(b"fmt ", fmt(tag=3, bits=32)), chunk(b"data", samples(4, 4, 2))]),
    "extensible.wav": riff([chunk(b"fmt ", fmt(tag=0xFFFE, extra=struct.pack("<H", 22) + bytes(22))),
                            chunk(b"data", samples(4, 2, 2))]),
    "data-first.wav": riff([chunk(b"data", samples(4, 2, 2)), chunk(b"fmt ", fmt())]),
    "odd-chunks.wav": riff([chunk(b"LIST", b"abc"), chunk(b"fmt ", fmt(extra=b"\0\0")),
                            chunk(b"junk", b"12345"), chunk(b"data", samples(5, 1, 1))]),
    "empty-data.wav": riff([chunk(b"fmt ", fmt()), chunk(b"data", b"")]),
    "truncated.wav": riff([chunk(b"fmt ", fmt()), chunk(b"data", samples(4, 2, 2), size=4000)]),
    "absurd.wav": riff([chunk(b"fmt ", fmt(), size=0xFFFFFFF0), chunk(b"data", samples(2, 2, 2))],
                       size=0xFFFFFFFF),
    "align0.wav": riff([chunk(b"fmt ", fmt(align=0)), chunk(b"data", samples(4, 2, 2))]),
    "junk-first.wav": chunk(b"JUNK", b"xyz") + riff([chunk(b"fmt ", fmt()), chunk(b"data", samples(2, 2, 2))]),
}

os.makedirs(HERE, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
