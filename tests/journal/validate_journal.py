#!/usr/bin/env python3
"""Checks every line of journal files against the journal's JSON Schema.

usage: validate_journal.py SCHEMA FILE...
Exit status 0 when every line is valid, 1 when one is not (each named on standard error), 2 on
bad use.
"""
import json
import sys

import jsonschema


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    cls = jsonschema.validators.validator_for(schema)
    cls.check_schema(schema)
    validator = cls(schema)
    bad = 0
    lines = 0
    for name in argv[2:]:
        with open(name, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                lines += 1
                try:
                    doc = json.loads(line)
                except json.JSONDecodeError as e:
                    print(f"{name}:{number}: not JSON: {e}", file=sys.stderr)
                    bad += 1
                    continue
                for error in validator.iter_errors(doc):
                    print(f"{name}:{number}: {error.json_path}: {error.message}", file=sys.stderr)
                    bad += 1
    if lines == 0:
        print("no lines to check", file=sys.stderr)
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
