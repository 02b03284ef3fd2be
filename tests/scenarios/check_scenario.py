#!/usr/bin/env python3
"""Runs the headless program on one scenario and checks what its header comments expect.

Flags after the scenario's name are added after those of its "flags:" lines (the last one wins).

Header lines (comments anywhere in the file, one directive each):
  # flags: ARGS        more command-line arguments (shell words), after --headless --script FILE
  # script: none       run without --script (the file only holds the expectations)
  # exit: N            the exit status (default 0); with a status other than 0, stdout is empty,
                       or, when the scenario expects events, holds the events of the run up to
                       its failure and no "end" line
  # expect: EVENT      an event line that must appear; the expect lines must appear in this order
  # reject: EVENT      an event line that must not appear
  # seen: EVENT        an event line that must appear, anywhere (the seen lines in any order)
  # changed: EVENT     the event lines that match each differ from the one before (ignoring
                       their times), and there is at least one: what they report was new each time
  # once: EVENT        an event line that must appear exactly once
  # stderr: TEXT       TEXT must appear in what the program wrote on stderr
  # twice: identical   run a second time; both logs must be byte for byte the same
  # screenshot: WxH    pass --screenshot to a temporary file, which must be a WxH PNG; add
                       "not-blank" to also want more than one colour in it
  # saved: FILE TEXT   after the run, FILE in the run's writable folder holds TEXT; the checker
                       then gives the run a fresh folder of its own (--save-dir)
  # unsaved: FILE TEXT after the run, FILE does not hold TEXT (or is missing)
EVENT is a whole log line ("2.517 scene GameScene") or a line without its time ("scene GameScene");
a trailing "*" matches any line that starts with the text before it.
Every run is also checked for: only event lines on stdout, a last line "T end FRAMES" with
T = FRAMES / 60, and no sanitizer report on stderr.
"""
import os
import re
import shlex
import struct
import subprocess
import sys
import tempfile
import zlib

