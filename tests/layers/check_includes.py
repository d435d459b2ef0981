#!/usr/bin/env python3
"""Checks every quoted #include in src/, art/, sim/, apps/, tools/ and shared/ against the link graph.

A file belongs to the target that compiles it (or lists it, for a library of headers only); a
header to the target that compiles the .cpp of the same name, else to the lowest target of its
folder. A
file may include headers of its own target and of the targets that target links, directly or
through others. Also: the link graph has no cycle, and the stand-in (sim/, apps/ddz_table/) and
the product (src/, art/, the counter's programs) neither include nor link each other; tools that
probe both are like tests, and shared/ (what both take from the operating system) is neither.

Exits 1 and names each offending line when any rule is broken.
"""

import argparse
import re
import sys
from pathlib import Path

SCANNED = ("src", "art", "sim", "apps", "tools", "shared")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

STAND_IN = ("sim/", "apps/ddz_table/")
PRODUCT = ("src/", "art/", "apps/ddz_counter/", "apps/ddz_track/")


def side_of(rel):
    if rel.startswith(STAND_IN):
        return "stand-in"
    if rel.startswith(PRODUCT):
        return "product"
    return None


def read_graph(path, root):
    links, sources = {}, {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        name, linked, files = (line.split("\t") + ["", ""])[:3]
        links[name] = [t for t in linked.split(",") if t]
        sources[name] = []
        for f in filter(None, files.split(",")):
            p = Path(f).resolve()
            if p.is_relative_to(root):
                sources[name].append(p.relative_to(root).as_posix())
    # Only the project's own targets count; imported ones (Qt6::Gui, PNG::PNG) are outside.
    for name in links:
        links[name] = [t for t in links[name] if t in links]
    return links, sources


def reach_of(links):
    reach = {}

    def visit(name, trail):
        if name in reach:
            return reach[name]
        if name in trail:
            raise ValueError(" -> ".join(trail[trail.index(name):] + [name]))
        below = {name}
        for t in links[name]:
            below |= visit(t, trail + [name])
        reach[name] = below
        return below

    for name in links:
        visit(name, [])
    return reach


def owners_of(sources, reach, root, problems):
    """Maps each scanned file to the target it belongs to."""
    owner = {}
    for name, files in sources.items():
        for f in files:
            # A file compiled by several targets belongs to the lowest of them.
            if f not in owner or name in reach[owner[f]]:
                owner[f] = name
    by_folder = {}
    for f, name in owner.items():
        by_folder.setdefault(str(Path(f).parent), set()).add(name)
    for top in SCANNED:
        for path in sorted((root / top).rglob("*.h")):
            rel = path.relative_to(root).as_posix()
            if rel in owner:
                continue
            twin = rel[:-2] + ".cpp"
            if twin in owner:
                owner[rel] = owner[twin]
            else:
                folder = Path(rel).parent
                names = by_folder.get(str(folder), set())
                if not names:  # a folder of headers only: its subfolders' lowest target
                    names = {n for d, ns in by_folder.items() if Path(d).is_relative_to(folder)
                             for n in ns}
                lowest = [n for n in names if all(n in reach[m] for m in names)]
                if len(lowest) == 1:
                    owner[rel] = lowest[0]
                elif names:
                    problems.append(f"{rel}: no target of its own: its folder holds several")
    return owner


def resolve(root, including, name):
    for base in (including.parent, root / "src", root / "shared", root):
        candidate = (base / name).resolve()
        if candidate.is_file() and candidate.is_relative_to(root):
            return candidate.relative_to(root).as_posix()
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the repository's top folder")
    parser.add_argument("--graph", required=True, help="link_graph.tsv written by CMake")
    args = parser.parse_args()
    root = Path(args.source).resolve()

    links, sources = read_graph(args.graph, root)
    try:
        reach = reach_of(links)
    except ValueError as cycle:
        print(f"the link graph has a cycle: {cycle}")
        return 1

    problems = []
    for name, below in sorted(reach.items()):
        sides = {side_of(f) for f in sources[name]} - {None}
        if len(sides) != 1:
            continue
        side = sides.pop()
        for t in sorted(below):
            other = {side_of(f) for f in sources[t]} - {None, side}
            if other:
                problems.append(f"{name} ({side}) links {t} ({other.pop()})")

    owner = owners_of(sources, reach, root, problems)
    checked = 0
    for top in SCANNED:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root).as_posix()
            mine = owner.get(rel)
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, path, match.group(1))
                if target is None:
                    continue
                checked += 1
                here, there = side_of(rel), side_of(target)
                if here and there and here != there:
                    problems.append(f"{rel}:{number}: the {here} includes the {there}: {target}")
                    continue
                theirs = owner.get(target)
                if mine is None or theirs is None:
                    continue
                if theirs not in reach[mine]:
                    problems.append(
                        f"{rel}:{number}: {mine} includes {target} of {theirs}, which it does not link"
                    )

    for p in problems:
        print(p)
    unchecked = sum(1 for top in SCANNED for path in (root / top).rglob("*")
                    if path.suffix in (".h", ".cpp")
                    and path.relative_to(root).as_posix() not in owner)
    if unchecked:
        print(f"{unchecked} files belong to no target of this build and were not checked")
    print(f"{checked} includes checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
