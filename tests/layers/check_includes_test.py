#!/usr/bin/env python3
"""The layers check on small trees, each breaking one rule: it must fail and name the line."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parent / "check_includes.py"

# A tree that keeps every rule: low <- mid (PRIVATE) <- game (PUBLIC); a Windows-only file.
FILES = {
    "src/low/low.h": "",
    "src/low/low.cpp": '#include "low/low.h"\n#include <vector>\n',
    "src/mid/mid.h": "",
    "src/mid/mid.cpp": '#include "mid/mid.h"\n#include "low/low.h"\n#include <nlohmann/json.hpp>\n',
    "src/game/game.h": '#include "mid/mid.h"\n',
    "src/game/game.cpp": '#include "game/game.h"\n#include <string>\n',
    "src/game/journal_posix.cpp": "#include <unistd.h>\n",
    "src/game/journal_windows.cpp": "#include <windows.h>\n",
    "src/win/only_windows.cpp": '#include <windows.h>\n#include "game/game.h"\n',
    "sim/deal.cpp": "",
}


def line(name, links="", files="", exposed=""):
    return f"{name}\t{links}\t{files}\t{exposed}\n"


def graphs(root):
    """The Linux and Windows builds' graphs of the tree."""
    common = [
        line("ddz_low", files=f"{root}/src/low/low.cpp"),
        line("ddz_mid", "ddz_low,nlohmann_json::nlohmann_json", f"{root}/src/mid/mid.cpp",
             "$<LINK_ONLY:ddz_low>,$<LINK_ONLY:nlohmann_json::nlohmann_json>"),
        line("ddz_sim", files=f"{root}/sim/deal.cpp"),
    ]
    linux = common + [line("ddz_game", "ddz_mid", f"{root}/src/game/game.cpp,"
                           f"{root}/src/game/journal_posix.cpp", "ddz_mid")]
    windows = common + [
        line("ddz_game", "ddz_mid", f"{root}/src/game/game.cpp,"
             f"{root}/src/game/journal_windows.cpp", "ddz_mid"),
        line("ddz_win", "ddz_game", f"{root}/src/win/only_windows.cpp"),
    ]
    return "".join(linux), "".join(windows)


def run_check(changes, graph_changes=None):
    """Runs the check on the tree with `changes` (path: text) made: its status and output."""
    with tempfile.TemporaryDirectory() as top:
        root = Path(top)
        for rel, text in {**FILES, **changes}.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text, encoding="utf-8")
        linux, windows = graphs(root)
        for old, new in (graph_changes or {}).items():
            linux, windows = linux.replace(old, new), windows.replace(old, new)
        (root / "linux.tsv").write_text(linux, encoding="utf-8")
        (root / "windows.tsv").write_text(windows, encoding="utf-8")
        done = subprocess.run(
            [sys.executable, str(CHECK), "--source", str(root), "--graph",
             f"linux={root}/linux.tsv", "--graph", f"windows={root}/windows.tsv"],
            capture_output=True, text=True, check=False)
        return done.returncode, done.stdout


class LayersCheck(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        status, out = run_check({})
        self.assertEqual(status, 0, out)
        self.assertIn("0 problems", out)
        self.assertNotIn("not checked", out)

    def test_each_broken_rule_is_named_at_its_line(self):
        cases = [
            ("a header reached only through a PRIVATE link",
             {"src/game/game.cpp": '#include "game/game.h"\n#include "low/low.h"\n'},
             "src/game/game.cpp:2: ddz_game includes src/low/low.h of ddz_low, which it links "
             "only through ddz_mid, whose link of it is PRIVATE (in the linux build)"),
            ("a header of a library not linked at all",
             {"src/low/low.cpp": '#include "game/game.h"\n'},
             "src/low/low.cpp:1: ddz_low includes src/game/game.h of ddz_game, which it does not "
             "link (in the linux build)"),
            ("an outside library's header not linked",
             {"src/game/game.cpp": "#include <xcb/xcb.h>\n"},
             "src/game/game.cpp:1: ddz_game includes <xcb/xcb.h> of xcb, which it does not link"),
            ("an outside library reached only through a PRIVATE link",
             {"src/game/game.h": "#include <nlohmann/json.hpp>\n"},
             "src/game/game.h:1: ddz_game includes <nlohmann/json.hpp> of nlohmann-json, which it "
             "does not link"),
            ("Qt in a layer that does not link it",
             {"src/low/low.h": "#include <QImage>\n"},
             "src/low/low.h:1: ddz_low includes <QImage> of Qt, which it does not link"),
            ("a Windows header in a file both builds compile",
             {"src/game/game.cpp": "#include <windows.h>\n"},
             "src/game/game.cpp:1: <windows.h> is windows's own, in a file the linux build "
             "compiles too"),
            ("a POSIX header in a file only Windows compiles",
             {"src/game/journal_windows.cpp": "#include <sys/stat.h>\n"},
             "src/game/journal_windows.cpp:1: <sys/stat.h> is linux's own, in a file the windows "
             "build compiles too"),
            ("a file only the Windows build compiles, including past its links",
             {"src/win/only_windows.cpp": '#include "low/low.h"\n'},
             "src/win/only_windows.cpp:1: ddz_win includes src/low/low.h of ddz_low, which it "
             "links only through ddz_game, whose link of it is PRIVATE (in the windows build)"),
            ("an outside header of no library the check knows",
             {"src/low/low.cpp": "#include <boost/any.hpp>\n"},
             "src/low/low.cpp:1: <boost/any.hpp> is of no library the check knows"),
            ("the product including the stand-in",
             {"src/low/low.cpp": '#include "sim/deal.cpp"\n'},
             "src/low/low.cpp:1: the product includes the stand-in: sim/deal.cpp"),
        ]
        for what, changes, says in cases:
            with self.subTest(what):
                status, out = run_check(changes)
                self.assertEqual(status, 1, out)
                self.assertIn(says, out)

    def test_broken_graphs_are_named(self):
        cases = [
            ("a cycle of links", {"ddz_low\t\t": "ddz_low\tddz_game\t"},
             "the link graph of linux has a cycle: ddz_low -> ddz_game -> ddz_mid -> ddz_low"),
            ("the product linking the stand-in", {"ddz_low\t\t": "ddz_low\tddz_sim\t"},
             "ddz_low (product) links ddz_sim (stand-in)"),
        ]
        for what, graph_changes, says in cases:
            with self.subTest(what):
                status, out = run_check({}, graph_changes)
                self.assertEqual(status, 1, out)
                self.assertIn(says, out)

    def test_a_file_no_build_compiles_is_held_to_its_folders_target(self):
        status, out = run_check({"src/game/unused_backend.cpp": '#include "low/low.h"\n'})
        self.assertEqual(status, 1, out)
        self.assertIn("src/game/unused_backend.cpp:1: ddz_game includes src/low/low.h", out)


if __name__ == "__main__":
    unittest.main()
