"""Categories of the kanji dictionary's characters.

0 known only, 1 usable in names, 2 usable and natural, 3 katakana,
4 hiragana, 5 other symbols.  々 is usable in names (category 1).  15 marks a
retired record: found by its identifier only (records.retired).
"""

from collections import defaultdict

from kana import HIRAGANA, ITERATION_MARK, KATAKANA, SYMBOLS

KNOWN, NAME, NATURAL, KATAKANA_CATEGORY, HIRAGANA_CATEGORY, SYMBOL = range(6)
RETIRED = 15

# A name kanji is natural when at least this many distinct given names use it.  The name
# dictionary's given names are mostly older ones, so the kanji of today's names are natural
# because curated lists of recent names hold them, not because many names do.
NATURAL_MIN_NAMES = 10


def natural_kanji(name_texts, name_kanji, unsuitable, modern_kanji=frozenset(),
                  min_names=NATURAL_MIN_NAMES):
    """Name kanji used by at least min_names distinct names or by today's names
    (modern_kanji), minus the unsuitable."""
    not_name_kanji = sorted(set(modern_kanji) - set(name_kanji))
    if not_name_kanji:
        raise ValueError(f"kanji of today's names that are no name kanji: {''.join(not_name_kanji)}")
    users = defaultdict(int)
    for text in set(name_texts):
        for ch in set(text):
            users[ch] += 1
    return {ch for ch in name_kanji
            if (users[ch] >= min_names or ch in modern_kanji) and ch not in unsuitable}


def category_of(ch, name_kanji, natural):
    if ch in HIRAGANA:
        return HIRAGANA_CATEGORY
    if ch in KATAKANA:
        return KATAKANA_CATEGORY
    if ch in SYMBOLS:
        return SYMBOL
    if ch == ITERATION_MARK:
        return NAME
    if ch in natural:
        return NATURAL
    if ch in name_kanji:
        return NAME
    return KNOWN
