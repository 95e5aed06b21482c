"""Kanji that ENAMDICT uses as a whole ending unrelated to any of their readings.

ENAMDICT writes a few hundred given names with 赦 as the ending じろう (愛赦 あいじろう,
一赦 いちじろう): no one is given such a name, and the splitter learns じろう as a reading of 赦
from them.  A kanji is such a stand-in when, among the split given names of two characters or
more that end in it,

- at least MIN_NAMES give it a reading of two kana or more that holds none of its own
  KANJIDIC2 readings (nor their rendaku or sokuon forms) and begins none of them, and
- these are more than MIN_SHARE of all those names.

A genuine name reading KANJIDIC2 lacks (倖 ゆき, 叙 のぶ, 英 ふさ) is either the reading of a
minority of the names the kanji ends, beside its own readings, or found in a handful of names
(倖 ゆき: 14 of 18), so both bounds are needed.  Such readings are the stand-in's bogus
endings: the names giving the kanji one anywhere are left out, and so are the readings.
"""

from collections import Counter, defaultdict

from kana import ITERATION_MARK, is_kana
from readings import spoken_forms

MIN_NAMES = 20
MIN_SHARE = 0.5
MIN_ENDING_LENGTH = 2


def _is_foreign(reading, forms):
    return (len(reading) >= MIN_ENDING_LENGTH and not any(f in reading for f in forms)
            and not any(f.startswith(reading) for f in forms))


def bogus_endings(splits, source_readings):
    """{(kanji, bogus ending)}; splits: {(text, reading): per-character readings};
    source_readings: {character: BaseReadings} from KANJIDIC2."""
    ending = Counter()
    foreign = defaultdict(Counter)
    forms = {}
    for (text, _), parts in splits.items():
        ch, reading = text[-1], parts[-1]
        if len(text) < 2 or is_kana(ch) or ch == ITERATION_MARK or ch not in source_readings:
            continue
        ending[ch] += 1
        if ch not in forms:
            forms[ch] = spoken_forms(source_readings[ch])
        if _is_foreign(reading, forms[ch]):
            foreign[ch][reading] += 1
    return {(ch, reading) for ch, readings in foreign.items()
            if sum(readings.values()) >= MIN_NAMES and sum(readings.values()) > MIN_SHARE * ending[ch]
            for reading in readings}


def without_readings(splits, pairs):
    """The splits without the names that give a character one of the (character, reading) pairs."""
    return {key: parts for key, parts in splits.items() if not pairs.intersection(zip(key[0], parts))}
