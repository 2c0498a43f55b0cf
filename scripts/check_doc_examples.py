#!/usr/bin/env python3
"""Runs every `quillmere` command example of README.md and docs/*.md and reports those that fail.

The examples run in a scratch folder holding small stand-ins for the files they name
(plate.png, shot.json, sound.wav, ...) and a link to examples/. Lines that are a command's
synopsis (TOOL, FLOW, [options]) and commands that need a cluster or another program are left
out. A `preview` example is a server that runs until stopped: it passes when it prints its
address within 60 seconds, and is then stopped. Exit status 0 when every example ran with
status 0.

    scripts/check_doc_examples.py --build build [--list]
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Words that mark a synopsis or a placeholder, not a command to run.
PLACEHOLDERS = re.compile(
    r"\[|\.\.\.|…|\bFLOW\b|\bTOOL\b|\bIN\b|\bOUT\b|\bMANIFEST|\bSET\b|\bFILE\b|\bDIR\b|"
    r"\bPATTERN\b|START-END|CORES|\$\(|\$redo|/abs/path|/shots/|\bIMAGE\b|INPUT=VALUE|NAME")
# Commands that need what a scratch folder cannot give: a Slurm cluster (and the manifests its
# job leaves), jq.
NEEDS_MORE = re.compile(r"--submit|\bjq\b|farm/shot/manifests")


def examples(path):
    """(line number, command) of every quillmere command in the file's code."""
    found = []
    fenced = False
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        number = i + 1
        if line.lstrip().startswith("```"):
            fenced = not fenced
            i += 1
            continue
        code = None
        if fenced or line.startswith("    "):
            code = line.strip()
        else:
            # In prose a command is named as often as it is shown: only a command with an
            # argument that is no option is an example.
            for inline in re.findall(r"`((?:build/bin/)?quillmere [^`]+)`", line):
                if any(not word.startswith("-") for word in inline.split()[2:]):
                    found.append((number, inline))
        if code is not None and re.match(r"(build/bin/)?quillmere ", code):
            while code.endswith("\\") and i + 1 < len(lines):
                i += 1
                code = code[:-1] + " " + lines[i].strip()
            found.append((number, code))
        i += 1
    commands = []
    for number, command in found:
        command = re.sub(r"\s+#\s.*$", "", command).strip()
        if PLACEHOLDERS.search(command) or NEEDS_MORE.search(command):
            continue
        commands.append((number, command))
    return commands


def write_sound(path, seconds=1.0, rate=8000):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        frames = bytearray()
        for n in range(int(seconds * rate)):
            frames += struct.pack("<h", int(12000 * (((n // 20) % 2) * 2 - 1)))
        out.writeframes(bytes(frames))


def prepare(folder, program):
    """The files the examples name, made with the program itself."""
    def run(*args):
        subprocess.run([program, *args], cwd=folder, check=True, stdout=subprocess.DEVNULL)

    os.symlink(os.path.join(HERE, "examples"), os.path.join(folder, "examples"))
    run("run", "Pattern", "-o", "plate.png", "--size", "160x90")
    run("run", "Pattern", "-o", "plate.exr", "--size", "160x90")
    run("run", "Pattern", "-o", "frame.png", "--size", "160x90", "--set", "Pattern=1")
    run("run", "Rasterize", "plate.png", "-o", "shapes.png")
    run("run", "Pattern", "-o", "shape.png", "--size", "160x90", "--set", "Pattern=2")
    for folder_name, stems, extension in (("plates", "abc", "png"), ("scans", "ab", "tif")):
        os.makedirs(os.path.join(folder, folder_name))
        for i, stem in enumerate(stems):
            run("run", "Pattern", "-o", f"{folder_name}/{stem}.{extension}", "--size", "32x18",
                "--set", f"Shift={i / 4}")
    write_sound(os.path.join(folder, "sound.wav"))
    shot = ('{"frames": "1001-1250", "size": [32, 18], "nodes": ['
            '{"name": "bars", "tool": "Pattern", "inputs": {"Shift": [[1001, 0], [1250, 1]]}},'
            '{"name": "out", "tool": "Saver", "inputs": {"File": "out/shot.####.png",'
            ' "Image": {"from": "bars"}}}]}')
    open(os.path.join(folder, "shot.json"), "w").write(shot)
    flow = ('{"frames": "1-2", "size": [32, 18], "nodes": ['
            '{"name": "bars", "tool": "Pattern"},'
            '{"name": "fix", "tool": "Replace Color", "press": [["CoMa", 1]],'
            ' "inputs": {"Image": {"from": "bars"}}},'
            '{"name": "out", "tool": "Saver", "inputs": {"File": "out/flow.####.png",'
            ' "Image": {"from": "fix"}}}]}')
    open(os.path.join(folder, "flow.json"), "w").write(flow)
    interlaced = ('{"frames": "1-3", "size": [32, 18], "fields": "upper", "nodes": ['
                  '{"name": "bars", "tool": "Pattern", "inputs": {"Shift": [[1, 0], [3, 1]]}},'
                  '{"name": "strobe", "tool": "Smart Field Strobe",'
                  ' "inputs": {"Image": {"from": "bars"}}},'
                  '{"name": "out", "tool": "Saver", "inputs": {"File": "out/i.####.png",'
                  ' "Image": {"from": "strobe"}}}]}')
    open(os.path.join(folder, "interlaced.json"), "w").write(interlaced)


def run_server(shell, cwd):
    """Starts a `preview` example, waits for its address line and stops it: (status, output)."""
    server = subprocess.Popen(["bash", "-c", "exec " + shell], cwd=cwd, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
    line = ""
    try:
        import selectors
        chooser = selectors.DefaultSelector()
        chooser.register(server.stdout, selectors.EVENT_READ)
        if chooser.select(timeout=60):
            line = server.stdout.readline()
    finally:
        server.terminate()
        try:
            server.wait(timeout=20)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
    if line.startswith("http://127.0.0.1:"):
        return 0, line
    return 1, line + server.stderr.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(HERE, "build"))
    parser.add_argument("--list", action="store_true", help="only list the commands")
    args = parser.parse_args()
    program = os.path.abspath(os.path.join(args.build, "bin", "quillmere"))
    files = [os.path.join(HERE, "README.md")] + sorted(
        os.path.join(HERE, "docs", name) for name in os.listdir(os.path.join(HERE, "docs"))
        if name.endswith(".md"))
    commands = [(os.path.relpath(f, HERE), n, c) for f in files for n, c in examples(f)]
    if args.list:
        for file, number, command in commands:
            print(f"{file}:{number}: {command}")
        return 0
    failed = 0
    scratch = tempfile.mkdtemp(prefix="quillmere-doc-examples-")
    try:
        prepare(scratch, program)
        for file, number, command in commands:
            shell = re.sub(r"^(build/bin/)?quillmere ", f"'{program}' ", command)
            if re.match(r"(build/bin/)?quillmere preview ", command):
                status, output = run_server(shell, scratch)
            else:
                done = subprocess.run(["bash", "-c", shell], cwd=scratch, capture_output=True,
                                      text=True, timeout=600)
                status, output = done.returncode, done.stderr or done.stdout
            if status != 0:
                failed += 1
                print(f"{file}:{number}: status {status}: {command}")
                for line in output.strip().split("\n")[-3:]:
                    print(f"    {line}")
        print(f"examples={len(commands)} failed={failed}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
