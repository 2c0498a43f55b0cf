#!/usr/bin/env python3
"""Renders every tool's output over generated reference images and parameter sets, and writes
one line per output, `<case> <sha256 of the output file>`, sorted, to a list.

A refactor of the tools must leave every output byte unchanged: run this on the old build and on
the new one and compare the two lists.

    scripts/reference_outputs.py --build build-old --out old.txt
    scripts/reference_outputs.py --build build     --out new.txt
    diff old.txt new.txt

    --jobs N      processes at once (default: the core count)
    --keep DIR    keep the input images, the outputs, the batch flows and DIR/cases.txt (output
                  file, case, the `quillmere run` command that makes it) in DIR instead of a
                  temporary folder removed at the end
    --one-by-one  every case as its own `quillmere run` (slower; gives the same list)

A case is named `TOOL_CLASS/IMAGE/SETTINGS`: IMAGE is a generated image or `size_WxH` for a
source tool; SETTINGS is `defaults`, or `ID=VALUE` items joined by `;`, led by `randomNN` for a
random combination, `quick` for a quick request, `threads=1` for a setting whose result the tool
documents as depending on thread order (those run on one thread), with `press=ID` for a button.
A case that fails is listed as `<case> FAILED exit=N` (or `signal=NAME`, `timeout`,
`no-output`), so failures show in the comparison too.

The input images are made here (seeded, no files in the repository): 16-bit RGBA PNGs of sizes
that stress row code (1x1, 7x3, 33x17, 97x61), a 256x171 natural-like image (gradients, noise,
hard edges, transparent areas, clipped pixels), the same image with non-square pixels, a
greyscale-ish and a saturated-colours image. Outputs are 16-bit PNGs.

The cases of each tool come from `quillmere info TOOL --json`, so tools added later are covered:
its defaults; per input a few values (the ends and middle of its range, a quarter, and values
beyond it; every item of a drop-down; check boxes off and on), together with the setting that
shows a hidden input; seeded random combinations of all inputs; each button pressed; quick
requests. Every case runs on the natural image (or the main size); the defaults and a subset on
every other image and size. The cases of one tool are rendered in batches, by one `quillmere
render` of a flow that does what `quillmere run` does per case (a process start costs far more
than these small images); a batch that fails runs its cases one by one. QUILLMERE_THREADS in the
environment sets the thread count of every run and render.
"""

import argparse
import array
import concurrent.futures
import hashlib
import json
import math
import os
import random
import re
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

RANDOM_CASES = 40  # random combinations of all inputs per tool, on the main image
RANDOM_CASES_OTHER = 6  # the first of those, on every other image
QUICK_CASES = 10  # the first random combinations again as quick requests
RUN_TIMEOUT = 120  # seconds; a run that hangs is listed as failed
BATCH_SIZE = 40  # cases rendered by one `quillmere render`

# Settings whose result the tool's page documents as depending on the order in which threads
# combine overlapping pixels (docs/generators.md, Rasterize, "Threads and exactness"). Their cases
# run on one thread, and say so in their names, so that the list is the same on every run.
THREAD_ORDER_DEPENDENT = {("OW_Rasterize", "cOve"): {"2", "3"}}


