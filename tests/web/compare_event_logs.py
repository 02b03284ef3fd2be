#!/usr/bin/env python3
"""Runs every scenario with the native headless program and with its WebAssembly build under Node,
and fails unless both print the same event log, byte for byte, with the same exit status.

usage: compare_event_logs.py NATIVE_MILKATOS MILKATOS_HEADLESS_JS [--resources DIR] [--jobs N]
                             [--node NODE] [--only SUBSTRING]

The runs: every *.play file under tests/scenarios (the stages' scenarios, the runner's, the whole
game's road) with the flags of its "flags:" lines; runner/stage_soak.play in every stage (--stage N
--seed N); the random player in every stage and through the whole game (the .soak files, a minute
of game time each). Each run gets a fresh save folder of its own.
Exits 77 (a skip for ctest) with a message when MILKATOS_HEADLESS_JS has not been built.
"""
import argparse
import concurrent.futures
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile

SCENARIOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios")
SOAK_SECONDS = "60"


def directives(path):
    found = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^\s*#\s*(flags|script):\s?(.*?)\s*$", line)
            if m:
                found.append((m.group(1), m.group(2)))
    return found


def runs():
    """(name, arguments after --headless) of every run to compare."""
    plays = []
    for folder, _, files in os.walk(SCENARIOS):
        plays += [os.path.join(folder, f) for f in files if f.endswith(".play")]
    out = []
    for path in sorted(plays):
        d = directives(path)
        args = [] if ("script", "none") in d else ["--script", path]
        for kind, value in d:
            if kind == "flags":
                args += shlex.split(value)
        out.append((os.path.relpath(path, SCENARIOS), args))
    soak = os.path.join(SCENARIOS, "runner", "stage_soak.play")
    in_stage = os.path.join(SCENARIOS, "runner", "in_stage.soak")
    for stage in range(1, 41):
        out.append((f"runner/stage_soak.play --stage {stage}",
                    flags_of(soak) + ["--stage", str(stage), "--seed", str(stage)]))
        out.append((f"runner/in_stage.soak --stage {stage}",
                    flags_of(in_stage) + ["--stage", str(stage), "--seed", str(stage), "--monkey", SOAK_SECONDS]))
    whole = os.path.join(SCENARIOS, "runner", "whole_game.soak")
    for seed in (1, 2, 3):
        out.append((f"runner/whole_game.soak --seed {seed}",
                    flags_of(whole) + ["--seed", str(seed), "--monkey", SOAK_SECONDS]))
    return out


def flags_of(path):
    args = []
    for kind, value in directives(path):
        if kind == "flags":
            args += shlex.split(value)
    return args


def run(command, folder):
    # Every run in a save folder of its own, kept apart from the other side's.
    os.makedirs(folder)
    done = subprocess.run(command + ["--save-dir", folder] if "--save-dir" not in command else command,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=1800)
    return done.returncode, done.stdout, done.stderr


def compare(native, web, node, resources, name, args, scratch):
    base = ["--headless"] + (["--resources", resources] if resources else []) + args
    safe = re.sub(r"[^A-Za-z0-9_.-]+", "_", name)
    want = run([native] + base, os.path.join(scratch, safe, "native"))
    got = run([node, web] + base, os.path.join(scratch, safe, "web"))
    if want[:2] == got[:2]:
        return None
    report = [f"{name}: the WebAssembly runner differs from the native one",
              "command: " + " ".join(shlex.quote(a) for a in [web] + base)]
    if want[0] != got[0]:
        report.append(f"  exit status {got[0]}, native {want[0]}")
    diff = difflib.unified_diff(want[1].decode("utf-8", "replace").splitlines(),
                                got[1].decode("utf-8", "replace").splitlines(),
                                "native", "web", lineterm="", n=2)
    report += list(diff)[:40]
    report.append("--- web stderr ---\n" + got[2].decode("utf-8", "replace")[-2000:])
    return "\n".join(report)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("--resources", default="")
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--node", default="node")
    parser.add_argument("--only", default="")
    o = parser.parse_args()
    if not os.path.exists(o.web):
        print(f"SKIPPED: no WebAssembly runner at {o.web}: build it with scripts/install-web-deps, "
              "then cmake --preset web && cmake --build --preset web (./scripts/test does both)")
        return 77
    todo = [(n, a) for n, a in runs() if o.only in n]
    failures = []
    with tempfile.TemporaryDirectory(prefix="milkatos-web-logs-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=o.jobs) as pool:
            jobs = [pool.submit(compare, o.native, o.web, o.node, o.resources, n, a, scratch) for n, a in todo]
            for job in jobs:
                problem = job.result()
                if problem:
                    failures.append(problem)
                    print(problem, flush=True)
    print(f"{len(todo) - len(failures)} runs gave the same event log natively and in WebAssembly, "
          f"{len(failures)} differed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
