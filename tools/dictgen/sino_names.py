"""Art and priest names read wholly in Sino-Japanese (on) readings.

ENAMDICT's (g) entries, "given name, sex not known", hold thousands of names of haiku poets,
painters, performers and priests: two or three kanji each read in an on reading, ending in a
character no given name ends in (萱山 けんざん, 徳水 とくすい, 橋村 きょうそん, 常然 じょうねん,
良純 りょうじゅん, 教如 きょうにょ).  Given names read so end in one of a few elements: the
ordinal and the old suffixes (健一 けんいち, 修治 しゅうじ, 隆造 りゅうぞう, 昇吉 しょうきち, 謙作
けんさく, 譲平 じょうへい, 右衛門 うえもん), or the modern ones (雄大 ゆうだい, 悠生 ゆうせい, 英輝
えいき, 大雅 たいが, 健太 けんた).  A name ENAMDICT tags for a sex (m or f) is someone's given name
and stays, whatever its reading.
"""

from kana import is_kana
from splitter import rendaku_forms, sokuon_form

# The reading of the last character of an on-read given name.
GIVEN_NAME_ON_ENDINGS = frozenset((
    "いち", "じ", "ぞう", "ご", "さく", "きち", "へい", "ぺい", "べい", "しち", "はち", "ろう",
    "た", "だ", "や", "ま", "き", "が", "せい", "だい", "と", "もん"))
MIN_LENGTH = 2


def on_forms(on_readings):
    """Every form the on readings take in a name: as read, voiced, and cut short by っ."""
    forms = set()
    for reading in on_readings:
        for form in [reading] + rendaku_forms(reading):
            forms.add(form)
            if sokuon_form(form):
                forms.add(sokuon_form(form))
    return forms


class SinoNames:
    def __init__(self, on_readings):
        """on_readings: {kanji: its KANJIDIC2 on readings in hiragana}."""
        self._forms = {ch: on_forms(readings) for ch, readings in on_readings.items()}

    def is_art_or_priest_name(self, text, reading, tags):
        """tags: ENAMDICT's tags of every entry of this text and reading."""
        if tags & {"m", "f"} or len(text) < MIN_LENGTH or any(is_kana(ch) for ch in text):
            return False
        lasts = self._last_parts(text, reading)
        return bool(lasts) and all(last not in GIVEN_NAME_ON_ENDINGS for last in lasts)

    def _last_parts(self, text, reading):
        """The readings of the last character in every split of the reading into on forms."""
        forms = self._forms.get(text[0], ())
        if len(text) == 1:
            return [reading] if reading in forms else []
        return [last for form in forms if reading.startswith(form) and len(form) < len(reading)
                for last in self._last_parts(text[1:], reading[len(form):])]
