"""Every row of the old-form table, counted on the real sources (installed by scripts/check-dictionary-data).

The expected counts come from Unihan's Adobe-Japan1 entries, the Japanese glyphs as drawn: the
entry filed under the KangXi radical (or, for a compatibility ideograph, which KangXi does not
index, under the Unicode radical) gives the written radical and the strokes beyond it.
"""

import unittest

import _path  # noqa: F401
import curated
import generate
from strokes import StrokeCounter

# The school's full radical counts (data/stroke-schools.md); a radical written with fewer strokes
# is counted as its full form.
FULL_RADICALS = {85: 4, 61: 4, 64: 4, 94: 4, 96: 5, 113: 5, 145: 6, 130: 6, 140: 6, 162: 7, 170: 8,
                 163: 7, 184: 9, 199: 11, 203: 12}
# Old forms whose drawn count was checked by hand against the Adobe-Japan1 glyph's: KangXi and
# KANJIDIC2 agree on 寬, 搜, 鬭 and 槪, and 旣 (皀 7 + 旡 4) is the 旣 of 慨 (U+FA3E).
DRAWN_BY_HAND = {"寬": 15, "搜": 13, "鬭": 24, "旣": 11, "槪": 15, "\uFA3E": 14}

COUNTER = None
UNIHAN = None
OLD_FORMS = []
NAME_KANJI = set()


def setUpModule():
    global COUNTER, UNIHAN
    inputs = generate.read_inputs()
    UNIHAN = inputs.unihan
    NAME_KANJI.update(ch for ch, entry in inputs.kanjidic.items() if entry.grade)
    COUNTER = StrokeCounter(inputs.kanjidic, inputs.unihan, inputs.new_fixes,
                            inputs.old_forms, inputs.kana_strokes)
    seen = set()
    for new, old, *_ in curated.read_rows(generate.DATA / "old-forms.tsv"):
        if new not in seen:  # the first old form listed is the one counted
            seen.add(new)
            OLD_FORMS.append((new, old))


def radical_of(fields):
    value = fields.get("kRSKangXi") or fields["kRSUnicode"]
    return int(value.split()[0].split(".")[0].rstrip("'"))


def glyph(ch):
    """(radical, written radical strokes, strokes beyond it) of the Japanese glyph."""
    fields = UNIHAN[ch]
    radical = radical_of(fields)
    for entry in fields["kRSAdobe_Japan1_6"].split():
        rad, written, beyond = map(int, entry.split("+")[2].split("."))
        if rad == radical:
            return rad, written, beyond
    raise AssertionError(f"no Adobe-Japan1 entry under radical {radical} for {ch}")


def restored_strokes(ch):
    radical, written, beyond = glyph(ch)
    if radical not in FULL_RADICALS or beyond == 0:
        return 0
    return max(0, FULL_RADICALS[radical] - written)


def drawn_strokes(ch):
    _, written, beyond = glyph(ch)
    return DRAWN_BY_HAND.get(ch, written + beyond)


def japanese_old_shapes():
    """{name kanji: its compatibility ideographs from a Japanese source (JIS X 0213)}."""
    shapes = {}
    for ch, fields in UNIHAN.items():
        variant = fields.get("kCompatibilityVariant")
        if variant and fields.get("kIRG_JSource") and "kRSAdobe_Japan1_6" in fields:
            shapes.setdefault(curated.code_point(variant), []).append(ch)
    return shapes


class OldFormTableTest(unittest.TestCase):
    def test_old_shapes_that_differ_beyond_the_radical_are_counted(self):
        # A name kanji counted as itself must not have a Japanese old shape with other strokes
        # beyond the radical (隆 U+F9DC: 生 with its extra stroke).
        table = dict(OLD_FORMS)
        for new, shapes in sorted(japanese_old_shapes().items()):
            if new in table or new not in NAME_KANJI:
                continue
            for shape in shapes:
                with self.subTest(new=new, shape=f"U+{ord(shape):04X}"):
                    self.assertEqual(glyph(shape)[2], glyph(new)[2])

    def test_old_form_counts_of_name_kanji(self):
        for ch, count in [("隆", 17), ("猪", 13), ("渚", 13), ("琢", 13), ("殺", 11), ("逸", 15),
                          ("海", 11), ("沢", 17), ("郎", 14)]:
            with self.subTest(ch=ch):
                self.assertEqual(COUNTER.old(ch), count)

    def test_the_table_is_read(self):
        self.assertGreater(len(OLD_FORMS), 350)

    def test_every_old_form_gets_its_radical_restored(self):
        for new, old in OLD_FORMS:
            with self.subTest(new=new, old=old):
                self.assertEqual(COUNTER.old(new) - COUNTER.new(old), restored_strokes(old))

    def test_every_old_form_counts_as_drawn(self):
        # The strokes an old shape adds (惠 over 恵, 鄕 over 郷) count, and only once.
        for new, old in OLD_FORMS:
            with self.subTest(new=new, old=old):
                self.assertEqual(COUNTER.old(new), drawn_strokes(old) + restored_strokes(old))


if __name__ == "__main__":
    unittest.main()
