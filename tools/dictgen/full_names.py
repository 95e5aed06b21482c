"""ENAMDICT entries tagged as given names that are a family name and a given name run together.

ENAMDICT files the full names of well-known people among the given names (中村あゆみ (f,h),
井上和彦 (m,h)).  Such an entry is a full name when

- ENAMDICT tags it as one particular person (h) and romanizes it as two words, family name
  first ("Nakamura Ayumi"); a legendary or single name (桃太郎 "Momotarou") is one word; or
- it has at least four characters and splits into a family name in kanji and a given name,
  both ENAMDICT entries, whose readings join to its reading (木村 きむら + 亜希子 あきこ).
  A rest ending in one of the endings that old given names are built with is taken for that
  ending (五郎左衛門 and 千代太郎 are given names, though 五郎 and 千代 are also family names).
"""

from kana import is_kana, to_hiragana
from sources import GIVEN_NAME_TAGS, PERSON_TAG, SURNAME_TAG

MIN_RUN_TOGETHER_LENGTH = 4
COMPOUND_ENDINGS = ("郎", "衛門", "兵衛", "太夫", "大夫", "之助", "之介", "之丞", "之進", "之輔",
                    "之祐", "之亮", "之佑")

PERSON, SURNAME_FIRST = "tagged as a person's full name", "a family name and a given name"


class FullNames:
    def __init__(self, enamdict_names):
        self._surnames = set()
        self._given = set()
        for entry in enamdict_names:
            key = (entry.text, to_hiragana(entry.reading))
            if SURNAME_TAG in entry.tags:
                self._surnames.add(key)
            if entry.tags & GIVEN_NAME_TAGS:
                self._given.add(key)

    def why(self, entry):
        """Why the entry is a full name rather than a given name (PERSON, SURNAME_FIRST), or None."""
        if PERSON_TAG in entry.tags and " " in entry.romanized:
            return PERSON
        if self._begins_with_surname(entry.text, to_hiragana(entry.reading)):
            return SURNAME_FIRST
        return None

    def _begins_with_surname(self, text, reading):
        if len(text) < MIN_RUN_TOGETHER_LENGTH:
            return False
        for cut in range(1, len(text)):
            family, given = text[:cut], text[cut:]
            if any(is_kana(ch) for ch in family) or given.endswith(COMPOUND_ENDINGS):
                continue
            for split in range(1, len(reading)):
                if ((family, reading[:split]) in self._surnames
                        and (given, reading[split:]) in self._given):
                    return True
        return False
