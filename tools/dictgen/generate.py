#!/usr/bin/env python3
"""Generates data/kanji.tsv, data/names.tsv and data/ids.tsv.

Reads KANJIDIC2, ENAMDICT, EDICT and Unihan from their Debian packages and the
curated lists in data/; see README.md.  The output depends only on these
inputs and the existing ids.tsv, so a second run reproduces it byte for byte.
"""

import argparse
import sys
from pathlib import Path

import curated
import sources
from pipeline import Inputs, build
from registry import Registry
from writer import write_lines

REPO = Path(__file__).resolve().parents[2]
DATA = REPO / "data"


def read_inputs(data=DATA):
    kana_rows = curated.read_rows(data / "kana-strokes.tsv")
    unsuitable, unfit_for_names = curated.read_unsuitable(data / "unsuitable-kanji.txt")
    old_forms = {}
    for new, old, *_ in curated.read_rows(data / "old-forms.tsv"):
        old_forms.setdefault(new, old)  # the first old form listed is counted
    return Inputs(
        kanjidic=sources.read_kanjidic(),
        unihan=sources.read_unihan(),
        enamdict_names=list(sources.read_enamdict_names()),
        old_forms=old_forms,
        new_fixes={curated.code_point(row[1]): int(row[2])
                   for row in curated.read_rows(data / "new-stroke-fixes.tsv")},
        kana_strokes={curated.code_point(row[1]): int(row[2]) for row in kana_rows},
        unsuitable=unsuitable,
        unfit_for_names=unfit_for_names,
        curated_names=[tuple(row[:3]) for name in ("sex-overrides.tsv", "popular-names.tsv")
                       for row in curated.read_rows(data / name)],
        popular_names=frozenset(tuple(row[:2])
                                for row in curated.read_rows(data / "popular-names.tsv")),
        modern_name_kanji=frozenset("".join(row[0] for row in
                                            curated.read_rows(data / "modern-name-kanji.tsv"))),
        extra_characters={curated.code_point(row[1]): row[2]
                          for row in curated.read_rows(data / "extra-characters.tsv")},
        rejected_readings=frozenset(tuple(row[:2])
                                    for row in curated.read_rows(data / "rejected-readings.tsv")),
        edict_words=list(sources.read_edict()),
        not_given_names=frozenset(tuple(row[:2])
                                  for row in curated.read_rows(data / "not-given-names.tsv")),
        curated_splits={(row[0], row[1]): row[2].split(" ")
                        for row in curated.read_rows(data / "name-splits.tsv")},
    )


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DATA,
                        help="output folder (default: the repository's data/)")
    parser.add_argument("--log", type=Path,
                        help="also write every name a rule left out or moved to this file, for review")
    args = parser.parse_args(argv)
    registry = Registry.load(DATA / "ids.tsv")
    result = build(read_inputs(), registry)
    args.out.mkdir(parents=True, exist_ok=True)
    write_lines(args.out / "kanji.tsv", result.kanji_lines)
    write_lines(args.out / "names.tsv", result.name_lines)
    write_lines(args.out / "ids.tsv", registry.lines())
    if args.log:
        write_lines(args.log, ["\t".join(str(v) for v in row) for row in result.rule_log])
    print(f"{len(result.records)} records, {len(result.names)} names -> {args.out}")
    print(f"name-kanji readings from no KANJIDIC2 reading (from split names): {result.name_only_readings}")
    print("given names left out:", ", ".join(f"{reason} {n}" for reason, n in sorted(result.left_out.items())))
    for title in ("boys", "girls"):
        rules = sorted((rule, n) for (list_title, rule), n in result.per_list.items() if list_title == title)
        print(f"{title}' list:", ", ".join(f"{rule} {n}" for rule, n in rules))
    print("bogus endings:", " ".join(f"{ch} {ending}" for ch, ending in sorted(result.bogus_endings)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
