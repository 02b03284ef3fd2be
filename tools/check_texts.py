#!/usr/bin/env python3
"""Checks the string tables (assets/text/*.tsv) against each other and against the code.

usage: check_texts.py tables SOURCE_ROOT     every table holds every id of ja.tsv, with the same
                                             {places}, and no id of its own; every id the code
                                             names is in ja.tsv, and every id there is named
       check_texts.py literals SOURCE_ROOT   no string literal of the code holds Japanese: the
                                             texts a player reads live in the tables
       check_texts.py --self-test            the checks find what they are for

The code is every source of engine/, game/, hosts/, tools/ and scripts/; the tests and the
benchmarks hold Japanese on purpose (what they expect, what they measure). Comments may quote a
text: only literals count.
"""
import os
import re
import sys
import tempfile

BASE = "ja"
CODE_FOLDERS = ("engine", "game", "hosts", "tools", "scripts")
C_LIKE = (".h", ".hpp", ".c", ".cc", ".cpp", ".java", ".js", ".mjs")
HASH_COMMENTED = (".py", ".sh", ".cmake")
# What an id looks like where the code names one: a known first word, a dot, more words.
ID_WORDS = ("hero", "stage", "result", "tweet", "share", "review", "update_dialog", "window",
            "art", "sheet", "web")
ID = re.compile(r"^(?:%s)\.[a-z0-9_.]+$" % "|".join(ID_WORDS))
PLACE = re.compile(r"\{([a-z0-9_]+)\}")
JAPANESE = re.compile("[\u3000-\u303f\u3040-\u309f\u30a0-\u30ff\u4e00-\u9fff\uff00-\uffef]")


def read_table(path):
    """{id: text} of one table; raises ValueError naming the line of a bad one."""
    texts = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line or line.startswith("#"):
                continue
            if "\t" not in line:
                raise ValueError(f"{path}:{number}: expected an id, a tab and the text")
            key, text = line.split("\t", 1)
            if key in texts:
                raise ValueError(f"{path}:{number}: the id {key!r} was given before")
            texts[key] = text
    return texts


def tables_in(root):
    folder = os.path.join(root, "assets", "text")
    return {name[:-4]: read_table(os.path.join(folder, name))
            for name in sorted(os.listdir(folder)) if name.endswith(".tsv")}


def code_files(root):
    for top in CODE_FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if d not in ("node_modules", "__pycache__")]
            for name in sorted(files):
                if name.endswith(C_LIKE + HASH_COMMENTED) or name == "CMakeLists.txt":
                    yield os.path.join(folder, name)


def c_literals(text):
    """(line, literal) of every string and character literal, comments skipped."""
    out, i, line = [], 0, 1
    while i < len(text):
        c = text[i]
        if c == "\n":
            line += 1
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = len(text) if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        raw = re.match(r'R"([^(\s]{0,16})\(', text[i:])
        if raw:
            end = text.find(")" + raw.group(1) + '"', i)
            end = len(text) if end < 0 else end + len(raw.group(1)) + 2
            out.append((line, text[i:end]))
            line += text.count("\n", i, end)
            i = end
            continue
        if c in "\"'`":
            j = i + 1
            while j < len(text) and text[j] != c and (c == "`" or text[j] != "\n"):
                j += 2 if text[j] == "\\" else 1
            out.append((line, text[i + 1:j]))
            line += text.count("\n", i, j)
            i = j + 1
            continue
        i += 1
    return out


def hash_literals(text):
    """(line, literal) of the quoted words of a script, '#' comments skipped."""
    out = []
    for number, row in enumerate(text.splitlines(), 1):
        for match in re.finditer(r'#.*$|"((?:[^"\\]|\\.)*)"|\'([^\']*)\'', row):
            if match.group(0).startswith("#"):
                break
            out.append((number, match.group(1) if match.group(1) is not None else match.group(2)))
    return out