# --- PNG writing -------------------------------------------------------------------------------


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png16(path, width, height, samples, pixel_aspect=None):
    """Writes RGBA samples (0..65535, row by row) as a 16-bit RGBA PNG."""
    values = array.array("H", samples)
    if sys.byteorder == "little":
        values.byteswap()
    data = values.tobytes()
    stride = width * 8
    raw = b"".join(b"\x00" + data[y * stride : (y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 16, 6, 0, 0, 0)  # 16-bit RGBA
    out = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
    if pixel_aspect is not None:
        # pHYs gives pixels per unit along x and y; a wide pixel has fewer per unit along x.
        ppu_x, ppu_y = pixel_aspect
        out += png_chunk(b"pHYs", struct.pack(">IIB", ppu_x, ppu_y, 0))
    out += png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(out)


# --- reference images --------------------------------------------------------------------------


def clamp16(v):
    return 0 if v <= 0 else 65535 if v >= 65535 else int(v)


def extreme_image(width, height, seed):
    """Small images for row code: every channel mixes 0, 65535, mid grey and noise."""
    rng = random.Random(seed)
    picks = (0, 65535, 32768, 1, 65534)
    samples = []
    for _ in range(width * height):
        for c in range(4):
            r = rng.random()
            if r < 0.35:
                v = picks[int(rng.random() * len(picks))]
            else:
                v = int(rng.random() * 65536)
            if c == 3 and r > 0.8:
                v = 65535
            samples.append(v)
    return samples


def natural_image(width, height, seed):
    """Smooth gradients and noise, hard-edged shapes, transparent and half-transparent areas,
    and pixels clipped at 0 and at 65535."""
    rng = random.Random(seed)
    samples = []
    cx, cy, radius = width * 0.62, height * 0.45, height * 0.28
    for y in range(height):
        v = y / max(1, height - 1)
        for x in range(width):
            u = x / max(1, width - 1)
            noise = (rng.random() + rng.random() + rng.random() - 1.5) * 2600.0
            r = 65535.0 * (0.15 + 0.8 * u) + noise
            g = 65535.0 * (0.2 + 0.6 * v + 0.15 * math.sin(7.0 * u + 3.0 * v)) + noise * 0.8
            b = 65535.0 * (0.5 + 0.45 * math.cos(5.0 * u * v + 1.0)) - noise * 0.6
            a = 65535.0
            # A hard-edged disc of a warm colour with a highlight clipped at white.
            d = math.hypot(x - cx, y - cy)
            if d < radius:
                r, g, b = 61000.0 + noise, 30000.0 + noise, 9000.0 + noise
                if d < radius * 0.25:
                    r = g = b = 70000.0
            # A dark bar with a hard edge, clipped at black in its middle.
            if 0.12 * width <= x < 0.22 * width:
                r, g, b = r * 0.08, g * 0.08, b * 0.08
                if 0.3 * height <= y < 0.7 * height:
                    r = g = b = -1.0
            # A diagonal edge between two flat colours.
            if x + 2 * y > 1.55 * width and y > 0.6 * height:
                r, g, b = 12000.0, 52000.0, 65535.0
            # Transparency: a fully transparent corner (with colour left in it), a soft alpha
            # ramp along the bottom, and alpha noise in one patch.
            if x < 0.18 * width and y < 0.22 * height:
                a = 0.0
            elif y > 0.85 * height:
                a = 65535.0 * (1.0 - u)
            elif 0.4 * width <= x < 0.5 * width and 0.05 * height <= y < 0.3 * height:
                a = rng.random() * 65535.0
            # Sparkles at full white and dead pixels at black.
            s = rng.random()
            if s < 0.004:
                r = g = b = 65535.0
            elif s < 0.008:
                r = g = b = 0.0
            samples += (clamp16(r), clamp16(g), clamp16(b), clamp16(a))
    return samples


def grey_image(width, height, seed):
    """Near-grey: equal channels but for a slight tint and a little noise per channel."""
    rng = random.Random(seed)
    samples = []
    for y in range(height):
        for x in range(width):
            lum = 65535.0 * (0.5 + 0.5 * math.sin(x * 0.11) * math.cos(y * 0.07))
            if (x // 16 + y // 16) % 5 == 0:
                lum = 0.0 if (x // 16) % 2 else 65535.0
            tint = 300.0 * math.sin((x + y) * 0.05)
            r = lum + tint + (rng.random() - 0.5) * 200.0
            g = lum + (rng.random() - 0.5) * 200.0
            b = lum - tint + (rng.random() - 0.5) * 200.0
            a = 65535.0 if y < height * 0.8 else 65535.0 * x / max(1, width - 1)
            samples += (clamp16(r), clamp16(g), clamp16(b), clamp16(a))
    return samples


def saturated_image(width, height, seed):
    """Fully saturated colours: a hue sweep, the primaries and secondaries, bright and dark."""
    rng = random.Random(seed)
    samples = []
    for y in range(height):
        for x in range(width):
            h = 6.0 * x / width
            i = int(h) % 6
            f = h - int(h)
            level = 1.0 if y < height // 2 else 0.45
            if y % 9 == 0:
                f = 0.0  # exact primaries and secondaries
            rgb = [(1, f, 0), (1 - f, 1, 0), (0, 1, f), (0, 1 - f, 1), (f, 0, 1), (1, 0, 1 - f)][i]
            r, g, b = (65535.0 * level * c for c in rgb)
            a = 65535.0 if rng.random() > 0.05 else 0.0
            samples += (clamp16(r), clamp16(g), clamp16(b), clamp16(a))
    return samples


# name, width, height, maker, seed, pixel aspect (pHYs pixels per unit x, y)
MAIN_IMAGE = "natural_256x171"
IMAGES = [
    (MAIN_IMAGE, 256, 171, natural_image, 1, None),
    ("natural_256x171_wide_pixels", 256, 171, natural_image, 1, (1, 2)),
    ("grey_160x107", 160, 107, grey_image, 2, None),
    ("saturated_131x89", 131, 89, saturated_image, 3, None),
    ("tiny_1x1", 1, 1, extreme_image, 4, None),
    ("rows_7x3", 7, 3, extreme_image, 5, None),
    ("rows_33x17", 33, 17, extreme_image, 6, None),
    ("rows_97x61", 97, 61, extreme_image, 7, None),
]
# The image given to every image input after the first.
EXTRA_IMAGE = "grey_160x107"
# Sizes of source tools: the first is the main size.
SOURCE_SIZES = ["256x171", "1x1", "7x3", "3x7", "33x17", "97x61", "160x107"]


def write_images(folder):
    os.makedirs(folder, exist_ok=True)
    paths = {}
    for name, width, height, maker, seed, aspect in IMAGES:
        path = os.path.join(folder, name + ".png")
        write_png16(path, width, height, maker(width, height, seed), aspect)
        paths[name] = path
    return paths


# --- the tools and their inputs ----------------------------------------------------------------


def quillmere_json(binary, *args):
    result = subprocess.run([binary, *args, "--json"], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"reference_outputs: {shlex.join([binary, *args])} failed "
                 f"(exit {result.returncode}): {result.stderr.strip()}")
    return json.loads(result.stdout)


def number_text(v):
    """A value as it is passed and named: whole numbers without a point, others with at most
    six decimals."""
    if v == int(v):
        return str(int(v))
    text = f"{v:.6f}".rstrip("0").rstrip(".")
    return text if float(text) != 0.0 else repr(v)


def value_range(inp):
    lo = inp["shown_min"] if inp["shown_min"] is not None else inp["limit_min"]
    hi = inp["shown_max"] if inp["shown_max"] is not None else inp["limit_max"]
    return lo, hi


class Tool:
    def __init__(self, info):
        self.name = info["name"]
        self.cls = info["class"]
        self.image_inputs = [i for i in info["inputs"] if i["type"] == "Imag"]
        self.makes_image = any(o["type"] == "Imag" for o in info["outputs"])
        # Source tools declare their size as SrcW and SrcH.
        self.is_source = any(i["id"] == "SrcW" for i in info["inputs"])
        self.checks, self.combos, self.numbers, self.points, self.buttons = [], [], [], [], []
        self.hidden = set()
        self.order = []  # every input the cases set, in declaration order
        for inp in info["inputs"]:
            kind = self.kind(inp)
            if kind is None:
                continue
            getattr(self, kind).append(inp)
            if kind != "buttons":
                self.order.append(inp)
            if not inp["visible"]:
                self.hidden.add(inp["id"])
        self.context = {}  # hidden input id -> settings that make it visible

    @staticmethod
    def kind(inp):
        if inp["id"] == "Idnt" or inp["control"].startswith("identity header"):
            return None  # the header shows the tool's identity, it holds no value
        if inp["page"] == "Source" and inp["id"] in ("SrcW", "SrcH"):
            return None  # set through --size
        if inp["type"] == "Numb":
            if inp["control"] == "BtnC":
                return "buttons"
            if inp["control"] == "ChBC":
                return "checks"
            if inp.get("items"):
                return "combos"
            return "numbers"
        if inp["type"] == "Poin":
            return "points"
        return None  # images are connected; texts and curves have no generic values yet

    def single_settings(self):
        """Every check box flipped and every other drop-down item: the settings that may show
        hidden inputs."""
        out = []
        for inp in self.order:
            if inp in self.checks:
                out.append((inp["id"], number_text(0.0 if inp["default"] else 1.0)))
            elif inp in self.combos:
                items = range(len(inp["items"]))
                out += [(inp["id"], str(k)) for k in items if k != inp["default"]]
        return out

    @staticmethod
    def bounds(inp):
        """The range a number input is tried over: its shown range, else its limits, else one
        either side of the default."""
        lo, hi = value_range(inp)
        d = inp["default"] or 0.0
        if lo is None and hi is None:
            return d - 1.0, d + 1.0
        if lo is None:
            return min(d, hi) - 1.0, hi
        if hi is None:
            return lo, max(d, lo) + 1.0
        return lo, hi

    def sweep_values(self, inp):
        """The values one input is tried at on its own."""
        if inp in self.checks:
            return ["0", "1"]
        if inp in self.combos:
            return [str(k) for k in range(len(inp["items"]))]
        if inp in self.points:
            return ["0,0", "0.5,0.5", "1,1", "0.2,0.85", "-0.5,1.5"]
        lo, hi = self.bounds(inp)
        span = hi - lo
        if inp["integer"]:
            lo, hi = math.ceil(lo), math.floor(hi)
            values = list(range(lo, hi + 1)) if hi - lo <= 16 else [lo, (lo + hi) // 2, hi]
            values += [lo - 1, hi + 1, hi + max(1, (hi - lo) // 2)]
        else:
            values = [lo, hi, (lo + hi) / 2.0, lo + span / 4.0, lo - span / 2.0, hi + span / 2.0]
        seen = []
        for v in values:
            t = number_text(v)
            if t not in seen:
                seen.append(t)
        return seen

    def other_values(self, inp):
        """The values an input is tried at on the other images, where the defaults run too:
        every other drop-down item, the check box flipped, and the end of a number's range
        farthest from its default."""
        d = inp["default"]
        if inp in self.checks or inp in self.combos:
            return [v for v in self.sweep_values(inp) if float(v) != d]
        if inp in self.points:
            return ["-0.5,1.5"]
        lo, hi = self.bounds(inp)
        if inp["integer"]:
            lo, hi = math.ceil(lo), math.floor(hi)
        return [number_text(lo if abs(lo - d) > abs(hi - d) else hi)]

    def random_settings(self, count):
        """Seeded combinations of every input; the seed is the tool's class name, so one tool's
        combinations do not move when another tool is added."""
        rng = random.Random(int.from_bytes(hashlib.sha256(self.cls.encode()).digest()[:8], "big"))
        combos = []
        for _ in range(count):
            settings = []
            for inp in self.order:
                if inp in self.checks:
                    v = "1" if rng.random() < 0.5 else "0"
                elif inp in self.combos:
                    v = str(int(rng.random() * len(inp["items"])))
                elif inp in self.points:
                    x, y = (round(rng.random() * 1.5 - 0.25, 3) for _ in range(2))
                    v = f"{number_text(x)},{number_text(y)}"
                else:
                    lo, hi = self.bounds(inp)
                    r = rng.random()
                    if r < 0.1:
                        v = number_text(lo)
                    elif r < 0.2:
                        v = number_text(hi)
                    elif r < 0.25:
                        v = self.sweep_values(inp)[-1]  # beyond the range
                    else:
                        x = lo + rng.random() * (hi - lo)
                        v = number_text(round(x) if inp["integer"] else round(x, 4))
                settings.append((inp["id"], v))
            combos.append(settings)
        return combos


def find_contexts(binary, tool, jobs):
    """For every hidden input, finds one setting (or two) that makes it visible, so that its
    values are tried where they take effect."""
    if not tool.hidden:
        return

    def visible(settings):
        args = ["info", tool.cls]
        for key, value in settings:
            args += ["--set", f"{key}={value}"]
        info = quillmere_json(binary, *args)
        return {i["id"] for i in info["inputs"] if i["visible"]}

    singles = tool.single_settings()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        shown = dict(zip(singles, pool.map(lambda s: visible([s]), singles)))
        for s in singles:
            for key in shown[s] & tool.hidden:
                tool.context.setdefault(key, [s])
        left = tool.hidden - set(tool.context)
        if left:
            openers = [s for s in singles if shown[s] & tool.hidden]
            pairs = [(a, b) for a in openers for b in singles if a[0] != b[0]]
            shown2 = dict(zip(pairs, pool.map(lambda p: visible(list(p)), pairs)))
            for p in pairs:
                for key in shown2[p] & left:
                    tool.context.setdefault(key, list(p))
    # A setting of a hidden input takes effect where that input is shown: its own context
    # goes first.
    for key in sorted(tool.context):
        settings, seen = tool.context[key], set()
        while settings[0][0] in tool.context and settings[0][0] not in seen:
            seen.add(settings[0][0])
            keys = {x[0] for x in settings}
            settings = [s for s in tool.context[settings[0][0]] if s[0] not in keys] + settings
        tool.context[key] = settings


# --- cases -------------------------------------------------------------------------------------


class Case:
    __slots__ = ("name", "tool", "images", "size", "settings", "presses", "quick", "one_thread")

    def __init__(self, tool, where, label, images=(), size=None, settings=(), presses=(),
                 quick=False):
        self.one_thread = any(v in THREAD_ORDER_DEPENDENT.get((tool.cls, k), ())
                              for k, v in settings)
        self.name = f"{tool.cls}/{where}/{'threads=1;' if self.one_thread else ''}{label}"
        self.tool = tool
        self.images = list(images)
        self.size = size
        self.settings = list(settings)
        self.presses = list(presses)
        self.quick = quick

    def command(self, binary, out):
        cmd = [binary, "run", self.tool.cls, *self.images]
        if self.tool.makes_image:
            cmd += ["-o", out]
        if self.size:
            cmd += ["--size", self.size]
        for key, value in self.settings:
            cmd += ["--set", f"{key}={value}"]
        for key in self.presses:
            cmd += ["--press", key]
        if self.quick:
            cmd.append("--quick")
        return cmd

    def env(self):
        return dict(os.environ, QUILLMERE_THREADS="1") if self.one_thread else None


def settings_label(settings):
    return ";".join(f"{k}={v}" for k, v in settings) or "defaults"


def tool_cases(tool, image_paths):
    if tool.is_source:
        places = [(f"size_{s}", [], s) for s in SOURCE_SIZES]
    elif not tool.image_inputs:
        places = [("no_image", [], None)]
    else:
        names = [name for name, *_ in IMAGES]
        places = [(n, [image_paths[n]], None) for n in names]
        if len(tool.image_inputs) > 1:
            extra = [image_paths[EXTRA_IMAGE]] * (len(tool.image_inputs) - 1)
            both = [image_paths[MAIN_IMAGE]] + extra
            places.insert(1, (f"{MAIN_IMAGE}+{EXTRA_IMAGE}", both, None))

    sweeps, others = [], []
    for inp in tool.order:
        context = [s for s in tool.context.get(inp["id"], []) if s[0] != inp["id"]]
        sweeps += [context + [(inp["id"], v)] for v in tool.sweep_values(inp)]
        others += [context + [(inp["id"], v)] for v in tool.other_values(inp)]
    randoms = tool.random_settings(RANDOM_CASES)

    cases = []
    for index, (where, images, size) in enumerate(places):
        def add(label, settings=(), **kw):
            cases.append(Case(tool, where, label, images, size, settings, **kw))

        add("defaults")
        main = index == 0
        both = where.startswith(f"{MAIN_IMAGE}+")
        for s in sweeps if main else others:
            add(settings_label(s), s)
        for k, s in enumerate(randoms if main or both else randoms[:RANDOM_CASES_OTHER]):
            add(f"random{k:02d};{settings_label(s)}", s)
        if main:
            for button in tool.buttons:
                context = tool.context.get(button["id"], [])
                label = f"press={button['id']}"
                add(f"{settings_label(context)};{label}" if context else label, context,
                    presses=[button["id"]])
            add("quick;defaults", quick=True)
            for k, s in enumerate(randoms[:QUICK_CASES]):
                add(f"quick;random{k:02d};{settings_label(s)}", s, quick=True)
    unique = {}
    for case in cases:
        unique.setdefault(case.name, case)
    return list(unique.values())


# --- running -----------------------------------------------------------------------------------


def run_case(binary, case, out):
    """One case as its own `quillmere run`: the result for the list, and standard error."""
    try:
        result = subprocess.run(case.command(binary, out), capture_output=True, timeout=RUN_TIMEOUT,
                                env=case.env())
    except subprocess.TimeoutExpired:
        return "FAILED timeout", ""
    error = result.stderr.decode(errors="replace")
    if result.returncode < 0:
        try:
            name = signal.Signals(-result.returncode).name
        except ValueError:
            name = str(-result.returncode)
        return f"FAILED signal={name}", error
    if result.returncode != 0:
        return f"FAILED exit={result.returncode}", error
    if not case.tool.makes_image:
        return hashlib.sha256(result.stdout).hexdigest(), ""
    return file_hash(out) or "FAILED no-output", error


def file_hash(path):
    try:
        with open(path, "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()
    except OSError:
        return None


def json_value(text):
    if "," in text:
        return [float(x) for x in text.split(",")]
    v = float(text)
    return int(v) if v == int(v) else v


def batch_flow(cases, files):
    """One flow that renders a batch of cases at frame 0, as `quillmere run` would one by one:
    a Loader per image file, then per case the tool with its settings in the same order, its
    presses, and a Saver."""
    nodes, loaders = [], {}
    for k, (case, out) in enumerate(zip(cases, files)):
        inputs = {}
        for path, image_input in zip(case.images, case.tool.image_inputs):
            if path not in loaders:
                loaders[path] = f"image{len(loaders)}"
                nodes.append({"name": loaders[path], "tool": "Loader", "inputs": {"File": path}})
            inputs[image_input["id"]] = {"from": loaders[path]}
        for key, value in case.settings:
            inputs[key] = json_value(value)
        node = {"name": f"case{k}", "tool": case.tool.cls, "inputs": inputs}
        if case.size:
            node["size"] = [int(x) for x in case.size.split("x")]
        if case.presses:
            node["press"] = [[key, 0] for key in case.presses]
        nodes.append(node)
        nodes.append({"name": f"save{k}", "tool": "Saver",
                      "inputs": {"File": out, "Format": "png", "Image": {"from": f"case{k}"}}})
    return {"quillmere": 1, "frames": "0", "nodes": nodes}


def environment_threads():
    """QUILLMERE_THREADS as the host reads it (a leading whole number above 0), or None."""
    match = re.match(r"\s*([+-]?\d+)", os.environ.get("QUILLMERE_THREADS", ""))
    return str(int(match.group(1))) if match and int(match.group(1)) > 0 else None


def run_batch(binary, cases, files, flow_path):
    """Renders a batch of cases in one process (a process start costs far more than a small
    image). If the render fails or an output is missing, the batch's cases run one by one, so
    a failure is listed against its own case with the exit status of `quillmere run`."""
    with open(flow_path, "w") as f:
        json.dump(batch_flow(cases, files), f, indent=1)
    cmd = [binary, "render", flow_path] + (["--quick"] if cases[0].quick else [])
    # `render` takes its thread count from --threads alone, where `run` reads QUILLMERE_THREADS.
    threads = "1" if cases[0].one_thread else environment_threads()
    if threads:
        cmd += ["--threads", threads]
    try:
        result = subprocess.run(cmd, capture_output=True, timeout=RUN_TIMEOUT, env=cases[0].env())
        ok = result.returncode == 0
    except subprocess.TimeoutExpired:
        ok = False
    if ok:
        hashes = [file_hash(out) for out in files]
        if all(hashes):
            return [(h, "") for h in hashes], True
    return [run_case(binary, case, out) for case, out in zip(cases, files)], False


def batches(cases, files, size):
    """Groups the cases a render can take together (one tool, one kind of request, one thread
    setting)."""
    groups = {}
    for case, out in zip(cases, files):
        if case.tool.makes_image:
            groups.setdefault((case.tool.cls, case.quick, case.one_thread), []).append((case, out))
    for group in groups.values():
        for k in range(0, len(group), size):
            part = group[k : k + size]
            yield [c for c, _ in part], [o for _, o in part]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, metavar="BUILD_DIR",
                        help="build folder holding bin/quillmere")
    parser.add_argument("--out", required=True, metavar="LIST.txt", help="the list to write")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, metavar="N",
                        help="processes at once (default: the core count)")
    parser.add_argument("--keep", metavar="DIR",
                        help="keep images, outputs, flows and cases.txt in DIR")
    parser.add_argument("--one-by-one", action="store_true",
                        help="run every case as its own `quillmere run` instead of in batches")
    args = parser.parse_args()

    binary = os.path.abspath(os.path.join(args.build, "bin", "quillmere"))
    if not os.access(binary, os.X_OK):
        sys.exit(f"reference_outputs: {binary} is not an executable: build the tree first")
    jobs = max(1, args.jobs)
    started = time.monotonic()

    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        work = os.path.abspath(args.keep)
    else:
        work = tempfile.mkdtemp(prefix="quillmere-reference-")
    try:
        image_paths = write_images(os.path.join(work, "inputs"))
        listing = quillmere_json(binary, "list")
        # A plug-in that fails to load loses its cases; the line says why they are missing.
        lines = [f"plugin-failed/{os.path.basename(f['file'])} FAILED load"
                 for f in listing.get("failures", [])]
        tools = []
        for entry in listing["classes"]:
            if entry["category"] == "Host" or entry["type"] not in ("tool", "modifier"):
                continue
            tool = Tool(quillmere_json(binary, "info", entry["class"]))
            find_contexts(binary, tool, jobs)
            tools.append(tool)
        cases = [c for tool in tools for c in tool_cases(tool, image_paths)]

        outputs = os.path.join(work, "outputs")
        flows = os.path.join(work, "flows")
        os.makedirs(outputs, exist_ok=True)
        os.makedirs(flows, exist_ok=True)
        files = [os.path.join(outputs, f"{c.tool.cls}.{k:05d}.png") for k, c in enumerate(cases)]
        if args.one_by_one:
            groups = [([c], [f]) for c, f in zip(cases, files)]
        else:
            groups = list(batches(cases, files, BATCH_SIZE))
            groups += [([c], [f]) for c, f in zip(cases, files) if not c.tool.makes_image]

        def render_group(n, group, outs):
            if args.one_by_one or not group[0].tool.makes_image:
                return [run_case(binary, group[0], outs[0])], True
            return run_batch(binary, group, outs, os.path.join(flows, f"batch{n:04d}.json"))

        results = {}
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            futures = [pool.submit(render_group, n, group, outs)
                       for n, (group, outs) in enumerate(groups)]
            for (group, outs), future in zip(groups, futures):
                group_results, rendered = future.result()
                if not rendered:
                    print(f"reference_outputs: the batch of {group[0].name} and {len(group) - 1} "
                          f"more failed; its cases ran one by one", file=sys.stderr)
                for case, out, result in zip(group, outs, group_results):
                    results[id(case)] = result
                    if not args.keep and os.path.exists(out):
                        os.remove(out)

        failures = 0
        for case in cases:
            result, error = results[id(case)]
            lines.append(f"{case.name} {result}")
            if result.startswith("FAILED"):
                failures += 1
                first = error.strip().splitlines()[:1]
                print(f"{case.name} {result}" + (f": {first[0]}" if first else ""), file=sys.stderr)

        if args.keep:
            with open(os.path.join(work, "cases.txt"), "w") as f:
                for case, path in zip(cases, files):
                    command = shlex.join(case.command(binary, path))
                    if case.one_thread:
                        command = "QUILLMERE_THREADS=1 " + command
                    f.write(f"{os.path.basename(path)} {case.name} {command}\n")
        lines.sort()
        with open(args.out + ".tmp", "w") as f:
            f.write("\n".join(lines) + "\n")
        os.replace(args.out + ".tmp", args.out)
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)

    per_tool = {}
    for case in cases:
        per_tool[case.tool.name] = per_tool.get(case.tool.name, 0) + 1
    for name, count in sorted(per_tool.items()):
        print(f"{name}: {count} cases", file=sys.stderr)
    print(f"{len(cases)} cases, {failures} failed, {time.monotonic() - started:.1f} s, "
          f"{jobs} jobs: {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
