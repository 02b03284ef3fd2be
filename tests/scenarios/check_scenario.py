#!/usr/bin/env python3
"""Runs the headless program on one scenario and checks what its header comments expect.

Header lines (comments anywhere in the file, one directive each):
  # flags: ARGS        more command-line arguments (shell words), after --headless --script FILE
  # script: none       run without --script (the file only holds the expectations)
  # exit: N            the exit status (default 0); with a status other than 0, stdout is empty
  # expect: EVENT      an event line that must appear; the expect lines must appear in this order
  # reject: EVENT      an event line that must not appear
  # stderr: TEXT       TEXT must appear in what the program wrote on stderr
  # twice: identical   run a second time; both logs must be byte for byte the same
EVENT is a whole log line ("2.517 scene GameScene") or a line without its time ("scene GameScene");
a trailing "*" matches any line that starts with the text before it.
Every run is also checked for: only event lines on stdout, a last line "T end FRAMES" with
T = FRAMES / 60, and no sanitizer report on stderr.
"""
import re
import shlex
import subprocess
import sys

EVENT_LINE = re.compile(r"^(\d+)\.(\d{3}) (\S.*)$")
SANITIZER = ("runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "UndefinedBehaviorSanitizer")


def read_directives(path):
    directives = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = re.match(r"^\s*#\s*(flags|script|exit|expect|reject|stderr|twice):\s?(.*?)\s*$", line)
            if m:
                directives.append((m.group(1), m.group(2), number))
    return directives


def matches(pattern, line):
    event = EVENT_LINE.match(line)
    candidates = [line] + ([event.group(3)] if event else [])
    if pattern.endswith("*"):
        return any(c.startswith(pattern[:-1]) for c in candidates)
    return pattern in candidates


def run(program, args):
    done = subprocess.run([program] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=1200)
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def check(program, path):
    directives = read_directives(path)
    args = ["--headless"]
    if not any(k == "script" and v == "none" for k, v, _ in directives):
        args += ["--script", path]
    for kind, value, _ in directives:
        if kind == "flags":
            args += shlex.split(value)
    want_exit = next((int(v) for k, v, _ in directives if k == "exit"), 0)

    status, out, err = run(program, args)
    problems = []
    lines = out.splitlines()
    command = " ".join(shlex.quote(a) for a in [program] + args)

    if status != want_exit:
        problems.append(f"exit status {status}, expected {want_exit}")
    if any(s in err for s in SANITIZER):
        problems.append("a sanitizer reported a problem")
    if want_exit != 0 and out:
        problems.append("stdout should be empty after a refused start")
    if want_exit == 0:
        for line in lines:
            if not EVENT_LINE.match(line):
                problems.append(f"not an event line on stdout: {line!r}")
                break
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
        elif kind == "reject":
            hit = next((l for l in lines if matches(value, l)), None)
            if hit is not None:
                problems.append(f"line {number}: rejected event appeared: {hit}")
        elif kind == "stderr" and value not in err:
            problems.append(f"line {number}: stderr lacks '{value}'")
        elif kind == "twice" and value == "identical":
            again = run(program, args)
            if again[1] != out or again[0] != status:
                problems.append("a second run with the same flags and seed printed a different log")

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
    if len(sys.argv) != 3:
        print("usage: check_scenario.py MILKATOS SCENARIO.play", file=sys.stderr)
        sys.exit(2)
    sys.exit(check(sys.argv[1], sys.argv[2]))
