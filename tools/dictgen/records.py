"""The kanji dictionary's records: which readings each character gets, in which order.

Characters are ordered by group, then by code point: name kanji and 々,
hiragana, katakana, other symbols, then the characters known only.  The
records of one character are consecutive and its primary record (the reading
a parent would read first, see primary.py) comes first.
"""

from collections import Counter
from dataclasses import dataclass

from categories import HIRAGANA_CATEGORY, KATAKANA_CATEGORY, KNOWN, NAME, NATURAL, RETIRED, SYMBOL
from kana import ITERATION_MARK, NON_INITIAL
from primary import whole_reading_scores

# A reading that is not a full reading gets a record only when enough names use it.
# Rendaku, sokuon and learned readings are regular enough for two.  A cut-short reading
# (a leading part of a full reading, kun stems included) and a reading of 々 can explain
# almost any name, so with fewer names than the splitter's learning asks for they are
# mostly its noise (響巴 きょう as きょ + う, 亭々子 ていていし).
MIN_NAMES_FOR_VARIANT = 2
MIN_NAMES_FOR_CUT_SHORT = 3

_GROUP = {NATURAL: 0, NAME: 0, HIRAGANA_CATEGORY: 1, KATAKANA_CATEGORY: 2, SYMBOL: 3, KNOWN: 4}


@dataclass(frozen=True)
class Record:
    character: str
    reading: str
    new_strokes: int
    old_strokes: int
    category: int


def reading_use(splits):
    """Counter of (character, reading) over the split names, each name once."""
    use = Counter()
    for (text, _), parts in splits.items():
        use.update(set(zip(text, parts)))
    return use


def _is_cut_short(reading, full):
    return any(f.startswith(reading) and f != reading for f in full)


def _enough_names(reading, full, names):
    minimum = MIN_NAMES_FOR_CUT_SHORT if _is_cut_short(reading, full) else MIN_NAMES_FOR_VARIANT
    return names >= minimum


def name_readings(ch, base, use, votes, curated=frozenset()):
    """The readings of a name-usable character, primary first.

    base: its BaseReadings; use: names per (character, reading); votes: its
    {reading: votes} (primary.reading_votes); curated: (character, reading)
    pairs a curated split needs.  Every full reading, any other reading enough
    names use and every curated one; the whole readings by score, then the
    rest by the number of names using them, then in the source's order.
    """
    used = [r for (c, r), n in use.items()
            if c == ch and r not in base.full and (_enough_names(r, base.full, n) or (c, r) in curated)]
    readings = list(base.full) + sorted(used)
    scores = whole_reading_scores(base.full + base.stems, votes)
    position = {r: i for i, r in enumerate(readings)}
    return sorted(readings, key=lambda r: (-scores.get(r, 0), -use[(ch, r)], position[r]))


def order_key(ch, category):
    return (_GROUP[category], ord(ch))


def build(characters, readings_of, category_of, strokes):
    """Records for every character, in dictionary order.

    readings_of(ch) gives the character's readings, primary first.
    """
    records = []
    for ch in sorted(characters, key=lambda c: order_key(c, category_of(c))):
        category = category_of(ch)
        readings = readings_of(ch)
        if category == KNOWN:
            readings = readings[:1]
        for reading in readings:
            records.append(Record(ch, reading, strokes.new(ch), strokes.old(ch), category))
    return records


def iteration_mark_readings(use):
    """々 has no reading of its own: it gets those enough names give it, the most used first."""
    used = [r for (c, r), n in use.items() if c == ITERATION_MARK and n >= MIN_NAMES_FOR_CUT_SHORT]
    return sorted(used, key=lambda r: (-use[(ITERATION_MARK, r)], r))


def kana_iteration_mark_readings(ch, use):
    """A kana iteration mark reads as itself first, then as the kana it stands for in each name
    (いすゞ: ゞ ず), so a name's reading, its records' readings in order, is written out."""
    return [ch] + sorted(r for (c, r) in use if c == ch and r != ch)


def retired(registry_rows, live):
    """(id, record) for every registered identifier no live record holds, in registry order.

    Saved name lists name characters by identifier, so a record that goes stays loadable by
    its identifier, in a category no search, index or reading list looks at: an old list
    still opens with the same character and strokes.  It keeps its reading unless no record
    may start so (っこ, ん), when it takes its character's primary reading.
    """
    first = {}
    for record in live:
        first.setdefault(record.character, record)
    held = {(r.character, r.reading) for r in live}
    for ch, reading, ident in registry_rows:
        if (ch, reading) in held:
            continue
        primary = first.get(ch)
        if primary is None:
            raise ValueError(f"registered record {ident} {ch} {reading}: the character has no record left")
        if reading[:1] in NON_INITIAL:
            reading = primary.reading
        yield ident, Record(ch, reading, primary.new_strokes, primary.old_strokes, RETIRED)
