#!/usr/bin/env python3
"""Counts a few signs of shared state and lost errors in the main program's code.

    python3 scripts/code-counts.py [folder]      (default: main)

Heuristics over clang-formatted sources, meant for comparing two states of the tree:
program-wide mutable variables (extern declarations that are not const), uses of a window's
DefaultInstance(), IgnoreErrors calls whose result is dropped, empty catch blocks, function
bodies over 100 lines and parameter lists of more than 12 parameters.
"""
import pathlib
import re
import sys


def sources(root):
    for path in sorted(pathlib.Path(root).rglob("*")):
        if path.suffix in (".cpp", ".h"):
            yield path, path.read_text(errors="replace")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def top_level_commas(text):
    depth, commas = 0, 0
    for c in text:
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        elif c == "," and depth == 0:
            commas += 1
    return commas


def long_functions(text, limit=100):
    lines = text.split("\n")
    count, i = 0, 0
    signature = re.compile(r"^[A-Za-z_][\w:<>,\*&\s~\[\]]*\b[\w:~]+\(.*$")
    while i < len(lines):
        if signature.match(lines[i]) and not lines[i].startswith(("namespace", "class", "struct", "enum", "using", "template")):
            j = i
            while j < len(lines) and not lines[j].rstrip().endswith("{") and not lines[j].rstrip().endswith(";"):
                j += 1
            if j < len(lines) and lines[j].rstrip().endswith("{"):
                k = j + 1
                while k < len(lines) and lines[k] != "}":
                    k += 1
                if k - j - 1 > limit:
                    count += 1
                i = k
        i += 1
    return count


def long_parameter_lists(text, limit=12):
    count = 0
    for match in re.finditer(r"\b[\w:~]+\(([^;{}]*?)\)\s*(const)?\s*(override)?\s*[;{]", text, flags=re.S):
        params = match.group(1).strip()
        if params and top_level_commas(params) + 1 > limit:
            count += 1
    return count


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "main"
    totals = dict.fromkeys(
        ["globals", "DefaultInstance() uses", "IgnoreErrors, result dropped", "empty catch blocks",
         "functions over 100 lines", "parameter lists over 12"], 0)
    for path, raw in sources(root):
        text = strip_comments(raw)
        if path.suffix == ".h":
            totals["globals"] += len(re.findall(r"^extern\s+(?!const\b|\"C\")[^;(]*;", text, flags=re.M))
            totals["parameter lists over 12"] += long_parameter_lists(text)
        else:
            totals["functions over 100 lines"] += long_functions(text)
        totals["DefaultInstance() uses"] += len(re.findall(r"\w+::DefaultInstance\(\)", text)) - len(
            re.findall(r"^\w[\w:<>*& ]*[\s&*]\w+::DefaultInstance\(\)\s*\{", text, flags=re.M))
        totals["IgnoreErrors, result dropped"] += len(re.findall(r"^\s*(?:vbrt::)?IgnoreErrors\(", text, flags=re.M))
        totals["empty catch blocks"] += len(re.findall(r"catch\s*\([^)]*\)\s*\{\s*\}", text))
    for name, value in totals.items():
        print(f"{value:6d}  {name}")


if __name__ == "__main__":
    main()
