#!/usr/bin/env python3
"""Architecture document check: every file and name the document gives is in the tree, where
the document says it is.

    python3 scripts/check-architecture-doc.py [--root <source tree>] [--doc <markdown file>]

Each text in backticks is checked by its kind:
- a path (`main/data/ImportSource.h`, `main/ui/data/`): it exists below the root; a path holding
  a placeholder (<name>, *, ...) is passed over;
- a test, a CMake target or a build option (`layers_look_down`, `KOVA4`): the build declares it;
- a C++ name (`OpenImportSource`, `gislib::KrigeAtPoints`, `kova::CurrentSession()`): a source of
  the program declares or defines it, with each qualifier a namespace or class of the same file
  (or of the header or source of the same name beside it). Where the document ties the name to
  a file or folder, right after it in parentheses or after a comma ("`Name` (`path`",
  "`Name`, `path`") or after "in", "is" or "is in" ("`Name` in `path`"), that file (or its
  header or source) or a file in that folder does; a declaration ahead (`class Name;`) is none;
- a Qt name or a flag (`QOpenGLWidget`, `--no-undefined`): a source or build file of the tree
  uses it.
The table that follows the mention of `check-session-handover.py --count` must give, for every
layer of the main program, the count that script prints.
Fails naming each text that is not where the document says.
"""
import argparse
import pathlib
import re
import subprocess
import sys

PROGRAM = ("main", "platform", "risklib", "viewer3d", "tools")
TOPS = PROGRAM + ("tests", "bench", "scripts", "cmake", "docs", "data", ".ci")
QUOTED = re.compile(r"`([^`\n]+)`")
PATH = re.compile(r"^[\w.+-]+/[\w./+-]*$")
CPP_NAME = re.compile(r"^(?:\w+::)*~?\w+(?:\(\))?$")
TIE = re.compile(r"\s*(?:\(|,|\bin\s+|\bis\s+(?:in\s+)?)\s*`([^`\n]+)`")
COMMENT = re.compile(r"//[^\n]*|/\*(?:.|\n)*?\*/")
# What may stand before a function's name on its line: a template head, a return type, and the
# qualifiers of a member or constructor defined out of line (captured).
FUNCTION_HEAD = re.compile(r"^[ \t]*(?:template\s*<[^;{}]*>\s*)?([\w:<>,*& \t]*?)((?:\w+::)*)$")
# What may stand before a variable's or member's name: its type.
VARIABLE_HEAD = re.compile(r"^[ \t]*[\w:<>, \t]*[\w>][ \t*&]+$")
NOT_TYPES = {"return", "else", "case", "new", "delete", "throw", "co_return", "co_yield", "goto", "emit",
             "Q_EMIT", "and", "or", "not", "if", "while", "for", "switch", "sizeof", "typedef", "using", "class",
             "struct", "union", "enum", "namespace", "friend"}
BUILD_NAME = re.compile(r"\b(?:add_test\s*\(\s*NAME|add_library|add_executable|add_custom_target|option"
                        r"|project|cmake_dependent_option)\s*\(?\s*(\w+)")
COUNT_ROW = re.compile(r"^\|\s*`?([^|`]+?)`?\s*\|\s*(\d+)\s*\|\s*$")


def defines_type(code, name):
    """Whether `code` defines the class, struct, union, enum or namespace `name` (a nested
    namespace too: `namespace oxel::modUtilities {`)."""
    return re.search(r"\b(?:class|struct|union|enum(?:\s+class)?)\s+" + name + r"\s*(?:final\s*)?[:{]"
                     r"|\bnamespace\s+(?:\w+::)*" + name + r"\s*(?:::\s*\w+\s*)*\{", code) is not None


def pair(path):
    """The file and the header or source of the same name beside it."""
    return [path] + [path.with_suffix(s) for s in (".h", ".cpp") if s != path.suffix]


