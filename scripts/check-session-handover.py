#!/usr/bin/env python3
"""Session hand-over check: a function that is given the session, or one of its records, uses
what it was given and never looks up the program's session with kova::CurrentSession().

    python3 scripts/check-session-handover.py [--root <source tree>] [--count] [folder ...]

Checks every .cpp and .h under the folders (default: main) and fails, naming file, line and
function, on each function, member function, constructor or lambda that looks the program's
session up, by calling CurrentSession() in its body or a function of the same file that does,
while
- its parameter list holds a Session or a session record (by reference or pointer), or
- it is a non-static member of a class that holds a Session or a session record among its
  members: by reference or pointer, const or not, or through a smart pointer or a
  reference_wrapper (given when it was made, or later).
Such a function reads the program's session where its caller meant another one: a tool's or a
test's session, or the program's before start-up installed it. A static member holds no
session; like a free function it may look the program's session up to hand it over.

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
HANDED_OVER_NAMES = "|".join(HANDED_OVER)
SMART = r"(?:std::)?(?:unique_ptr|shared_ptr|weak_ptr|reference_wrapper)\s*<\s*(?:const\s+)?(?:kova::)?"
# A parameter given the session or a record: by reference or pointer, or through a smart
# pointer or a reference wrapper (by value or by reference).
HANDED_OVER_PARAMETER = re.compile(
    r"(?:^|,)\s*(?:const\s+)?(?:(?:kova::)?(" + HANDED_OVER_NAMES + r")\s*(?:const\s*)?[&*]"
    r"|" + SMART + r"(?P<smart>" + HANDED_OVER_NAMES + r")\s*>)")
# A member that holds the session or a record: `Session &`, `const Session &`, `Session *`,
# `Session *const`, `std::shared_ptr<Session>`, `std::reference_wrapper<const Session>`, ...
HELD_MEMBER = re.compile(
    r"^[ \t]+(?:mutable\s+)?(?:(?:const\s+)?(?:kova::)?(" + HANDED_OVER_NAMES + r")\s*(?:const\s*)?[&*]"
    r"|" + SMART + r"(?P<smart>" + HANDED_OVER_NAMES + r")\s*>)"
    r"\s*(?:const\s+)?\w+\s*(?:=[^;{}]*|\{[^;{}]*\})?;", re.M)
STATIC_MEMBER = re.compile(r"^[ \t]+static\s+[^;{}()=]*?\b(\w+)\s*\(", re.M)
NOT_FUNCTIONS = ("[lambda]", "if", "for", "while", "switch", "catch", "return", "sizeof", "?")
LOOKUP = re.compile(r"\bCurrentSession\s*\(\s*\)")
# What may stand between a parameter list and the body it opens.
QUALIFIERS = re.compile(r"\s*(?:const|noexcept|override|final|mutable|&|&&)\b\s*|\s*(?:&&|&)\s*")
# What the first character after a parameter list may be when a body follows.
MAY_OPEN_A_BODY = re.compile(r"\s*[{:a-z&-]")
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


CLOSINGS = {}


def closings(text, opening, closing):
    """{offset of each opening bracket: offset just past the bracket that closes it} of `text`,
    computed once per text and kind of bracket."""
    key = (text, opening)
    if key not in CLOSINGS:
        pairs, open_at = {}, []
        for m in re.finditer(re.escape(opening) + "|" + re.escape(closing), text):
            if m.group(0) == opening:
                open_at.append(m.start())
            elif open_at:
                pairs[open_at.pop()] = m.end()
        CLOSINGS[key] = pairs
    return CLOSINGS[key]


def matching(text, at, opening, closing):
    """The offset just past the bracket that closes the one at `at`; len(text) when none does."""
    return closings(text, opening, closing).get(at, len(text))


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


def held_type(member):
    return member.group(1) or member.group("smart")


def session_holders(code):
    """{name: (held type, static member names, [(body start, body end)])} of the classes and
    structs in `code` (blanked by code_only) that hold a Session or a session record among
    their own members."""
    holders = {}
    for head in re.finditer(r"\b(?:class|struct)\s+(\w+)[^;{}()]*\{", code):
        end = matching(code, head.end() - 1, "{", "}")
        held = [m for m in HELD_MEMBER.finditer(code, head.end(), end) if depth_at(code, head.end(), m.start()) == 0]
        if not held:
            continue
        static = {m.group(1) for m in STATIC_MEMBER.finditer(code, head.end(), end)
                  if depth_at(code, head.end(), m.start()) == 0}
        name = head.group(1)
        _, known, spans = holders.get(name, (None, set(), []))
        holders[name] = (held_type(held[0]), known | static, spans + [(head.end(), end)])
    return holders


def split_top_level(text, brackets):
    """The comma-separated parts of `text` outside the given kinds of brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in brackets[0]:
            depth += 1
        elif c in brackets[1]:
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    parts = [part.strip() for part in parts]
    return [] if parts in ([""], ["void"]) else parts


def is_member_initialiser(code, at):
    """Whether the name at `at` opens a constructor's member initialiser (`) : name(` or `, name(`)."""
    before = code[max(0, at - 200):at].rstrip()
    if before.endswith(","):
        return True
    return before.endswith(":") and not before.endswith("::") and before[:-1].rstrip().endswith(")")


