"""The kanji dictionary's records: which readings each character gets, in which order.

Characters are ordered by group, then by code point: name kanji and 々,
hiragana, katakana, other symbols, then the characters known only.  The
records of one character are consecutive and its primary record (the reading
most names use) comes first.
"""

from collections import Counter
from dataclasses import dataclass

from categories import HIRAGANA_CATEGORY, KATAKANA_CATEGORY, KNOWN, NAME, NATURAL, SYMBOL
from kana import ITERATION_MARK

# A reading that is not a full reading gets a record only when this many names use it.
MIN_NAMES_FOR_EXTRA_READING = 2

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


def name_readings(ch, full, use):
    """The readings of a name-usable character, primary first.

    Every full reading, and any other reading enough names use; ordered by
    the number of names using it, then in the source's order.
    """
    used = [r for (c, r), n in use.items() if c == ch and n >= MIN_NAMES_FOR_EXTRA_READING]
    readings = list(full) + sorted(r for r in used if r not in full)
    position = {r: i for i, r in enumerate(readings)}
    return sorted(readings, key=lambda r: (-use[(ch, r)], position[r]))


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
    """々 has no reading of its own: it gets those names give it."""
    return name_readings(ITERATION_MARK, (), use)
