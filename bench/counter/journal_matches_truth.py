#!/usr/bin/env python3
"""Whether the counter's journal holds every deal of the stand-in's truth as the truth says.

   journal_matches_truth.py TRUTH_JSON JOURNAL_DIR

Prints "deals exact: N of M" and the first deals that differ; exits 1 when any differs, when a
deal carries a warning (the truth knows of no misread) or when the journal holds more or fewer
deals than the truth."""
import glob
import json
import sys

truth = json.load(open(sys.argv[1], encoding="utf-8"))["deals"]
lines = [json.loads(line) for path in sorted(glob.glob(sys.argv[2] + "/*.jsonl"))
         for line in open(path, encoding="utf-8") if line.strip()]
wrong = []
for number, want in enumerate(truth, 1):
    if number > len(lines):
        wrong.append(f"deal {number}: not in the journal")
        continue
    line = lines[number - 1]
    bad = [key for key, value in want.items() if key in line and line[key] != value]
    if line["warnings"]:
        bad.append("warnings")
    if bad:
        wrong.append(f"deal {number}: " + ", ".join(bad))
print(f"deals exact: {len(truth) - len(wrong)} of {len(truth)} ({len(lines)} kept in the journal)")
for line in wrong[:20]:
    print("  ", line)
sys.exit(1 if wrong or len(lines) != len(truth) else 0)