def definitions(code):
    """(open paren, close paren end, name, body start, body end) of every function, member
    function, constructor and lambda defined in `code`."""
    found = []
    for open_paren, close in parenthesis_pairs(code):
        if not MAY_OPEN_A_BODY.match(code, close):
            continue
        body = body_after(code, close)
        if body < 0:
            continue
        name = name_before(code, open_paren)
        if name not in NOT_FUNCTIONS[1:] and not is_member_initialiser(code, open_paren - len(name)):
            found.append((open_paren, close, name, body, matching(code, body, "{", "}")))
    return found


def file_lookups(code, helpers):
    """{name: [(fewest, most arguments)]} of the functions of `helpers` (free functions and
    static members, as (open paren, close, name, body, end)) that look the program's session
    up, in their own body or through another such function of the file."""
    candidates = []
    for open_paren, close, name, body, end in helpers:
        parameters = split_top_level(code[open_paren + 1:close - 1], ("(<[{", ")>]}"))
        arity = (sum("=" not in p for p in parameters), len(parameters))
        candidates.append((name.rsplit("::", 1)[-1], arity, body, end))
    lookups = {}
    changed = True
    while changed:
        changed = False
        for name, arity, body, end in candidates:
            if arity in lookups.get(name, []):
                continue
            if LOOKUP.search(code, body, end) or calls_a_lookup(code, body, end, lookups):
                lookups.setdefault(name, []).append(arity)
                changed = True
    return lookups


def calls_a_lookup(code, start, end, lookups):
    """The name of a function of `lookups` that the code between start and end calls, or None."""
    if not lookups:
        return None
    call = re.compile(r"(?<![\w.:>~])(" + "|".join(map(re.escape, lookups)) + r")\s*\(")
    for m in call.finditer(code, start, end):
        arguments = len(split_top_level(code[m.end():matching(code, m.end() - 1, "(", ")") - 1], ("([{", ")]}")))
        if any(fewest <= arguments <= most for fewest, most in lookups[m.group(1)]):
            return m.group(1)
    return None


def is_static(code, open_paren, name):
    """Whether the declaration of `name` before the parameter list at `open_paren` says static."""
    at = code.rfind(name, 0, open_paren)
    head = max(code.rfind(c, 0, at) for c in ";{}")
    return re.search(r"\bstatic\b", code[head + 1:at]) is not None


def held_by(code, definition, local, holders, classes):
    """Why the function `definition` holds a session or record ("is given a Session", ...);
    "" for a free function or a static member, which may look it up to hand it over; None for
    a member of a class that holds neither."""
    open_paren, close, name, _, _ = definition
    given = HANDED_OVER_PARAMETER.search(code[open_paren + 1:close - 1].replace("\n", " "))
    if given:
        return f"is given a {held_type(given)}"
    if name == "[lambda]":
        return None
    if "::" in name:
        owner, member = name.rsplit("::", 1)
        owner = owner.split("::")[-1]
        if owner not in holders:
            return None
        return "" if member in holders[owner][1] else f"is a member of {owner}, which holds a {holders[owner][0]}"
    inside = [(holder, held) for holder, (held, _, spans) in local.items() for a, b in spans if a <= open_paren < b]
    if is_static(code, open_paren, name):
        return "" if inside or not any(a <= open_paren < b for a, b in classes) else None
    if inside:
        return f"is a member of {inside[-1][0]}, which holds a {inside[-1][1]}"
    return None if any(a <= open_paren < b for a, b in classes) else ""


def offenders(code, local, holders):
    """(line, function, why) of every function given a session or record, or belonging to a
    class that holds one (`local`: the holders of this file), that looks the program's
    session up, itself or through a free function or static member of the same file."""
    classes = [(h.end(), matching(code, h.end() - 1, "{", "}"))
               for h in re.finditer(r"\b(?:class|struct)\s+\w+[^;{}()]*\{", code)]
    functions = [(f, held_by(code, f, local, holders, classes)) for f in definitions(code)]
    lookups = file_lookups(code, [f for f, why in functions if why == ""])
    found = []
    for (open_paren, _, name, body, end), why in functions:
        if not why:
            continue
        line = code.count("\n", 0, open_paren) + 1
        if LOOKUP.search(code, body, end):
            found.append((line, name, f"{why} and calls CurrentSession()"))
        else:
            helper = calls_a_lookup(code, body, end, lookups)
            if helper:
                found.append((line, name, f"{why} and calls {helper}(), which calls CurrentSession()"))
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
    local = {path: session_holders(code) for path, code in files.items()}
    holders = {}
    for found in local.values():
        for name, (held, static, _) in found.items():
            holders[name] = (held, holders.get(name, (held, set()))[1] | static)
    problems = []
    for path, code in files.items():
        for line, function, why in offenders(code, local[path], holders):
            problems.append(f"{path.relative_to(root).as_posix()}:{line}: {function} {why}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} function(s) given the session look it up again")
        return 1
    print("every function given the session uses the one it was given")
    return 0


if __name__ == "__main__":
    sys.exit(main())
