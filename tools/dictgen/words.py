"""ENAMDICT given names that are ordinary words, told by EDICT, the Japanese-English dictionary.

ENAMDICT files words and nicknames among the given names (ワカメ, ぷりん, 湖水 こすい, ヒトデ, and
words written in name kanji: 侍拳 じげん for 次元, 絵母埜 かいもの for 買い物).  Many real names are
words as well (桜 さくら, 愛 あい, 光 ひかり, 希望 のぞみ), but parents give them: many of ENAMDICT's
given names share their reading.  So a name is taken for a word when at most RARE_READING of
ENAMDICT's given names are read as it is, and it is

- an EDICT word: the same text read the same, or a kana name written as an EDICT word in kana
  (ぷりん for プリン); or
- read as a word of everyday use (EDICT's (P)), whatever its kanji.

A word of everyday use (P) of two characters or more, not all kana, written and read as the name
is a word while at most COMMON_WORD_READING names share the reading, whatever its ending (津波
つなみ, 世界 せかい, 本屋 ほんや, 佳作 かさく): the few names read so are other names' readings, not this
word's.  The words parents give are read by more (双葉 ふたば 12, 若葉 わかば 18, 未来 みらい 60); a few
old ones go (八千代 やちよ, 千鳥 ちどり).  A single character is a name's own word (暁 あかつき, 錦 にしき,
鶴 つる), and so are old women's names in kana (トラ, マス, クマ).  A word every sense of which EDICT
marks sensitive, derogatory, vulgar or X-rated (支那 しな, ちび助 ちびすけ) is never a name, however many
names share its reading.
"""

from kana import is_kana, to_hiragana

RARE_READING = 3
COMMON_WORD_READING = 10


class Words:
    def __init__(self, edict_words):
        """edict_words: iterable of sources.EdictWord."""
        self._words = set()
        self._kana_words = set()
        self._common_readings = set()
        self._common_words = set()
        entries = {}  # {word's key: every entry of it is offensive}
        for word in edict_words:
            reading = to_hiragana(word.reading)
            key = _key(word.text, reading)
            self._words.add((word.text, reading))
            if all(is_kana(ch) for ch in word.text):
                self._kana_words.add(key)
            if word.common:
                self._common_readings.add(reading)
                self._common_words.add(key)
            entries[key] = entries.get(key, True) and word.offensive
        self._offensive = {key for key, offensive in entries.items() if offensive}

    def is_word(self, text, reading):
        """The name is an EDICT word: the same text read the same, or the same kana."""
        if all(is_kana(ch) for ch in text):
            return to_hiragana(text) in self._kana_words
        return (text, reading) in self._words

    def is_common_word(self, text, reading):
        """The name is an EDICT word of everyday use: the same text read the same, or the same kana."""
        return _key(text, reading) in self._common_words

    def is_offensive(self, text, reading):
        """Every EDICT entry of the same text read the same (or the same kana) is offensive."""
        return _key(text, reading) in self._offensive

    def sounds_like_common_word(self, reading):
        return reading in self._common_readings


def _key(text, reading):
    """A kana word is known by its kana in hiragana, any other by its text and reading."""
    return to_hiragana(text) if all(is_kana(ch) for ch in text) else (text, reading)
