#!/usr/bin/env python3
"""Traces the system calls of a headless run that saves progress, items and settings and takes a
screenshot, and checks how it makes its files.

  every_file_the_game_writes_is_made_exclusively.py MILKATOS SCRIPT

Every open that may create or write a file asks for O_EXCL or O_NOFOLLOW, so that no file or link
planted at the name is ever written through; every staged name is used once; and nothing is made,
written or renamed outside the save folder and the screenshot's folder. Exits 77 (skipped) where
strace is missing or may not trace.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
# The script clears stage 7 for the first time and plays on: saves, items and the user defaults.
FLAGS = ["--stage", "7", "--progress", "6", "--items", "2", "--seed", "8", "--max-seconds", "30"]
WRITING = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC")
# Devices a library opens for writing, which no open can create.
DEVICES = ("/dev/",)
OPEN = re.compile(r'^\d+ +(?:openat\((?:AT_FDCWD|\d+), |open\()"([^"]*)", ([A-Z_|]+)')
CREAT = re.compile(r'^\d+ +creat\("([^"]*)"')
RENAME = re.compile(r'^\d+ +(?:rename|renameat2?|linkat|link)\((?:[^"]*)"([^"]*)", (?:[^"]*)"([^"]*)"')
STAGED = re.compile(r"\.tmp-[A-Za-z0-9]{6}$")


def trace(program, script, save, shot, log):
    """The run's status and what it printed on stderr; None where strace cannot trace."""
    if not shutil.which("strace"):
        return None
    env = dict(os.environ)
    # LeakSanitizer stops the world with ptrace, which a traced process cannot do.
    env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
    command = ["strace", "-f", "-qq", "-o", log, "-e",
               "trace=open,openat,creat,rename,renameat,renameat2,link,linkat",
               program, "--headless", "--save-dir", save, "--script", script,
               "--screenshot", shot] + FLAGS
    run = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err = run.stderr.decode(errors="replace")
    if run.returncode != 0 and ("ptrace" in err or not os.path.exists(log)):
        return None
    return run.returncode, err


def inside(path, folders):
    path = os.path.normpath(path)
    return any(os.path.dirname(path) == os.path.normpath(f) for f in folders)


def problems_in(lines, folders):
    """What is wrong with the traced calls, and how many staged files the run made."""
    found = []
    staged = []
    for line in lines:
        if "resumed>" in line:
            continue
        m = OPEN.match(line)
        if m:
            path, flags = m.group(1), m.group(2).split("|")
            if not any(f in flags for f in WRITING) or path.startswith(DEVICES):
                continue
            if "O_EXCL" not in flags and "O_NOFOLLOW" not in flags:
                found.append(f"opened for writing without O_EXCL or O_NOFOLLOW: {line.strip()}")
            if not inside(path, folders):
                found.append(f"a file written outside the save and screenshot folders: {line.strip()}")
            if "O_CREAT" in flags and STAGED.search(path) and "= -1" not in line:
                staged.append(path)
            continue
        m = CREAT.match(line)
        if m:
            found.append(f"creat() truncates whatever is at its name: {line.strip()}")
            continue
        m = RENAME.match(line)
        if m and not all(inside(p, folders) for p in m.groups()):
            found.append(f"a rename outside the save and screenshot folders: {line.strip()}")
    repeated = sorted({p for p in staged if staged.count(p) > 1})
    if repeated:
        found.append(f"staged names used more than once: {repeated}")
    return found, len(staged)


def main():
    program, script = sys.argv[1], sys.argv[2]
    root = tempfile.mkdtemp(prefix="milkatos-trace-")
    try:
        save = os.path.join(root, "save")
        shots = os.path.join(root, "shots")
        os.mkdir(save)
        os.mkdir(shots)
        log = os.path.join(root, "trace")
        traced = trace(program, script, save, os.path.join(shots, "shot.png"), log)
        if traced is None:
            print("exclusive_writes: strace cannot trace here; skipped")
            return SKIPPED
        status, err = traced
        if status != 0:
            print(f"exclusive_writes: the run ended with status {status}: {err[-400:]}")
            return 1
        with open(log, encoding="utf-8", errors="replace") as f:
            found, staged = problems_in(f.readlines(), [save, shots])
        # The progress and the items with their signatures, the user defaults and the screenshot.
        if staged < 6:
            found.append(f"only {staged} staged files were made: the run saved less than it should")
        for problem in found:
            print(f"exclusive_writes: {problem}")
        if found:
            return 1
        print(f"exclusive_writes: {staged} staged files, each made exclusively under a name of its own")
        return 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
