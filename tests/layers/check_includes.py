#!/usr/bin/env python3
"""Checks every #include in src/, art/, sim/, apps/, tools/ and shared/ against the link graphs.

Each --graph is one build's link graph as CMake configured it (the Linux build's, the Windows
build's); a file is checked in every build that compiles it.

A file belongs to the target that compiles it (or lists it, for a library of headers only); a
header to the target that compiles the .cpp of the same name, else to the lowest target of its
folder; a file no build compiles, to the lowest target of its folder.

A file may include the headers of its own target, of the targets it links, and of what those
expose: the libraries they link PUBLIC or INTERFACE, and so on down. A library linked PRIVATE is
its own business and not its users'. The same holds for the headers of outside libraries
(`<...>`): Qt, xcb, nlohmann-json and the rest may be included only by a target that reaches
their CMake target so; a header of the operating system only by a file that builds for that
system alone (<windows.h> in a file only the Windows build compiles, <unistd.h> in one only the
Linux build compiles); the C++ standard library anywhere; any other outside header is refused
until EXTERNAL names its library.

Also: no link graph has a cycle, and the stand-in (sim/, apps/ddz_table/) and the product (src/,
art/, the counter's programs) neither include nor link each other; tools that probe both are like
tests, and shared/ (what both may use, being neither's) is neither.

Exits 1 and names each offending line when any rule is broken.
"""

import argparse
import re
import sys
from pathlib import Path

SCANNED = ("src", "art", "sim", "apps", "tools", "shared")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

STAND_IN = ("sim/", "apps/ddz_table/")
PRODUCT = ("src/", "art/", "apps/ddz_counter/", "apps/ddz_track/")

# Outside libraries: a pattern of their headers, their name, and the CMake targets through which
# a target may reach them (a pattern over the target's name).
EXTERNAL = [
    (r"Q[A-Za-z]+|Qt[A-Za-z]*/.+", "Qt", r"Qt6::.+"),
    (r"xcb/.+", "xcb", r"PkgConfig::XCB"),
    (r"nlohmann/.+", "nlohmann-json", r"nlohmann_json::nlohmann_json"),
    (r"(spdlog|fmt)/.+", "spdlog", r"spdlog::spdlog"),
    (r"CLI/.+", "CLI11", r"CLI11::CLI11"),
    (r"png\.h", "libpng", r"PNG::PNG"),
    (r"zlib\.h", "zlib", r"ZLIB::ZLIB|PNG::PNG"),  # png.h includes zlib.h itself
    (r"stb/.+", "stb", r"ddz_stb_headers"),
    (r"(gtest|gmock)/.+", "GoogleTest", r"GTest::.+"),
    (r"benchmark/.+", "Google Benchmark", r"benchmark::.+"),
]
# The operating systems' own headers, by the build that alone may include them.
SYSTEM = {
    "windows": r"windows\.h|windowsx\.h|shellapi\.h|shellscalingapi\.h|commctrl\.h|timeapi\.h"
               r"|io\.h|shlobj\.h|knownfolders\.h|dwmapi\.h|mmsystem\.h|winuser\.h|wingdi\.h",
    "linux": r"unistd\.h|fcntl\.h|poll\.h|pwd\.h|dlfcn\.h|signal\.h|sys/.+\.h",
}
STANDARD = set("""
    algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
    chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
    coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
    cwctype deque exception execution expected filesystem format forward_list fstream functional
    future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale
    map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
    ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
    stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
    type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
    version
""".split())


def side_of(rel):
    if rel.startswith(STAND_IN):
        return "stand-in"
    if rel.startswith(PRODUCT):
        return "product"
    return None