def literals(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if path.endswith(C_LIKE):
        return c_literals(text)
    return hash_literals(text)


def check_tables(root):
    problems = []
    tables = tables_in(root)
    base = tables.get(BASE)
    if base is None:
        return [f"assets/text/{BASE}.tsv is missing"]
    for language, texts in tables.items():
        if language == BASE:
            continue
        for key, text in base.items():
            if key not in texts:
                problems.append(f"{language}.tsv lacks {key}")
            elif sorted(set(PLACE.findall(texts[key]))) != sorted(set(PLACE.findall(text))):
                problems.append(f"{language}.tsv: {key} has the places "
                                f"{sorted(set(PLACE.findall(texts[key])))}, "
                                f"{BASE}.tsv {sorted(set(PLACE.findall(text)))}")
        for key in texts:
            if key not in base:
                problems.append(f"{language}.tsv has {key}, which {BASE}.tsv has not")
    named = {}
    for path in code_files(root):
        for line, literal in literals(path):
            if ID.match(literal):
                named.setdefault(literal, f"{os.path.relpath(path, root)}:{line}")
    for key, where in sorted(named.items()):
        if key not in base:
            problems.append(f"{where}: the code names {key}, which {BASE}.tsv has not")
    for key in base:
        if key not in named:
            problems.append(f"{BASE}.tsv: no code names {key}")
    return problems


def check_literals(root):
    problems = []
    for path in code_files(root):
        for line, literal in literals(path):
            if JAPANESE.search(literal):
                problems.append(f"{os.path.relpath(path, root)}:{line}: Japanese in a literal, "
                                f"{literal!r}: its text belongs in assets/text/{BASE}.tsv")
    return problems


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def self_test():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write(os.path.join(root, "assets/text/ja.tsv"),
              "# comment\nhero.01\t\u666e\u901a\u306e\u52c7\u8005\nstage.plate\tLv{stage} {hero}\n")
        write(os.path.join(root, "assets/text/en.tsv"),
              "hero.01\tOrdinary Hero\nstage.plate\tLv{stage} {hero}\n")
        write(os.path.join(root, "game/a.cpp"),
              '// "\u52c7\u8005" in a comment is fine\n/* so is \u52c7\u8005 here */\n'
              'const char* a = "hero.01"; const char* b = "stage.plate";\n'
              'const char* url = "https://example.org/"; // \u52c7\u8005\n')
        if check_tables(root) or check_literals(root):
            failures.append(f"a clean tree is faulted: {check_tables(root) + check_literals(root)}")
        write(os.path.join(root, "assets/text/en.tsv"), "hero.01\tOrdinary Hero\nextra.id\tx\n")
        found = check_tables(root)
        for expected in ("en.tsv lacks stage.plate", "en.tsv has extra.id"):
            if not any(expected in p for p in found):
                failures.append(f"not found: {expected} in {found}")
        write(os.path.join(root, "assets/text/en.tsv"),
              "hero.01\tOrdinary Hero\nstage.plate\tLv{number} {hero}\n")
        if not any("has the places" in p for p in check_tables(root)):
            failures.append("a table with other places is not found")
        write(os.path.join(root, "assets/text/en.tsv"),
              "hero.01\tOrdinary Hero\nstage.plate\tLv{stage} {hero}\n")
        write(os.path.join(root, "hosts/b.cpp"), 'auto t = get("window.title");\n')
        if not any("names window.title" in p for p in check_tables(root)):
            failures.append("an id the code names and the table lacks is not found")
        write(os.path.join(root, "hosts/b.cpp"), 'auto t = "hero.01";\n')
        write(os.path.join(root, "game/a.cpp"), 'const char* b = "hero.01";\n')
        if not any("no code names stage.plate" in p for p in check_tables(root)):
            failures.append("an id no code names is not found")
        for name, source in (("game/c.cpp", 'x = "Lv%02d \u52c7\u8005";\n'),
                             ("tools/d.sh", 'echo "\u30bf\u30a4\u30c8\u30eb" # fine: \u52c7\u8005\n'),
                             ("hosts/e.java", "s = '\u30df';\n"),
                             ("tools/f.cpp", 'x = R"(\u52c7\u8005)";\n')):
            write(os.path.join(root, name), source)
            if not any(p.startswith(name) for p in check_literals(root)):
                failures.append(f"the Japanese literal in {name} is not found")
            os.remove(os.path.join(root, name))
    for f in failures:
        print("self-test:", f)
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 3 or argv[1] not in ("tables", "literals"):
        print(__doc__)
        return 2
    try:
        problems = (check_tables if argv[1] == "tables" else check_literals)(argv[2])
    except ValueError as e:
        problems = [str(e)]
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
