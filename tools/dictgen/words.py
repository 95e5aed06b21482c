"""ENAMDICT given names that are ordinary words, told by EDICT, the Japanese-English dictionary.

ENAMDICT files words and nicknames among the given names (ワカメ, ぷりん, 湖水 こすい, ヒトデ, and
words written in name kanji: 侍拳 じげん for 次元, 絵母埜 かいもの for 買い物).  Many real names are
words as well (桜 さくら, 愛 あい, 光 ひかり, 希望 のぞみ), but parents give them: many of ENAMDICT's
given names share their reading.  So a name is taken for a word when at most RARE_READING of
ENAMDICT's given names are read as it is, and it is

- an EDICT word: the same text read the same, or a kana name written as an EDICT word in kana
  (ぷりん for プリン); or
- read as a word of everyday use (EDICT's (P)), whatever its kanji.
"""

from kana import is_kana, to_hiragana

RARE_READING = 3


class Words:
    def __init__(self, edict_words):
        """edict_words: iterable of sources.EdictWord."""
        self._words = set()
        self._kana_words = set()
        self._common_readings = set()
        for word in edict_words:
            reading = to_hiragana(word.reading)
            self._words.add((word.text, reading))
            if all(is_kana(ch) for ch in word.text):
                self._kana_words.add(to_hiragana(word.text))
            if word.common:
                self._common_readings.add(reading)

    def is_word(self, text, reading):
        """The name is an EDICT word: the same text read the same, or the same kana."""
        if all(is_kana(ch) for ch in text):
            return to_hiragana(text) in self._kana_words
        return (text, reading) in self._words

    def sounds_like_common_word(self, reading):
        return reading in self._common_readings
