#!/usr/bin/env python3
"""Session hand-over check: a function that is given the session, or one of its records, uses
what it was given and never looks up the program's session with kova::CurrentSession().

    python3 scripts/check-session-handover.py [--root <source tree>] [--count] [folder ...]

Checks every .cpp and .h under the folders (default: main) and fails, naming file, line and
function, on each function, member function, constructor or lambda that calls CurrentSession()
in its body while
- its parameter list holds a Session or a session record (by reference or pointer), or
- it is a member of a class that holds a Session by reference (given when it was made).
Such a function reads the program's session where its caller meant another one: a tool's or a
test's session, or the program's before start-up installed it.

--count prints the number of CurrentSession() calls per layer of the main program and in the
tests instead (the definition and the declaration are not calls).
"""
import argparse
import pathlib
import re
import sys

# The session and the records a caller hands over in its place (main/core/Session.h).
HANDED_OVER = ("Session", "ProjectRecords", "ProjectSettings", "PictureCurves", "CurrentAnalyteData",
               "ProjectContaminantList", "ProjectDataColumns", "clsEnvironmentalPreferences",
               "clsSelectionState")
HANDED_OVER_PARAMETER = re.compile(
    r"(?:^|,)\s*(?:const\s+)?(?:kova::)?(" + "|".join(HANDED_OVER) + r")\s*(?:const\s*)?[&*]")
SESSION_MEMBER = re.compile(r"^\s+(?:kova::)?Session\s*&\s*\w+\s*;", re.M)
LOOKUP = re.compile(r"\bCurrentSession\s*\(\s*\)")
# What may stand between a parameter list and the body it opens.
QUALIFIERS = re.compile(r"\s*(?:const|noexcept|override|final|mutable|&|&&)\b\s*|\s*(?:&&|&)\s*")
TRAILING_RETURN = re.compile(r"\s*->\s*[\w:<>,\s&*]+?(?=\{)")