EVENT_LINE = re.compile(r"^(\d+)\.(\d{3}) (\S.*)$")
SANITIZER = ("runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "UndefinedBehaviorSanitizer")


def read_directives(path):
    directives = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = re.match(r"^\s*#\s*(flags|script|exit|expect|reject|once|seen|changed|stderr|twice|screenshot|saved|unsaved):\s?(.*?)\s*$", line)
            if m:
                directives.append((m.group(1), m.group(2), number))
    return directives


def matches(pattern, line):
    event = EVENT_LINE.match(line)
    candidates = [line] + ([event.group(3)] if event else [])
    if pattern.endswith("*"):
        return any(c.startswith(pattern[:-1]) for c in candidates)
    return pattern in candidates


def png_pixels(path):
    """Width, height and the set of distinct pixels of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        return width, height, None
    step = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * step
    previous, pixels, at = bytearray(stride), set(), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        pixels.update(bytes(line[i:i + step]) for i in range(0, stride, step))
        previous = line
    return width, height, pixels


def check_screenshot(path, want, problems):
    words = want.split()
    try:
        width, height, pixels = png_pixels(path)
    except (OSError, ValueError, TypeError, zlib.error) as e:
        problems.append(f"no readable screenshot at {path}: {e}")
        return
    if f"{width}x{height}" != words[0]:
        problems.append(f"the screenshot is {width}x{height}, expected {words[0]}")
    if "not-blank" in words[1:] and pixels is not None and len(pixels) < 2:
        problems.append("the screenshot is one colour")


def run(program, args):
    done = subprocess.run([program] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=1200)
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def saved_text(folder, name):
    """The text of the file `name` in `folder`, or None when it cannot be read."""
    try:
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return None


def check(program, path, extra):
    directives = read_directives(path)
    saves = None
    if any(k in ("saved", "unsaved") for k, _, _ in directives):
        saves = tempfile.TemporaryDirectory(prefix="milkatos-saves-")
    args = ["--headless"]
    if saves:
        args += ["--save-dir", os.path.join(saves.name, "first")]
    if not any(k == "script" and v == "none" for k, v, _ in directives):
        args += ["--script", path]
    for kind, value, _ in directives:
        if kind == "flags":
            args += shlex.split(value)
    args += extra
    want_exit = next((int(v) for k, v, _ in directives if k == "exit"), 0)
    shots = tempfile.TemporaryDirectory(prefix="milkatos-scenario-")
    shot = next((v for k, v, _ in directives if k == "screenshot"), None)
    shot_path = os.path.join(shots.name, "shot.png")
    if shot:
        args += ["--screenshot", shot_path]

    status, out, err = run(program, args)
    problems = []
    lines = out.splitlines()
    command = " ".join(shlex.quote(a) for a in [program] + args)

    if status != want_exit:
        problems.append(f"exit status {status}, expected {want_exit}")
    if any(s in err for s in SANITIZER):
        problems.append("a sanitizer reported a problem")
    expects_events = any(k == "expect" for k, _, _ in directives)
    if want_exit != 0 and out and not expects_events:
        problems.append("stdout should be empty after a refused start")
    if want_exit == 0 or expects_events:
        for line in lines:
            if not EVENT_LINE.match(line):
                problems.append(f"not an event line on stdout: {line!r}")
                break
    if want_exit != 0 and expects_events:
        for line in lines:
            event = EVENT_LINE.match(line)
            if event and re.fullmatch(r"end \d+", event.group(3)):
                problems.append(f"a run that failed logged its end: {line!r}")
                break
    if want_exit == 0:
        last = EVENT_LINE.match(lines[-1]) if lines else None
        end = re.fullmatch(r"end (\d+)", last.group(3)) if last else None
        if not end:
            problems.append("the log does not finish with an 'end FRAMES' line")
        else:
            frames = int(end.group(1))
            stamp = f"{frames // 60}.{(frames % 60) * 1000 // 60:03d}"
            if f"{last.group(1)}.{last.group(2)}" != stamp:
                problems.append(f"the end line is stamped {last.group(1)}.{last.group(2)}, not {stamp}")

    position = 0
    for kind, value, number in directives:
        if kind == "expect":
            found = next((i for i in range(position, len(lines)) if matches(value, lines[i])), None)
            if found is None:
                problems.append(f"line {number}: no '{value}' after the events matched before it")
            else:
                position = found + 1
        elif kind == "seen":
            if not any(matches(value, l) for l in lines):
                problems.append(f"line {number}: no '{value}' anywhere in the log")
        elif kind == "changed":
            reported = [EVENT_LINE.match(l).group(3) for l in lines
                        if matches(value, l) and EVENT_LINE.match(l)]
            again = sum(1 for before, now in zip(reported, reported[1:]) if before == now)
            if not reported:
                problems.append(f"line {number}: no '{value}' in the log")
            elif again:
                problems.append(f"line {number}: {again} of the {len(reported)} '{value}' lines "
                                "repeat the one before")
        elif kind == "reject":
            hit = next((l for l in lines if matches(value, l)), None)
            if hit is not None:
                problems.append(f"line {number}: rejected event appeared: {hit}")
        elif kind == "once":
            hits = sum(1 for l in lines if matches(value, l))
            if hits != 1:
                problems.append(f"line {number}: '{value}' appeared {hits} times, not once")
        elif kind == "stderr" and value not in err:
            problems.append(f"line {number}: stderr lacks '{value}'")
        elif kind in ("saved", "unsaved"):
            name, _, text = value.partition(" ")
            content = saved_text(os.path.join(saves.name, "first"), name)
            if kind == "saved" and (content is None or text not in content):
                problems.append(f"line {number}: {name} does not hold '{text}' after the run")
            elif kind == "unsaved" and content is not None and text in content:
                problems.append(f"line {number}: {name} holds '{text}' after the run")
        elif kind == "twice" and value == "identical":
            again_args = args
            if saves:
                again_args = [os.path.join(saves.name, "again") if a == os.path.join(saves.name, "first") else a
                              for a in args]
            again = run(program, again_args)
            if again[1] != out or again[0] != status:
                problems.append("a second run with the same flags and seed printed a different log")

    if shot:
        check_screenshot(shot_path, shot, problems)

    if problems:
        print(f"scenario {path}\ncommand: {command}")
        for p in problems:
            print("  " + p)
        print("--- stdout (last 40 lines) ---")
        print("\n".join(lines[-40:]))
        print("--- stderr ---")
        print(err[-4000:])
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print("usage: check_scenario.py MILKATOS SCENARIO.play [MORE FLAGS...]", file=sys.stderr)
        sys.exit(2)
    sys.exit(check(sys.argv[1], sys.argv[2], sys.argv[3:]))
