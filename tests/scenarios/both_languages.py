#!/usr/bin/env python3
"""Plays one script in Japanese and in English and compares the two runs.

usage: both_languages.py PROGRAM SCRIPT

The script's "# flags:" lines are passed on, as check_scenario.py does.

The event logs must be the same line for line except the lines that carry a text the player reads
(the share texts and the review prompt's title, handed to the Java part), and at least one of
those must differ: the English run spoke English. The writable folders must hold the same files
byte for byte: the language is stored nowhere and changes no stored value.
"""
import filecmp
import os
import re
import shlex
import subprocess
import sys
import tempfile

TEXT_BEARING = re.compile(
    r"^\d+\.\d{3} java com/lumbrovak/gameactivity/GameActivity\."
    r"(openTwitterPost|openLINEPost|openFacebookPost|openReviewDialog|openReviewDialogWithCallback) ")


def script_flags(script):
    """The arguments of the script's "# flags:" lines, as check_scenario.py reads them."""
    flags = []
    with open(script, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^\s*#\s*flags:\s?(.*?)\s*$", line)
            if m:
                flags += shlex.split(m.group(1))
    return flags


def run(program, script, language, save_dir):
    done = subprocess.run([program, "--headless", "--script", script] + script_flags(script)
                          + ["--lang", language, "--save-dir", save_dir],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    if done.returncode != 0:
        sys.exit(f"--lang {language} ended with status {done.returncode}:\n"
                 + done.stderr.decode(errors="replace"))
    return done.stdout.decode().splitlines()


def same_folders(a, b):
    """Differences between two folder trees, as messages."""
    problems = []
    compared = filecmp.dircmp(a, b, ignore=[])
    for name in compared.left_only + compared.right_only:
        problems.append(f"only one run saved {name}")
    for name in compared.diff_files + compared.funny_files:
        problems.append(f"the runs saved different {name}")
    for name in compared.common_files:
        if not filecmp.cmp(os.path.join(a, name), os.path.join(b, name), shallow=False):
            problems.append(f"the runs saved different {name}")
    for sub in compared.common_dirs:
        problems += same_folders(os.path.join(a, sub), os.path.join(b, sub))
    return sorted(set(problems))


def main():
    program, script = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as root:
        folders = {code: os.path.join(root, code) for code in ("ja", "en")}
        logs = {code: run(program, script, code, folder) for code, folder in folders.items()}
        problems = same_folders(folders["ja"], folders["en"])
    ja, en = logs["ja"], logs["en"]
    if len(ja) != len(en):
        problems.append(f"the Japanese log has {len(ja)} lines, the English one {len(en)}")
    spoken = 0
    for number, (j, e) in enumerate(zip(ja, en), 1):
        if j == e:
            continue
        if TEXT_BEARING.match(j) and TEXT_BEARING.match(e) and j.split()[:3] == e.split()[:3]:
            spoken += 1
        else:
            problems.append(f"line {number}: {j!r} in Japanese, {e!r} in English")
    if spoken == 0:
        problems.append("no line that carries a text differs: the English run did not speak English")
    for p in problems[:20]:
        print(p)
    if problems:
        sys.exit(1)
    print(f"{len(ja)} lines alike but for {spoken} that carry a text; the saves are the same")


if __name__ == "__main__":
    main()
