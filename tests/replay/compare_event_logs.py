#!/usr/bin/env python3
"""Runs every scenario on several headless runners and fails unless all of them print the first
one's event log, byte for byte, with its exit status: one replay on every machine and compiler.

usage: compare_event_logs.py [--resources DIR] [--jobs N] [--only SUBSTRING] RUNNER RUNNER...

Each RUNNER is a command (shell words) that runs a headless program: the optimised GCC build's
milkatos, the clang build's, the arm64 build's under qemu, the WebAssembly build's under Node.
The first is the reference.
The runs: every *.play file under tests/scenarios (the stages' scenarios, the runner's, the whole
game's road) with the flags of its "flags:" lines; runner/stage_soak.play in every stage (--stage N
--seed N); the random player in every stage and through the whole game (the .soak files, a minute
of game time each). Each run of each runner gets a fresh save folder of its own.
Exits 77 (a skip for ctest), naming them, when a runner's program has not been built.
"""
import argparse
import concurrent.futures
import difflib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

SCENARIOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios")
SOAK_SECONDS = "60"
RUN_TIMEOUT_SECONDS = 1800


def directives(path):
    found = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^\s*#\s*(flags|script):\s?(.*?)\s*$", line)
            if m:
                found.append((m.group(1), m.group(2)))
    return found


def flags_of(path):
    return [a for kind, value in directives(path) if kind == "flags" for a in shlex.split(value)]


def runs():
    """(name, arguments after --headless) of every run to compare."""
    plays = []
    for folder, _, files in os.walk(SCENARIOS):
        plays += [os.path.join(folder, f) for f in files if f.endswith(".play")]
    out = []
    for path in sorted(plays):
        script = [] if ("script", "none") in directives(path) else ["--script", path]
        out.append((os.path.relpath(path, SCENARIOS), script + flags_of(path)))
    soak = os.path.join(SCENARIOS, "runner", "stage_soak.play")
    in_stage = os.path.join(SCENARIOS, "runner", "in_stage.soak")
    for stage in range(1, 41):
        n = str(stage)
        out.append((f"runner/stage_soak.play --stage {n}",
                    ["--script", soak] + flags_of(soak) + ["--stage", n, "--seed", n]))
        out.append((f"runner/in_stage.soak --stage {n}",
                    ["--script", in_stage] + flags_of(in_stage)
                    + ["--stage", n, "--seed", n, "--monkey", SOAK_SECONDS]))
    whole = os.path.join(SCENARIOS, "runner", "whole_game.soak")
    for seed in ("1", "2", "3"):
        out.append((f"runner/whole_game.soak --seed {seed}",
                    ["--script", whole] + flags_of(whole) + ["--seed", seed, "--monkey", SOAK_SECONDS]))
    return out


def run(command, folder):
    os.makedirs(folder)
    if "--save-dir" not in command:
        command = command + ["--save-dir", folder]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=RUN_TIMEOUT_SECONDS)
    return done.returncode, done.stdout, done.stderr


def compare(runners, resources, name, args, scratch):
    base = ["--headless"] + (["--resources", resources] if resources else []) + args
    safe = re.sub(r"[^A-Za-z0-9_.-]+", "_", name)
    results = [run(r + base, os.path.join(scratch, safe, str(i))) for i, r in enumerate(runners)]
    shutil.rmtree(os.path.join(scratch, safe), ignore_errors=True)
    want = results[0]
    report = []
    for runner, got in zip(runners[1:], results[1:]):
        if got[:2] == want[:2]:
            continue
        report.append(f"{name}: {shlex.join(runner)} differs from {shlex.join(runners[0])}")
        report.append("command: " + shlex.join(runner + base))
        if got[0] != want[0]:
            report.append(f"  exit status {got[0]}, the reference's {want[0]}")
        diff = difflib.unified_diff(want[1].decode("utf-8", "replace").splitlines(),
                                    got[1].decode("utf-8", "replace").splitlines(),
                                    "reference", "runner", lineterm="", n=2)
        report += list(diff)[:40]
        report.append("--- stderr ---\n" + got[2].decode("utf-8", "replace")[-2000:])
    return "\n".join(report) if report else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("runners", nargs="+")
    parser.add_argument("--resources", default="")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--only", default="")
    o = parser.parse_args()
    runners = [shlex.split(r) for r in o.runners]
    if len(runners) < 2:
        parser.error("name two runners or more")
    # A runner names its program first, or last after an interpreter or emulator (node FILE.js,
    # qemu ... milkatos): either may be the one not built yet.
    missing = [shlex.join(r) for r in runners
               if (not shutil.which(r[0]) and not os.path.exists(r[0]))
               or ("/" in r[-1] and not os.path.exists(r[-1]))]
    if missing:
        print("SKIPPED: no such runner: " + ", ".join(missing) + " (build it first)")
        return 77
    todo = [(n, a) for n, a in runs() if o.only in n]
    failures = []
    with tempfile.TemporaryDirectory(prefix="milkatos-event-logs-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=o.jobs) as pool:
            jobs = [pool.submit(compare, runners, o.resources, n, a, scratch) for n, a in todo]
            for job in jobs:
                problem = job.result()
                if problem:
                    failures.append(problem)
                    print(problem, flush=True)
    print(f"{len(todo) - len(failures)} of {len(todo)} runs gave the same event log on "
          f"{len(runners)} runners")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
