#!/usr/bin/env python3
"""Holds every source file to the headers of the targets its own target links.

usage: check_includes.py FOLDER_LINKS SOURCE_ROOT
       check_includes.py --self-test

FOLDER_LINKS is the file the build writes (build/*/folder_links.txt): one line per target,
"TARGET PATHS DEP...". PATHS is a comma-separated list of folders and files relative to
SOURCE_ROOT, or "-" for a target that only groups others. A source file belongs to the target
with the longest path that holds it, so a folder's subfolders are its own unless another target
names them, and a target may name single files in another's folder. Every source file under
SOURCE_ROOT (hidden folders and the top-level build/ aside) must belong to a target, except in
the paths of a last line "- PATHS", which this build leaves unbuilt (the benchmarks when off).

A quoted include is looked up as the compiler does with the project's include folders: beside
the including file, then in each folder above it up to SOURCE_ROOT, then in the folders of a line
"+ PATHS" (the include folders the targets add, such as tests/). A header found there may be
included when its target is the includer's own or one the includer links, directly or through
other targets; an include that names no file under SOURCE_ROOT (a system or generated header) is
not checked. Prints each stray include as "FILE:LINE: includes HEADER, but TARGET does not link
OWNER", each file no target holds as "FILE: belongs to no target", and exits 1 when there is one.
"""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cpp", ".cc")


UNBUILT = "-"
INCLUDE_ROOTS = "+"


def read_links(path):
    paths, deps, roots = {}, {}, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) < 2:
                continue
            target, owned = words[0], [p.strip("/") for p in words[1].split(",")]
            if target == INCLUDE_ROOTS:
                roots = owned
                continue
            paths[target] = [] if owned == ["-"] else owned
            deps[target] = words[2:]
    return paths, deps, roots


def reachable(target, deps):
    seen, todo = set(), [target]
    while todo:
        t = todo.pop()
        for d in deps.get(t, []):
            if d not in seen:
                seen.add(d)
                todo.append(d)
    return seen


def owner_of(relative, owned_paths):
    """The target whose path holds `relative` most closely, or None."""
    best, best_length = None, -1
    for path, target in owned_paths:
        if (relative == path or relative.startswith(path + "/")) and len(path) > best_length:
            best, best_length = target, len(path)
    return best


def source_files(root):
    for directory, subdirectories, names in os.walk(root):
        subdirectories[:] = sorted(
            d for d in subdirectories
            if not d.startswith(".") and not (directory == root and d == "build"))
        for name in sorted(names):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def resolve(include, relative, root, include_roots):
    """The file under root that a quoted include of `relative` names, relative to root, or None."""
    directories, directory = [], os.path.dirname(relative)
    while directory:
        directories.append(directory)
        directory = os.path.dirname(directory)
    for directory in directories + [""] + include_roots:
        candidate = os.path.normpath(os.path.join(directory, include)).replace(os.sep, "/")
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def stray_includes(links_path, root):
    paths, deps, include_roots = read_links(links_path)
    owned_paths = [(p, t) for t, ps in paths.items() for p in ps]
    allowed = {}
    problems = []
    for relative in source_files(root):
        target = owner_of(relative, owned_paths)
        if target is None:
            problems.append(f"{relative}: belongs to no target")
            continue
        if target == UNBUILT:
            continue
        if target not in allowed:
            allowed[target] = {target} | reachable(target, deps)
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                header = resolve(m.group(1), relative, root, include_roots)
                if header is None:
                    continue
                header_owner = owner_of(header, owned_paths)
                if header_owner in (None, UNBUILT) or header_owner in allowed[target]:
                    continue
                problems.append(f"{relative}:{number}: includes {m.group(1)}, but "
                                f"{target} does not link {header_owner}")
    return problems


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(path, text):
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)

        links = os.path.join(root, "build", "links.txt")
        write("build/links.txt",
              "low low\nmid mid low\ngroup - mid\ntop top group\nside side\n"
              "tool tools/tool,tools/shared.h low\nprobe tools/tool/main.cpp tool\n"
              "deep low/inner/deep mid\nhelp tests/help low\n- off,tools/tool/off.cpp\n"
              "+ tests\n")
        write("low/a.h", "#pragma once\n")
        write("low/inner/far/g.h", '#include "../../a.h"\n')
        write("low/inner/deep/h.h", '#include "mid/b.h"\n')
        write("mid/b.h", '#include "low/a.h"\n#include "low/inner/far/g.h"\n')
        write("top/c.cpp", '#include "mid/b.h"\n#include "low/a.h"\n#include <vector>\n')
        write("side/d.cpp", '#include "d.h"\n#include "other/x.h"\n#include "generated.h"\n')
        write("tools/shared.h", '#include "low/a.h"\n')
        write("tools/tool/t.cpp", '#include "t.h"\n#include "shared.h"\n#include "low/a.h"\n')
        write("tools/tool/t.h", "#pragma once\n")
        write("tools/tool/main.cpp", '#include "t.h"\n#include "shared.h"\n')
        write("tests/help/fixture.h", '#include "low/a.h"\n')
        write("tests/help/use.cpp", '#include "help/fixture.h"\n')
        write("build/stray.cpp", '#include "top/c.h"\n')
        write(".hidden/stray.cpp", '#include "top/c.h"\n')
        write("off/o.cpp", '#include "top/c.cpp"\n')
        write("tools/tool/off.cpp", '#include "side/d.cpp"\n')
        clean = stray_includes(links, root)
        if clean:
            print("self-test: a clean tree was reported:", clean)
            return 1
        write("low/e.cpp", '#include "top/c.cpp"\n')
        write("side/f.cpp", '\n# include "mid/b.h"\n')
        write("low/inner/far/away/planted.cpp", '#include "a.h"\n\n#include "mid/b.h"\n')
        write("low/inner/deep/below/i.cpp", '#include "mid/b.h"\n#include "../h.h"\n#include "top/c.cpp"\n')
        write("tools/tool/u.cpp", '#include "side/d.cpp"\n')
        write("tools/tool/main2.cpp", '#include "side/d.cpp"\n')
        write("tools/loose/l.cpp", "int x;\n")
        write("side/g.cpp", '#include "help/fixture.h"\n')
        found = stray_includes(links, root)
        expected = [
            "low/e.cpp:1: includes top/c.cpp, but low does not link top",
            "low/inner/deep/below/i.cpp:3: includes top/c.cpp, but deep does not link top",
            "low/inner/far/away/planted.cpp:3: includes mid/b.h, but low does not link mid",
            "side/f.cpp:2: includes mid/b.h, but side does not link mid",
            "side/g.cpp:1: includes help/fixture.h, but side does not link help",
            "tools/loose/l.cpp: belongs to no target",
            "tools/tool/main2.cpp:1: includes side/d.cpp, but tool does not link side",
            "tools/tool/u.cpp:1: includes side/d.cpp, but tool does not link side",
        ]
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
        print(f"{len(problems)} include(s) of targets that are not linked, or files of no target",
              file=sys.stderr)
        return 1
    print("every include is of a linked target, and every file belongs to one")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
