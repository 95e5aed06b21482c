"""How ENAMDICT's given names use each reading.

A reading that many of ENAMDICT's given names share is one parents give: ゆうき, さくら and
あい are read so by hundreds of names each.  A reading found in one or two entries is an
oddity's, and sometimes a word's or a nickname's (縫芽理 ぬめり, ワカメ).  The sex of the names
sharing a reading also tells the sex of one more: ENAMDICT tags many old boys' names (f) one by
one (好文 よしふみ, 則行 のりゆき, トシノブ), while all the other names read so are boys'.
"""

from collections import defaultdict

from kana import to_hiragana, written_out
from sources import GIVEN_NAME_TAGS, UNCLASSIFIED_TAG

# A reading is a boys' reading when at least this many names read so are boys' ((m), or (g)
# without (f)), and at least this many times the names tagged (f).
MIN_BOYS_NAMES = 3
BOYS_TO_GIRLS = 3
# A reading in the plain form of a verb, ...む or ...る of three kana or more (修む おさむ, 優る すぐる,
# 至る いたる, 弘む ひろむ), is an old boys' name form: twice as many boys' names are enough.  ENAMDICT
# tags many boys' names read so (f) (浩夢 ひろむ, 優 すぐる), while the ones girls are given too are read
# by about as many girls' names as boys' or more (みつる, ゆずる, かおる, ひかる, みちる, めぐむ).
VERB_FORM_ENDINGS = ("む", "る")
VERB_FORM_BOYS_TO_GIRLS = 2


class GivenReadings:
    def __init__(self, enamdict_names):
        self._names = defaultdict(set)
        self._boys = defaultdict(set)
        self._girls = defaultdict(set)
        for entry in enamdict_names:
            reading = written_out(to_hiragana(entry.reading))
            if entry.tags & (GIVEN_NAME_TAGS | {UNCLASSIFIED_TAG}):
                self._names[reading].add(entry.text)
            if not entry.tags & GIVEN_NAME_TAGS:
                continue
            if "f" in entry.tags:
                self._girls[reading].add(entry.text)
            if "m" in entry.tags or "f" not in entry.tags:
                self._boys[reading].add(entry.text)

    def names_read(self, reading):
        """How many of ENAMDICT's given names and unclassified names (distinct texts) are read so."""
        return len(self._names.get(reading, ()))

    def sharing(self, reading):
        """(boys' names, girls' names) of ENAMDICT read so."""
        return len(self._boys.get(reading, ())), len(self._girls.get(reading, ()))

    def is_boys_reading(self, reading):
        boys, girls = len(self._boys.get(reading, ())), len(self._girls.get(reading, ()))
        verb_form = len(reading) >= 3 and reading.endswith(VERB_FORM_ENDINGS)
        return boys >= MIN_BOYS_NAMES and boys >= (VERB_FORM_BOYS_TO_GIRLS if verb_form else BOYS_TO_GIRLS) * girls