class Graph:
    """One build's targets: what each links (all of it, and what it exposes) and compiles."""

    def __init__(self, path, root):
        self.path = path
        self.links, self.exposed, self.sources = {}, {}, {}
        for line in Path(path).read_text(encoding="utf-8").splitlines():
            if not line.strip():
                continue
            name, linked, files, exposed = (line.split("\t") + ["", "", ""])[:4]
            self.links[name] = [t for t in linked.split(",") if t]
            # A static library's PRIVATE links come to its users for linking only.
            self.exposed[name] = [t for t in exposed.split(",") if t and "$<" not in t]
            self.sources[name] = []
            for f in filter(None, files.split(",")):
                p = Path(f).resolve()
                if p.is_relative_to(root):
                    self.sources[name].append(p.relative_to(root).as_posix())
        # Outside targets (Qt6::Gui, PNG::PNG) are leaves: what they expose is their own.
        for name in [t for ts in self.links.values() for t in ts] + \
                [t for ts in self.exposed.values() for t in ts]:
            self.links.setdefault(name, [])
            self.exposed.setdefault(name, [])
            self.sources.setdefault(name, [])

    def linked_closure(self):
        """Every target's links, directly or through others; raises ValueError on a cycle."""
        closure = {}

        def visit(name, trail):
            if name in closure:
                return closure[name]
            if name in trail:
                raise ValueError(" -> ".join(trail[trail.index(name):] + [name]))
            below = {name}
            for t in self.links[name]:
                below |= visit(t, trail + [name])
            closure[name] = below
            return below

        for name in self.links:
            visit(name, [])
        return closure

    def reach(self):
        """What each target may include: itself, what it links, and what those expose."""
        shown = {}

        def exposed_by(name):
            if name not in shown:
                shown[name] = {name}
                for t in self.exposed[name]:
                    shown[name] |= exposed_by(t)
            return shown[name]

        reach = {}
        for name, linked in self.links.items():
            reach[name] = {name}
            for t in linked:
                reach[name] |= exposed_by(t)
        return reach


def owners_of(graph, closure, root, compiled_elsewhere, problems):
    """Maps each scanned file to the target of `graph` it belongs to."""
    owner = {}
    for name, files in graph.sources.items():
        for f in files:
            # A file compiled by several targets belongs to the lowest of them.
            if f not in owner or name in closure[owner[f]]:
                owner[f] = name
    compiled = set(owner)
    by_folder = {}
    for f, name in owner.items():
        by_folder.setdefault(str(Path(f).parent), set()).add(name)
    for top in SCANNED:
        for path in sorted((root / top).rglob("*")):
            rel = path.relative_to(root).as_posix()
            if rel in owner or path.suffix not in (".h", ".cpp"):
                continue
            if path.suffix == ".cpp" and rel in compiled_elsewhere:
                continue  # another build's own file
            twin = rel[:-2] + ".cpp"
            if path.suffix == ".h" and twin in compiled:
                owner[rel] = owner[twin]
                continue
            if path.suffix == ".h" and twin in compiled_elsewhere:
                continue  # the header of another build's own file
            folder = Path(rel).parent
            names = by_folder.get(str(folder), set())
            if not names:  # a folder of headers only: its subfolders' lowest target
                names = {n for d, ns in by_folder.items() if Path(d).is_relative_to(folder)
                         for n in ns}
            lowest = [n for n in names if all(n in closure[m] for m in names)]
            if len(lowest) == 1:
                owner[rel] = lowest[0]
            elif names:
                problems.append(f"{rel}: no target of its own in {graph.path}: its folder holds several")
    return owner


def resolve(root, including, name):
    for base in (including.parent, root / "src", root / "shared", root):
        candidate = (base / name).resolve()
        if candidate.is_file() and candidate.is_relative_to(root):
            return candidate.relative_to(root).as_posix()
    return None


def external_of(header):
    """The outside library a <header> is of: (name, pattern of its targets), a system's name, or
    None for the standard library; raises KeyError for a header of no known library."""
    for pattern, name, targets in EXTERNAL:
        if re.fullmatch(pattern, header):
            return name, targets
    for system, pattern in SYSTEM.items():
        if re.fullmatch(pattern, header):
            return system
    if header in STANDARD:
        return None
    raise KeyError(header)


