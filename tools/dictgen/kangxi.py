"""The old-form counts held against the 康熙字典's.

Unihan's kRSKangXi gives the radical under which the 康熙字典 files a character and the strokes
beyond it; with the full radical's strokes (水 4, 艸 6, 辵 7, 阜 8, 邑 7) that is the count name
judgement tables take from the 康熙字典.  Where the old-form count differs from it, the choice
behind ours is recorded in data/stroke-schools.md, with every kanji it moves, so a parent who
checks a count in a published table finds the rule: a difference nowhere recorded is an error.
"""

import re
from pathlib import Path

from strokes import StrokeCounter

# The first KangXi radical of each stroke count: radicals are numbered by their strokes.
_FIRST_RADICAL_OF_STROKES = [(1, 1), (7, 2), (30, 3), (61, 4), (95, 5), (118, 6), (147, 7), (167, 8),
                             (176, 9), (187, 10), (195, 11), (201, 12), (205, 13), (209, 14),
                             (211, 15), (212, 16), (214, 17)]

# The section of stroke-schools.md that records the differences, and a recorded kanji in its
# table: the character (or U+XXXX for a compatibility ideograph), our count / the 康熙字典's.
SECTION = "## Where the old-form count differs from the 康熙字典"
_RECORDED = re.compile(r"(U\+[0-9A-F]{4,5}|\S) (\d+)/(\d+)")


def radical_strokes(radical):
    """The strokes of the full form of KangXi radical 1..214."""
    return max(strokes for first, strokes in _FIRST_RADICAL_OF_STROKES if radical >= first)


def kangxi_count(unihan_fields):
    """The 康熙字典 count (full radical plus the strokes beyond it), or None when the
    character has no kRSKangXi (the compatibility ideographs)."""
    value = unihan_fields.get("kRSKangXi")
    if not value:
        return None
    radical, beyond = value.split()[0].split(".")
    return radical_strokes(int(radical.rstrip("'"))) + int(beyond)


def differences(name_kanji, old_count, counted_form, unihan):
    """{name kanji: (our old-form count, the 康熙字典's)} where they differ; the 康熙字典 count
    is the one of the form we count (沢 as 澤)."""
    found = {}
    for ch in sorted(name_kanji):
        kangxi = kangxi_count(unihan.get(counted_form(ch), {}))
        if kangxi is not None and old_count(ch) != kangxi:
            found[ch] = (old_count(ch), kangxi)
    return found


def differences_in(inputs):
    """(how many name kanji have a 康熙字典 count, the differences) of the generator's inputs."""
    counter = StrokeCounter(inputs.kanjidic, inputs.unihan, inputs.new_fixes,
                            inputs.old_forms, inputs.kana_strokes)
    name_kanji = {ch for ch, entry in inputs.kanjidic.items() if entry.grade and ord(ch) <= 0xFFFF}

    def counted_form(ch):
        return inputs.old_forms.get(ch, ch)

    compared = sum(1 for ch in name_kanji if kangxi_count(inputs.unihan.get(counted_form(ch), {})) is not None)
    return compared, differences(name_kanji, counter.old, counted_form, inputs.unihan)


def read_recorded(text):
    """{kanji: (our count, the 康熙字典's)} of the table in the SECTION of stroke-schools.md."""
    recorded, inside = {}, False
    for line in text.splitlines():
        if line.startswith("## "):
            inside = line.strip() == SECTION
        elif inside and line.startswith("|") and not line.startswith("|---"):
            cells = line.strip().strip("|").split("|")
            for token in _RECORDED.finditer(cells[-1]):
                ch = token.group(1)
                ch = chr(int(ch[2:], 16)) if ch.startswith("U+") else ch
                if ch in recorded:
                    raise ValueError(f"{ch} is recorded twice in stroke-schools.md")
                recorded[ch] = (int(token.group(2)), int(token.group(3)))
    return recorded


def read_recorded_file(path):
    return read_recorded(Path(path).read_text(encoding="utf-8"))


def unexplained(found, recorded):
    """What the record fails to explain: a difference nowhere recorded, a kanji recorded with
    other counts than ours and the 康熙字典's, a recorded kanji whose counts now agree."""
    problems = []
    for ch, counts in sorted(found.items()):
        if ch not in recorded:
            problems.append(f"{ch} (U+{ord(ch):04X}) {counts[0]}, 康熙字典 {counts[1]}: neither mended nor recorded")
        elif recorded[ch] != counts:
            problems.append(f"{ch} (U+{ord(ch):04X}) {counts[0]}, 康熙字典 {counts[1]}:"
                            f" recorded as {recorded[ch][0]}/{recorded[ch][1]}")
    for ch in sorted(recorded.keys() - found.keys()):
        problems.append(f"{ch} (U+{ord(ch):04X}) is recorded but counts as the 康熙字典 does (or is no name kanji)")
    return problems