class Tree:
    """The tree's sources (comments left out) and what its build declares."""

    def __init__(self, root):
        self.root = root
        self.code, self.text = {}, {}
        for top in PROGRAM:
            for path in sorted((root / top).rglob("*")):
                if path.suffix in (".h", ".cpp") and "fixtures" not in path.parts and path.is_file():
                    key = path.relative_to(root)
                    self.text[key] = path.read_text(errors="replace")
                    self.code[key] = COMMENT.sub("", self.text[key])
        self.build, self.build_text = set(), []
        # The build proper: its CMakeLists.txt files and its modules (not the checks' scripts).
        for path in [root / "CMakeLists.txt"] + sorted((root / "cmake").rglob("*.cmake")) + [
                p for top in TOPS for p in sorted((root / top).rglob("CMakeLists.txt")) if "fixtures" not in p.parts]:
            if path.is_file():
                text = path.read_text(errors="replace")
                self.build_text.append(text)
                self.build.update(m.group(1) for m in BUILD_NAME.finditer(text))

    def declarations(self, code, name):
        """The qualifiers written before each declaration or definition of `name` in `code` (""
        for one without), as a type, an alias, a function, a variable or a member."""
        found = []
        if defines_type(code, name) or re.search(r"\busing\s+" + name + r"\s*=|#\s*define\s+" + name + r"\b", code):
            found.append("")
        for m in re.finditer(r"(?<![\w:])((?:\w+::)*)" + name + r"\s*([(=;{\[])", code):
            head = code[code.rfind("\n", 0, m.start()) + 1:m.start()]
            if m.group(2) == "(":
                h = FUNCTION_HEAD.match(head)
                prefix = h.group(1).strip() if h else ""
                if h and (prefix or m.group(1) or h.group(2)) and re.match(r"\w*", prefix).group(0) not in NOT_TYPES:
                    found.append(h.group(2) + m.group(1))
            elif VARIABLE_HEAD.match(head) and re.match(r"\s*(\w*)", head).group(1) not in NOT_TYPES:
                found.append(m.group(1))
        return found

    def declares(self, files, name):
        """Whether one of `files` (paths below the root), with its header or source, declares the
        last part of the qualified `name` and has every qualifier as a namespace or class there."""
        *qualifiers, last = name.split("::")
        for key in files:
            near = [p for p in pair(key) if p in self.code and last in self.code[p]]
            written = [q for p in near for q in self.declarations(self.code[p], last)]
            if not written:
                continue
            spelled = {q for chain in written for q in chain.split("::") if q}
            if all(q in spelled or any(defines_type(self.code[p], q) for p in pair(key) if p in self.code)
                   for q in qualifiers):
                return True
        return False

    def uses(self, text):
        word = re.compile(r"(?<![\w-])" + re.escape(text) + r"(?![\w-])")
        return any(word.search(t) for t in list(self.text.values()) + self.build_text)


def tied_files(tree, tie):
    """The sources a tie names: the file itself, or every source in the folder."""
    path = pathlib.PurePosixPath(tie.rstrip("/"))
    return [key for key in tree.code if key == path or path in key.parents]


def problems_of(tree, doc_text):
    problems = []
    for m in QUOTED.finditer(doc_text):
        text = m.group(1).strip()
        tie = TIE.match(doc_text, m.end())
        tie = tie.group(1) if tie and PATH.match(tie.group(1)) else None
        if PATH.match(text) and text.split("/")[0] in TOPS:
            if not re.search(r"[<>*]|\.\.\.|…", text) and not (tree.root / text).exists():
                problems.append(f"{text}: no such file or folder")
        elif re.match(r"^Q[A-Z]\w*$|^-", text):
            if not tree.uses(text):
                problems.append(f"{text}: the tree never uses it")
        elif CPP_NAME.match(text):
            name = text.removesuffix("()")
            if name in tree.build:
                continue
            if tie:
                files = tied_files(tree, tie)
                if not tree.declares(files, name):
                    problems.append(f"{text}: not declared in {tie}")
            elif not tree.declares(tree.code, name):
                problems.append(f"{text}: declared nowhere in the tree")
    return problems


def count_problems(root, doc_text):
    """Where the document's table of lookups of the session differs from what the count gives."""
    at = doc_text.find("check-session-handover.py --count")
    if at < 0:
        return ["the document gives no table of check-session-handover.py --count"]
    rows = {}
    for line in doc_text[at:].splitlines()[1:]:
        if rows and not line.startswith("|"):
            break
        m = COUNT_ROW.match(line.strip())
        if m:
            rows[m.group(1).strip()] = int(m.group(2))
    script = pathlib.Path(__file__).with_name("check-session-handover.py")
    output = subprocess.run([sys.executable, str(script), "--root", str(root), "--count"], check=True,
                            capture_output=True, text=True).stdout
    counted = {layer.strip(): int(n) for n, layer in (line.split(None, 1) for line in output.splitlines())}
    problems = []
    for layer, n in counted.items():
        if layer.startswith("main/") and rows.get(layer) != n:
            problems.append(f"{layer}: {n} lookups of the session, the document says {rows.get(layer, 'nothing')}")
    for layer in rows:
        if layer not in counted:
            problems.append(f"{layer}: no such layer in the count")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=".")
    parser.add_argument("--doc", default="docs/ARCHITECTURE.md")
    args = parser.parse_args()
    root = pathlib.Path(args.root).resolve()
    doc = pathlib.Path(args.doc)
    doc_text = (doc if doc.is_absolute() else root / doc).read_text()
    tree = Tree(root)
    problems = problems_of(tree, doc_text) + count_problems(root, doc_text)
    for problem in dict.fromkeys(problems):
        print(problem)
    if problems:
        print(f"{args.doc} says {len(set(problems))} thing(s) the tree does not hold")
        return 1
    print(f"every file and name {args.doc} gives is where it says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
