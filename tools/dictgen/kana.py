"""The kana the dictionary carries and their conversion to hiragana."""

HIRAGANA = [chr(c) for c in range(0x3041, 0x3097)] + ["ゝ", "ゞ"]
# ヶ is left out: in names it stands for a particle (霞ヶ関), so it is a symbol.
KATAKANA = [chr(c) for c in range(0x30A1, 0x30FB) if chr(c) != "ヶ"] + ["ー", "ヽ", "ヾ"]
SYMBOLS = ["ヶ"]
ITERATION_MARK = "々"

SMALL_KANA = set("ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ")
# The sounds of foreign words: no reading of a kanji holds them (ふぁ, てぃ, ゔぃ, ー).
FOREIGN_SOUNDS = frozenset("ぁぃぅぇぉゎゔー")
# A reading cannot start with these: they only ever follow another kana.
NON_INITIAL = SMALL_KANA | set("んっーン")


def to_hiragana(text):
    """Katakana to hiragana; ー and anything else unchanged."""
    out = []
    for ch in text:
        code = ord(ch)
        if 0x30A1 <= code <= 0x30F6 or code in (0x30FD, 0x30FE):
            out.append(chr(code - 0x60))
        else:
            out.append(ch)
    return "".join(out)


def is_kana(ch):
    return ch in _KANA_SET


_KANA_SET = set(HIRAGANA) | set(KATAKANA)


# Kana iteration marks: ゝ repeats the kana before it, ゞ repeats it voiced (たゞし is ただし).
_REPEAT, _REPEAT_VOICED = set("ゝヽ"), set("ゞヾ")
KANA_ITERATION_MARKS = frozenset(_REPEAT | _REPEAT_VOICED)
_VOICEABLE = set("かきくけこさしすせそたちつてとはひふへほカキクケコサシスセソタチツテトハヒフヘホ")


def written_out(text):
    """The text with each kana iteration mark after a kana replaced by the kana it stands for."""
    out = []
    for ch in text:
        before = out[-1] if out and is_kana(out[-1]) and out[-1] not in _REPEAT | _REPEAT_VOICED else None
        if before and ch in _REPEAT:
            ch = before
        elif before and ch in _REPEAT_VOICED:
            ch = chr(ord(before) + 1) if before in _VOICEABLE else before
        out.append(ch)
    return "".join(out)
