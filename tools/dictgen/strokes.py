"""Stroke counts under the two counting methods.

New form (新体字): KANJIDIC2's first stroke count, corrected by the hand-checked
fixes list; kana from the kana table.

Old form (本体字), first rule that applies:
1. the numerals 一..十 count as their value;
2. a character with an official old form is counted as that form;
3. radical restoration on the (possibly replaced) character: the written
   radical (氵, 扌, 艹, 阝, 飠, 麦, 黒 ...) is counted as the full radical it stands for.
"""

NUMERALS = {ch: value for value, ch in enumerate("一二三四五六七八九十", start=1)}

# KangXi radical -> (written stroke counts that are abbreviations, full count).
# A written count outside the set is the full form already (水 in 泉, 心 in 恵).
# 罒 (122) and 耂 (125) are counted as written: see data/stroke-schools.md.
RESTORED_RADICALS = {
    85: ({3}, 4),      # 氵 -> 水
    61: ({3}, 4),      # 忄 -> 心
    64: ({3}, 4),      # 扌 -> 手
    94: ({3}, 4),      # 犭 -> 犬
    96: ({4}, 5),      # 王 -> 玉
    113: ({4}, 5),     # 礻 -> 示
    145: ({5}, 6),     # 衤 -> 衣
    130: ({4}, 6),     # 月 (肉) -> 肉; radical 74 月 is a different radical
    140: ({3, 4}, 6),  # 艹 -> 艸
    162: ({3, 4}, 7),  # 辶 -> 辵
    170: ({3}, 8),     # 阝 on the left -> 阜
    163: ({3}, 7),     # 阝 on the right -> 邑
    184: ({8}, 9),     # 飠 -> 食
    199: ({7}, 11),    # 麦 -> 麥 (麺 20)
    203: ({11}, 12),   # 黒 -> 黑 (黛 17)
}


def _radical(unihan_fields, key):
    value = unihan_fields.get(key)
    if not value:
        return None
    return int(value.split()[0].split(".")[0].rstrip("'"))


def written_radical(unihan_fields):
    """(radical, written radical strokes, residual strokes) from the Adobe-Japan1
    entry whose radical is the Unicode radical, or else the KangXi radical (萬 is
    filed under 禸 by Unicode and under 艸 by KangXi and Adobe-Japan1), or None."""
    entries = [entry.split("+")[2].split(".")
               for entry in unihan_fields.get("kRSAdobe_Japan1_6", "").split()]
    for radical in (_radical(unihan_fields, "kRSUnicode"), _radical(unihan_fields, "kRSKangXi")):
        for rad, written, residual in entries:
            if int(rad) == radical:
                return radical, int(written), int(residual)
    return None


class StrokeCounter:
    def __init__(self, kanjidic, unihan, new_fixes, old_forms, kana_strokes):
        self._kanjidic = kanjidic
        self._unihan = unihan
        self._new_fixes = new_fixes
        self._old_forms = old_forms
        self._kana = kana_strokes

    def new(self, ch):
        if ch in self._kana:
            return self._kana[ch]
        if ch in self._new_fixes:
            return self._new_fixes[ch]
        entry = self._kanjidic.get(ch)
        if entry and entry.strokes:
            return entry.strokes
        # Old forms missing from KANJIDIC2 (旣): the Japanese glyph's count.
        written = written_radical(self._unihan.get(ch, {}))
        if written:
            return written[1] + written[2]
        return int(self._unihan[ch]["kTotalStrokes"].split()[0])

    def old(self, ch):
        if ch in self._kana:
            return self._kana[ch]
        if ch in NUMERALS:
            return NUMERALS[ch]
        form = self._old_forms.get(ch, ch)
        count = self.new(form)
        written = written_radical(self._unihan.get(form, {}))
        if written:
            radical, strokes, residual = written
            abbreviations, full = RESTORED_RADICALS.get(radical, ((), 0))
            if strokes in abbreviations and residual > 0:
                count += full - strokes
        return count
