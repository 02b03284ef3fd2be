#!/usr/bin/env python3
"""Holds every source folder to the headers of the folders it links.

usage: check_includes.py FOLDER_LINKS SOURCE_ROOT
       check_includes.py --self-test

FOLDER_LINKS is the file the build writes (build/*/folder_links.txt): one line per target,
"TARGET FOLDER DEP...", FOLDER "-" for a target that only groups others. A file directly in a
target's folder may include, with quotes, headers of its own folder and of every folder that the
target links, directly or through other targets. Prints each stray include as
"FILE:LINE: includes HEADER, but TARGET does not link FOLDER" and exits 1 when there is one.
"""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


def read_links(path):
    folders, deps = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) < 2:
                continue
            target, folder = words[0], words[1]
            if folder != "-":
                folders[target] = folder
            deps[target] = words[2:]
    return folders, deps


def reachable(target, deps):
    seen, todo = set(), [target]
    while todo:
        t = todo.pop()
        for d in deps.get(t, []):
            if d not in seen:
                seen.add(d)
                todo.append(d)
    return seen


def stray_includes(links_path, root):
    folders, deps = read_links(links_path)
    owner = {folder: target for target, folder in folders.items()}
    problems = []
    for target, folder in sorted(folders.items()):
        allowed = {folder} | {folders[t] for t in reachable(target, deps) if t in folders}
        directory = os.path.join(root, folder)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            path = os.path.join(directory, name)
            if not (os.path.isfile(path) and name.endswith(SOURCE_ENDINGS)):
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or "/" not in m.group(1):
                        continue
                    header_folder = os.path.dirname(m.group(1))
                    if header_folder in allowed or header_folder not in owner:
                        continue
                    problems.append(f"{folder}/{name}:{number}: includes {m.group(1)}, but "
                                    f"{target} does not link {owner[header_folder]}")
    return problems


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(path, text):
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)

        write("links.txt", "low low\nmid mid low\ngroup - mid\ntop top group\nside side\n")
        write("low/a.h", "#pragma once\n")
        write("mid/b.h", '#include "low/a.h"\n')
        write("top/c.cpp", '#include "mid/b.h"\n#include "low/a.h"\n#include <vector>\n')
        write("side/d.cpp", '#include "d.h"\n#include "other/x.h"\n')
        clean = stray_includes(os.path.join(root, "links.txt"), root)
        if clean:
            print("self-test: a clean tree was reported:", clean)
            return 1
        write("low/e.cpp", '#include "top/c.h"\n')
        write("side/f.cpp", '\n# include "mid/b.h"\n')
        found = stray_includes(os.path.join(root, "links.txt"), root)
        expected = ["low/e.cpp:1: includes top/c.h, but low does not link top",
                    "side/f.cpp:2: includes mid/b.h, but side does not link mid"]
        if found != expected:
            print("self-test: expected", expected, "got", found)
            return 1
    print("self-test passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = stray_includes(argv[1], argv[2])
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) of folders that are not linked", file=sys.stderr)
        return 1
    print("every include is of a linked folder")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
