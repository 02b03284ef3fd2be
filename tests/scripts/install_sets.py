#!/usr/bin/env python3
"""The package sets of scripts/install-deps: the play set holds none of the test toolchain, and
the test set holds everything the play set does.

usage: install_sets.py SOURCE_DIR"""

import re
import subprocess
import sys

# What only the tests, the benchmarks and the fuzzers use: a JDK, GoogleTest, Benchmark, the
# window tests' X tools and ImageMagick, clang and its runtime, ThreadSanitizer's runtime, git.
TEST_ONLY = [r"openjdk-.*", r"default-jdk.*", r"libgtest-dev", r"libgmock-dev", r"googletest",
             r"libbenchmark-dev", r"xvfb", r"xauth", r"xdotool", r"x11-utils", r"imagemagick.*",
             r"openbox", r"clang.*", r"libclang-rt-.*", r"libtsan.*", r"git"]


def packages(source, chosen):
    done = subprocess.run([f"{source}/scripts/install-deps", f"--{chosen}", "--list"],
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"install-deps --{chosen} --list failed: {done.stderr}")
    return done.stdout.split()


def main():
    source = sys.argv[1]
    play, test = packages(source, "play"), packages(source, "test")
    failures = []
    stray = [p for p in play if any(re.fullmatch(t, p) for t in TEST_ONLY)]
    if stray:
        failures.append(f"the play set holds test-only packages: {' '.join(stray)}")
    missing = [p for p in play if p not in test]
    if missing:
        failures.append(f"the test set lacks packages of the play set: {' '.join(missing)}")
    for pattern in TEST_ONLY:
        if pattern != r"default-jdk.*" and not any(re.fullmatch(pattern, p) for p in test):
            failures.append(f"the test set has no package like {pattern}")
    if len(play) != len(set(play)) or len(test) != len(set(test)):
        failures.append("a set lists a package twice")
    bad = subprocess.run([f"{source}/scripts/install-deps", "--no-such-set", "--list"],
                         capture_output=True, text=True, timeout=60)
    if bad.returncode != 2 or "no set" not in bad.stderr:
        failures.append(f"an unknown set gives exit {bad.returncode}: {bad.stderr!r}")
    for failure in failures:
        print(failure, file=sys.stderr)
    if not failures:
        print(f"ok: {len(play)} packages to play, {len(test)} to test")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
