#!/usr/bin/env python3
"""The journal a Windows counter kept beside ddz-table.exe, against the stand-in's truth: one line
per deal, every field the two share as the truth has it, no warning, a winner and a result.
   journal_matches_truth.py TRUTH_JSON JOURNAL_FOLDER"""
import glob
import json
import sys

truth = json.load(open(sys.argv[1], encoding="utf-8"))["deals"]
files = sorted(glob.glob(sys.argv[2] + "/*.jsonl"))
lines = [json.loads(l) for f in files for l in open(f, encoding="utf-8") if l.strip()]
if len(lines) != len(truth):
    sys.exit(f"{len(lines)} deals in the journal, {len(truth)} in the truth")
for d, (line, want) in enumerate(zip(lines, truth)):
    for key, value in want.items():
        if key in line and line[key] != value:
            sys.exit(f"deal {d}: {key} is {line[key]!r}, the truth says {value!r}")
    if line["warnings"]:
        sys.exit(f"deal {d}: warnings {line['warnings']}")
    if line["winner"] is None or line["result"] not in ("won", "lost"):
        sys.exit(f"deal {d}: no winner or result")