def included(path):
    """The file's includes: (line number, quoted or not, name)."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1) == '"', match.group(2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the repository's top folder")
    parser.add_argument("--graph", required=True, action="append",
                        help="a link_graph.tsv written by CMake (one per build: BUILD=FILE)")
    args = parser.parse_args()
    root = Path(args.source).resolve()

    graphs = {}
    for given in args.graph:
        build, _, path = given.rpartition("=")
        graphs[build or path] = Graph(path, root)

    problems = []
    closures = {}
    for build, graph in graphs.items():
        try:
            closures[build] = graph.linked_closure()
        except ValueError as cycle:
            print(f"the link graph of {build} has a cycle: {cycle}")
            return 1

    # The stand-in and the product link nothing of each other, in any build.
    for build, graph in graphs.items():
        for name, below in sorted(closures[build].items()):
            sides = {side_of(f) for f in graph.sources[name]} - {None}
            if len(sides) != 1:
                continue
            side = sides.pop()
            for t in sorted(below):
                other = {side_of(f) for f in graph.sources[t]} - {None, side}
                if other:
                    problems.append(f"{name} ({side}) links {t} ({other.pop()})")

    compiled_by = {build: {f for fs in g.sources.values() for f in fs} for build, g in graphs.items()}
    owners = {}
    for build, graph in graphs.items():
        elsewhere = set().union(*(c for b, c in compiled_by.items() if b != build))
        owners[build] = owners_of(graph, closures[build], root, elsewhere, problems)
    reaches = {build: graph.reach() for build, graph in graphs.items()}

    checked = 0
    unchecked = 0
    for top in SCANNED:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root).as_posix()
            builds = [b for b in graphs if rel in owners[b]]
            if not builds:
                unchecked += 1
                continue
            for number, quoted, name in included(path):
                checked += 1
                where = f"{rel}:{number}"
                if not quoted:
                    try:
                        library = external_of(name)
                    except KeyError:
                        problems.append(f"{where}: <{name}> is of no library the check knows: "
                                        "name it in EXTERNAL of tests/layers/check_includes.py")
                        continue
                    if library is None:
                        continue
                    if isinstance(library, str):
                        others = sorted(set(builds) - {library})
                        if others:
                            problems.append(f"{where}: <{name}> is {library}'s own, in a file "
                                            f"the {', '.join(others)} build compiles too")
                        continue
                    library_name, targets = library
                    for build in builds:
                        mine = owners[build][rel]
                        if not any(re.fullmatch(targets, t) for t in reaches[build][mine]):
                            problems.append(f"{where}: {mine} includes <{name}> of {library_name}, "
                                            f"which it does not link (in the {build} build)")
                    continue
                target = resolve(root, path, name)
                if target is None:
                    continue
                here, there = side_of(rel), side_of(target)
                if here and there and here != there:
                    problems.append(f"{where}: the {here} includes the {there}: {target}")
                    continue
                for build in builds:
                    mine, theirs = owners[build][rel], owners[build].get(target)
                    if theirs is None or theirs in reaches[build][mine]:
                        continue
                    problems.append(f"{where}: {mine} includes {target} of {theirs}, "
                                    f"{unseen(graphs[build], closures[build], mine, theirs)} "
                                    f"(in the {build} build)")

    for p in dict.fromkeys(problems):
        print(p)
    if unchecked:
        print(f"{unchecked} files belong to no target of these builds and were not checked")
    print(f"{checked} includes checked in {len(graphs)} builds, {len(set(problems))} problems")
    return 1 if problems else 0


def unseen(graph, closure, mine, theirs):
    """Why `mine` may not include the headers of `theirs`."""
    through = [t for t in graph.links[mine] if theirs in closure[t]]
    if through:
        return f"which it links only through {through[0]}, whose link of it is PRIVATE"
    return "which it does not link"


if __name__ == "__main__":
    sys.exit(main())
