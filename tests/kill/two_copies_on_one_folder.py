#!/usr/bin/env python3
"""Starts two copies of the game together on one save folder, many times, and checks the folder.

  two_copies_on_one_folder.py MILKATOS [--pairs N] [--dir FOLDER]

The folders are made under FOLDER, by default /dev/shm where there is one (every save is synced
to the disk, which a tmpfs makes cheap), else the system's temporary folder.

Each pair runs on a folder that already holds a signed save (progress 5, item 3). The copies are
started at once with other progress and items. Either one of them finds the folder held and exits
with status 1, saying so, before it writes anything, or both end cleanly (the first was done
before the second looked). Afterwards both signed files pass their signatures, the save holds what
a copy that ran reported saved ("save KEY VALUE" on its stdout), and item 3 is still there.
"""
import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

COPIES = [["--progress", "20", "--items", "2"], ["--progress", "19", "--items", "1"]]
HELD = "already running on the save folder"


def salt_mask(salt):
    return (salt ^ (salt >> 8) ^ (salt >> 16) ^ (salt >> 24)) & 0xFF


def signed(folder, name):
    """Whether the data file `name` in `folder` matches its hidden signature file."""
    try:
        with open(os.path.join(folder, name), "rb") as f:
            data = bytearray(f.read())
        with open(os.path.join(folder, "." + name), "rb") as f:
            words = f.read().split()
    except OSError:
        return False
    if len(words) != 2 or not words[0].isdigit():
        return False
    if data:
        data[0] ^= salt_mask(int(words[0]) & 0xFFFFFFFF)
    return hashlib.md5(bytes(data)).hexdigest().encode() == words[1]


def saved_values(log):
    return dict(re.findall(r"^\d+\.\d{3} save (\S+) (\S+)$", log, re.MULTILINE))


def stored_value(folder, key):
    with open(os.path.join(folder, "savedata.xml"), encoding="utf-8") as f:
        m = re.search(r"<%s>([^<]*)</%s>" % (re.escape(key), re.escape(key)), f.read())
    return m.group(1) if m else None


def stored_items(folder):
    with open(os.path.join(folder, "inventory.xml"), encoding="utf-8") as f:
        return set(re.findall(r"<string>(\d+)</string>", f.read()))


def run_pair(program, folder):
    started = [subprocess.Popen([program, "--headless", "--save-dir", folder, "--max-seconds", "60"]
                                + flags, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
               for flags in COPIES]
    done = [(p.wait(timeout=600), p.stdout.read().decode(), p.stderr.read().decode()) for p in started]
    for p in started:
        p.stdout.close()
        p.stderr.close()
    return done


def check_pair(folder, done):
    """What is wrong with the folder after a pair, or None."""
    ran = []
    for (status, out, err), flags in zip(done, COPIES):
        if status == 1 and HELD in err:
            if out:
                return f"a copy refused the folder but printed events: {out[:200]!r}"
            continue
        if status != 0:
            return f"a copy {flags} ended with status {status}: {err[-400:]}"
        ran.append(out)
    if not ran:
        return "both copies refused the folder"
    for name in ("savedata.xml", "inventory.xml"):
        if not signed(folder, name):
            return f"{name} fails its signature"
    progress = stored_value(folder, "BoardStageProgress")
    reported = [saved_values(out).get("BoardStageProgress") for out in ran]
    if progress not in reported:
        return f"BoardStageProgress is {progress}, but the copies reported saving {reported}"
    if "3" not in stored_items(folder):
        return "the item held before the pair was lost"
    if [f for f in os.listdir(folder) if ".tmp-" in f]:
        return f"staged files were left behind: {os.listdir(folder)}"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--pairs", type=int, default=100)
    parser.add_argument("--dir", default=None)
    args = parser.parse_args()
    base = args.dir or ("/dev/shm" if os.path.isdir("/dev/shm") else None)
    root = tempfile.mkdtemp(prefix="milkatos-two-copies-", dir=base)
    refused = 0
    for pair in range(1, args.pairs + 1):
        folder = os.path.join(root, str(pair))
        first = subprocess.run([args.program, "--headless", "--save-dir", folder, "--max-seconds",
                                "1", "--progress", "5", "--items", "3"], capture_output=True)
        if first.returncode != 0:
            print(f"two_copies: the first run failed: {first.stderr.decode()[-400:]}")
            return 1
        done = run_pair(args.program, folder)
        refused += sum(1 for status, _, err in done if status == 1 and HELD in err)
        problem = check_pair(folder, done)
        if problem:
            print(f"two_copies: pair {pair}: {problem} (folder kept: {folder})")
            return 1
        shutil.rmtree(folder)
    print(f"two_copies: {args.pairs} pairs, {refused} copies refused the held folder, "
          "every save signed and holding what was reported saved")
    shutil.rmtree(root)
    return 0


if __name__ == "__main__":
    sys.exit(main())
