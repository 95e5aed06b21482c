#!/usr/bin/env python3
"""Prints the quality figures of the generated dictionary files and fails on a broken rule.

Usage: check_quality.py [DIR]   (default: the repository's data/)
"""

import sys
from collections import Counter
from pathlib import Path

import curated
import kangxi
from categories import RETIRED
from generate import DATA, read_inputs
from full_names import FullNames
from kana import HIRAGANA, ITERATION_MARK, KATAKANA, to_hiragana
from names import gather, usable as usable_name
from pipeline import NON_BMP_STAND_INS, given_name_characters, name_kanji_of
from readings import readings_table
from sex import BOYS, GIRLS, is_for, sex_of_tags
from writer import MAX_CHARACTER_BYTES, MAX_READING_BYTES, MAX_STROKES


def read_tsv(path):
    return [line.split("\t") for line in Path(path).read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]


def main(argv):
    folder = Path(argv[1]) if len(argv) > 1 else DATA
    kanji = read_tsv(folder / "kanji.tsv")
    names = read_tsv(folder / "names.tsv")
    inputs = read_inputs()
    failures = []

    def check(ok, message):
        print(("ok   " if ok else "FAIL ") + message)
        if not ok:
            failures.append(message)

    retired = [r for r in kanji if int(r[5]) == RETIRED]
    kanji = [r for r in kanji if int(r[5]) != RETIRED]
    print(f"retired records (found by id only): {len(retired)}")
    primary, categories = {}, {}
    for ident, ch, reading, new, old, category in kanji:
        primary.setdefault(ch, (reading, int(new), int(old)))
        categories[ch] = int(category)
    print("records by category:", dict(sorted(Counter(int(r[5]) for r in kanji).items())))
    print("characters by category:", dict(sorted(Counter(categories.values()).items())))

    official = {NON_BMP_STAND_INS.get(ch, ch) for ch, e in inputs.kanjidic.items() if e.grade}
    missing = sorted(ch for ch in official if categories.get(ch) not in (1, 2))
    check(not missing, f"常用 and 人名用 kanji with category 1 or 2: {len(official) - len(missing)}"
                       f" of {len(official)} {''.join(missing)}")
    kana_missing = [ch for ch in HIRAGANA + KATAKANA if categories.get(ch) not in (3, 4)]
    check(not kana_missing, f"kana present: {''.join(kana_missing) or 'all'}")
    check(categories.get(ITERATION_MARK) in (1, 2, 3, 4), "々 usable in names")
    check(all(ord(ch) <= 0xFFFF for ch in categories), "no character outside the BMP")
    check(categories.get("叱") == 1, "叱 shipped for 𠮟")

    fixes = inputs.new_fixes
    disagree = [ch for ch in official if ch in primary and ch not in fixes
                and inputs.kanjidic[ch].strokes != primary[ch][1]]
    check(not disagree, f"new-form counts agree with KANJIDIC2 except {len(fixes)} fixes {''.join(disagree)}")

    compared, stroke_differences = kangxi.differences_in(inputs)
    unexplained = kangxi.unexplained(stroke_differences,
                                     kangxi.read_recorded_file(DATA / "stroke-schools.md"))
    check(not unexplained, f"old-form counts against the 康熙字典 (kRSKangXi): {compared - len(stroke_differences)}"
                           f" of {compared} agree, {len(stroke_differences)} differ as stroke-schools.md records"
                           f" {'; '.join(unexplained)}")

    unsuitable, unfit = curated.read_unsuitable(DATA / "unsuitable-kanji.txt")
    natural_bad = sorted(ch for ch in unsuitable if categories.get(ch) == 2)
    check(not natural_bad, f"unsuitable kanji in category 2: {''.join(natural_bad) or 'none'}")

    limits = all(0 <= int(r[3]) <= MAX_STROKES and 0 <= int(r[4]) <= MAX_STROKES
                 and 0 < len(r[2].encode()) <= MAX_READING_BYTES
                 and len(r[1].encode()) <= MAX_CHARACTER_BYTES and 0 <= int(r[0]) < 2**31
                 for r in kanji)
    check(limits, "record limits: strokes 0..63, reading 1..63 bytes, character <= 15 bytes, ids 32-bit")

    sexes = Counter(r[3] for r in names)
    boys = sum(n for s, n in sexes.items() if is_for(s, BOYS))
    girls = sum(n for s, n in sexes.items() if is_for(s, GIRLS))
    print(f"names: {dict(sorted(sexes.items()))}; boys {boys}, girls {girls}")
    check(boys >= 55000 and girls >= 80000, "at least 55,000 boys' and 80,000 girls' names")

    with_unfit = [r[0] for r in names if set(r[0]) & unfit]
    check(not with_unfit, f"names with a character unfit for names: {len(with_unfit)} {' '.join(with_unfit[:10])}")

    readings = readings_table(inputs.kanjidic, inputs.unihan)
    name_kanji = name_kanji_of(inputs.kanjidic, readings)
    usable = given_name_characters(name_kanji, unfit)
    tried = len(gather(inputs.enamdict_names, usable, inputs.curated_names))
    # The given names the two clean-up rules leave out, each name and reading once.
    usable_by_law = given_name_characters(name_kanji, set())
    given = {(e.text, to_hiragana(e.reading)): e for e in inputs.enamdict_names
             if sex_of_tags(e.text, e.tags) and usable_name(e.text, usable_by_law)}
    left_out_unfit = sum(1 for text, _ in given if set(text) & unfit)
    full_names = FullNames(inputs.enamdict_names)
    left_out_full = Counter(full_names.why(e) for e in given.values())
    del left_out_full[None]
    print(f"ENAMDICT given names left out: {left_out_unfit} with a character unfit for names;"
          f" full names: {dict(left_out_full)}")
    print(f"split rate: {len(names)} of {tried} usable given names ({100 * len(names) / tried:.1f} %)")
    with_mark = sum(1 for r in names if ITERATION_MARK in r[0])
    check(with_mark > 0, f"names with 々: {with_mark}")

    by_key = {(r[0], r[1]): r[3] for r in names}
    popular = curated.read_rows(DATA / "popular-names.tsv")
    wrong = [f"{t} {r}" for t, r, s in popular if by_key.get((t, r)) != s]
    check(not wrong, f"popular names present with their sex: {len(popular) - len(wrong)} of {len(popular)}"
                     f" {'; '.join(wrong)}")
    print("popular names by sex:", dict(sorted(Counter(s for _, _, s in popular).items())))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