LAYERS = [("main/core", "main/core"), ("main/site", "main/site"), ("main/project", "main/project"),
          ("main/data", "main/data"), ("main/analysis + main/results", "main/analysis"),
          ("main/analysis + main/results", "main/results"), ("main/model", "main/model"),
          ("main/plot", "main/plot"), ("main/ui", "main/ui"), ("main/app", "main/app"), ("tests", "tests"),
          ("bench", "bench")]


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def code_only(text):
    """The text with comments, string and character literals and preprocessor lines blanked,
    line breaks kept so that offsets still give line numbers."""
    token = re.compile(r'R"([^(\s]*)\((?:.|\n)*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\''
                       r"|//[^\n]*|/\*(?:.|\n)*?\*/|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
    return token.sub(blank, text)


def matching(text, at, opening, closing):
    """The offset just past the bracket that closes the one at `at`; len(text) when none does."""
    depth = 0
    for i in range(at, len(text)):
        c = text[i]
        if c == opening:
            depth += 1
        elif c == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def parenthesis_pairs(code):
    """(opening, just past closing) of every pair of parentheses, in the order they close."""
    pairs, open_at = [], []
    for m in re.finditer(r"[()]", code):
        if m.group(0) == "(":
            open_at.append(m.start())
        elif open_at:
            pairs.append((open_at.pop(), m.end()))
    return pairs


def body_after(text, end):
    """The offset of the `{` that opens a body after a parameter list ending at `end`; -1 when
    something else follows (a declaration, a call, a template argument)."""
    i = end
    while True:
        m = QUALIFIERS.match(text, i)
        if not m or m.end() == i:
            break
        i = m.end()
    m = TRAILING_RETURN.match(text, i)
    if m:
        i = m.end()
    rest = text[i:].lstrip()
    i = len(text) - len(rest)
    if rest.startswith("{"):
        return i
    if rest.startswith(":") and not rest.startswith("::"):
        # A constructor's member initialisers, each `name(...)` or `name{...}`, then the body.
        i += 1
        while True:
            m = re.compile(r"\s*[\w:<>]+\s*").match(text, i)
            if not m:
                return -1
            i = m.end()
            if i >= len(text) or text[i] not in "({":
                return -1
            i = matching(text, i, text[i], ")" if text[i] == "(" else "}")
            m = re.compile(r"\s*(,|\{)").match(text, i)
            if not m:
                return -1
            if m.group(1) == "{":
                return m.end() - 1
            i = m.end()
    return -1


def name_before(text, open_paren):
    """The name the parameter list at `open_paren` belongs to (`[lambda]` for a lambda)."""
    i = open_paren
    while i > 0 and text[i - 1].isspace():
        i -= 1
    if i > 0 and text[i - 1] == "]":
        return "[lambda]"
    end = i
    while i > 0 and (text[i - 1].isalnum() or text[i - 1] in "_:~"):
        i -= 1
    return text[i:end] or "?"


def depth_at(text, start, at):
    """How deep in braces offset `at` lies, counted from `start`."""
    return text.count("{", start, at) - text.count("}", start, at)


def session_holders(code):
    """(name, body start, body end) of the classes and structs in `code` (blanked by code_only)
    that hold a Session by reference among their own members."""
    holders = []
    for head in re.finditer(r"\b(?:class|struct)\s+(\w+)[^;{}()]*\{", code):
        end = matching(code, head.end() - 1, "{", "}")
        for member in SESSION_MEMBER.finditer(code, head.end(), end):
            if depth_at(code, head.end(), member.start()) == 0:
                holders.append((head.group(1), head.end(), end))
                break
    return holders


def offenders(code, holders):
    """(line, function, why) of every function given a session or record, or belonging to a
    class that holds a session, that looks the program's session up."""
    local = session_holders(code)
    found = []
    for open_paren, close in parenthesis_pairs(code):
        parameters = code[open_paren + 1:close - 1]
        given = HANDED_OVER_PARAMETER.search(parameters.replace("\n", " "))
        name = name_before(code, open_paren)
        owner = name.rsplit("::", 1)[0].split("::")[-1] if "::" in name else ""
        if given:
            why = f"is given a {given.group(1)}"
        elif owner in holders:
            why = f"is a member of {owner}, which holds a Session"
        else:
            inside = [h for h in local if h[1] <= open_paren < h[2]]
            if not inside or name in ("[lambda]", "if", "for", "while", "switch", "catch", "?"):
                continue
            why = f"is a member of {inside[-1][0]}, which holds a Session"
        body = body_after(code, close)
        if body < 0:
            continue
        end = matching(code, body, "{", "}")
        if LOOKUP.search(code, body, end):
            line = code.count("\n", 0, open_paren) + 1
            found.append((line, name, why))
    return found


def sources(root, folders):
    """The sources under the folders, without the trees the tests keep as fixtures."""
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file() and "fixtures" not in path.relative_to(root).parts:
                yield path


def count_by_layer(root):
    totals = {}
    for name, folder in LAYERS:
        totals.setdefault(name, 0)
        for path in sources(root, [folder]):
            code = code_only(path.read_text(errors="replace"))
            calls = len(LOOKUP.findall(code))
            # The declaration and the definition of the accessor itself are no calls.
            calls -= len(re.findall(r"\bSession\s*&\s*CurrentSession\s*\(\s*\)", code))
            totals[name] += calls
    for name, value in totals.items():
        print(f"{value:6d}  {name}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=".")
    parser.add_argument("--count", action="store_true")
    parser.add_argument("folders", nargs="*", default=["main"])
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    if args.count:
        count_by_layer(root)
        return 0
    files = {path: code_only(path.read_text(errors="replace")) for path in sources(root, args.folders)}
    holders = {name for code in files.values() for name, _, _ in session_holders(code)}
    problems = []
    for path, code in files.items():
        for line, function, why in offenders(code, holders):
            problems.append(f"{path.relative_to(root).as_posix()}:{line}: {function} {why} "
                            f"and calls CurrentSession()")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} function(s) given the session look it up again")
        return 1
    print("every function given the session uses the one it was given")
    return 0


if __name__ == "__main__":
    sys.exit(main())
