#!/usr/bin/env python3
"""Prints a random sample of each name list for reading by eye.

Usage: sample.py SEED [--size N] [--dir DIR]

The sample depends only on the seed and data/names.tsv, so a review can be repeated.  Each line
shows the name, its reading, its sex marker, where it comes from (the curated file that sets it,
or ENAMDICT), and every ENAMDICT entry of the same text: reading, tags and gloss, so that a
name filed twice (a family name, a place, a person) shows it.
"""

import argparse
import random
import sys
from collections import defaultdict
from pathlib import Path

import curated
import sources
from generate import DATA
from kana import to_hiragana
from sex import BOYS, GIRLS, is_for


def draw(names, size, seed):
    """(boys' sample, girls' sample): size names of each list, drawn with the seed."""
    rng = random.Random(seed)
    samples = []
    for sex in (BOYS, GIRLS):
        pool = [name for name in names if is_for(name[3], sex)]
        samples.append(sorted(rng.sample(pool, min(size, len(pool))), key=lambda n: (n[1], n[0])))
    return tuple(samples)


def origin_of(data):
    origins = {}
    for file in ("sex-overrides.tsv", "popular-names.tsv"):
        for text, reading, *_ in curated.read_rows(data / file):
            origins[(text, reading)] = file
    return origins


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("seed", type=int)
    parser.add_argument("--size", type=int, default=400)
    parser.add_argument("--dir", type=Path, default=DATA, help="folder of names.tsv (default: data/)")
    args = parser.parse_args(argv)
    names = [tuple(row[:4]) for row in curated.read_rows(args.dir / "names.tsv")]
    entries = defaultdict(list)
    for text, reading, _, glosses, _ in sources.read_enamdict():
        entries[text].append((to_hiragana(reading), glosses))
    origins = origin_of(DATA)
    for title, sample in zip(("boys", "girls"), draw(names, args.size, args.seed)):
        print(f"== {title}: {len(sample)} names, seed {args.seed}")
        for number, (text, reading, _, sex) in enumerate(sample, start=1):
            # The entries of this reading first, marked with *.
            seen = "; ".join(f"{'*' if r == reading else ''}{r} {glosses}"
                             for r, glosses in sorted(entries.get(text, []), key=lambda e: e[0] != reading))
            print(f"{number:3}\t{text}\t{reading}\t{sex}\t{origins.get((text, reading), 'enamdict')}\t{seen}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
