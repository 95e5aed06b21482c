"""Readings of a kanji as the name splitter and the records use them."""

import re
from dataclasses import dataclass

from kana import NON_INITIAL, to_hiragana
from splitter import rendaku_forms, sokuon_form

_VARIANT_FIELDS = ("kCompatibilityVariant", "kJinmeiyoKanji", "kZVariant", "kSemanticVariant",
                   "kTraditionalVariant", "kSimplifiedVariant")
_CODE_POINT = re.compile(r"U\+([0-9A-F]{4,5})")


@dataclass(frozen=True)
class BaseReadings:
    # Full readings in KANJIDIC2 order: on in hiragana, kun with the
    # okurigana joined (つ.ぐ -> つぐ), nanori.  These always get a record.
    full: tuple
    # Kun stems (つ.ぐ -> つ): a record only when names use them.
    stems: tuple


def _normalize(kind, text):
    text = to_hiragana(text.replace("-", ""))
    if kind == "kun" and "." in text:
        stem, _, _ = text.partition(".")
        return text.replace(".", ""), stem
    return text, None


def base_readings(entry):
    full, stems = [], []
    for kind, text in entry.readings:
        reading, stem = _normalize(kind, text)
        # A suffix reading (-っこ, -ん) only ever follows another word: no name starts a
        # character with it.
        if not reading or reading[0] in NON_INITIAL:
            continue
        if reading not in full:
            full.append(reading)
        if stem and stem not in stems:
            stems.append(stem)
    stems = [s for s in stems if s not in full]
    return BaseReadings(tuple(full), tuple(stems))


def on_readings(kanjidic):
    """{character: its KANJIDIC2 on readings in hiragana}."""
    return {ch: [to_hiragana(text.replace("-", "")) for kind, text in entry.readings if kind == "on"]
            for ch, entry in kanjidic.items()}


def spoken_forms(base):
    """Every way a name may voice the character's own readings: its full readings and kun
    stems, their rendaku forms and their sokuon forms."""
    forms = set()
    for reading in base.full + base.stems:
        for form in [reading] + rendaku_forms(reading):
            forms.add(form)
            if sokuon_form(form):
                forms.add(sokuon_form(form))
    return forms


# What a one-character name read as a longer name may add to its kanji's reading without
# another character: the 子 or 乃 left out (和 かずこ, 雛 ひなの).
_LEFT_OUT_ENDINGS = ("こ", "の")


def reads_as_a_longer_name(reading, forms):
    """A one-character name read as a name of two characters or more, one of them its own: a
    reading that is not one of the kanji's forms but holds one of at least two kana with at least
    two kana more before or after (吉 れいきち for 礼吉, 要 ようきち for 要吉, 義 よしのり), or with
    the 子 or 乃 left out (和 かずこ, 雛 ひなの).  Shorter additions are how names read a kanji
    (彩 あやか, 晴 はるか, 叶 かなえ)."""
    if reading in forms:
        return False
    for form in forms:
        if len(form) < 2:
            continue
        rest = len(reading) - len(form)
        if reading.startswith(form) and (rest >= 2 or reading[len(form):] in _LEFT_OUT_ENDINGS):
            return True
        if reading.endswith(form) and rest >= 2:
            return True
    return False


def _variants(unihan_fields):
    for key in _VARIANT_FIELDS:
        for code in _CODE_POINT.findall(unihan_fields.get(key, "")):
            yield chr(int(code, 16))


def readings_table(kanjidic, unihan):
    """{character: BaseReadings} for every BMP character with a reading.

    A character without readings of its own (some compatibility ideographs and
    old forms) borrows those of its first variant that has any; characters
    with neither are left out, since a record needs a reading.
    """
    table = {}
    for ch, entry in kanjidic.items():
        if ord(ch) <= 0xFFFF and entry.readings:
            table[ch] = base_readings(entry)
    for ch, entry in kanjidic.items():
        if ord(ch) <= 0xFFFF and not entry.readings:
            for variant in _variants(unihan.get(ch, {})):
                if variant in table:
                    table[ch] = table[variant]
                    break
    return table


MAX_NAME_READING_LENGTH = 4


def with_name_readings(table, names, non_initial, rejected=frozenset(), trusted=lambda name: True):
    """The table with the readings of one-character given names added as full readings.

    A one-character given name is itself a reading its character has in names
    (克 つよし, 萌 めぐみ), the kind KANJIDIC2's nanori list often misses.
    Readings longer than four kana or starting with a kana that cannot start
    one are ignored as noise, and so are the rejected (character, reading) pairs and the names
    trusted((text, reading)) does not trust.
    """
    extra = {}
    for text, reading in sorted(names):
        if (len(text) == 1 and text in table and len(reading) <= MAX_NAME_READING_LENGTH
                and reading[0] not in non_initial and reading not in table[text].full
                and (text, reading) not in rejected and trusted((text, reading))):
            extra.setdefault(text, []).append(reading)
    result = dict(table)
    for ch, readings in extra.items():
        base = table[ch]
        full = base.full + tuple(dict.fromkeys(readings))
        result[ch] = BaseReadings(full, tuple(s for s in base.stems if s not in full))
    return result


def without_rejected(table, rejected):
    """The table without the rejected (character, reading) pairs: a nanori can be a typo too
    (郎 とう, for 富太郎 とみたとう beside とみたろう)."""
    result = dict(table)
    for ch, reading in rejected:
        base = result.get(ch)
        if base and reading in base.full + base.stems:
            result[ch] = BaseReadings(tuple(r for r in base.full if r != reading),
                                      tuple(s for s in base.stems if s != reading))
    return result
