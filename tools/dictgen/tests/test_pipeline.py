"""The whole pipeline on a tiny fixture: ids stay stable, output is reproducible."""

import unittest

import fixture
from categories import NAME, NATURAL
from pipeline import LONGER_NAME_READING, ONE_OFF_READING, REJECTED_READING, build
from readings import reads_as_a_longer_name
from registry import Registry
from sources import EnamdictName


def run(registry, extra_names=()):
    return build(fixture.inputs(extra_names), registry)


class RegistryStabilityTest(unittest.TestCase):
    def test_second_run_keeps_ids_and_appends_new_records(self):
        registry = Registry()
        first = run(registry)
        old_ids = {(r.character, r.reading): i for r, i in
                   zip(first.records, (registry.id_for(r.character, r.reading) for r in first.records))}
        reloaded = Registry([line.split("\t") for line in registry.lines()[1:]])
        # 陽 gets a new reading: ひ, from three names that need it.
        second = run(reloaded, [EnamdictName(t, r, frozenset({"m"}))
                                for t, r in [("陽", "ひ"), ("陽子", "ひこ"), ("陽翔", "ひと")]])
        new_ids = {(r.character, r.reading): reloaded.id_for(r.character, r.reading)
                   for r in second.records}
        for key, ident in old_ids.items():
            self.assertEqual(new_ids[key], ident, key)
        self.assertEqual(new_ids[("陽", "ひ")], max(old_ids.values()) + 1)
        self.assertEqual(reloaded.lines()[:len(registry.lines())], registry.lines())

    def test_registry_rows_are_never_moved(self):
        registry = Registry([("子", "こ", "7"), ("髙", "ない", "3")])
        run(registry)
        self.assertEqual(registry.id_for("子", "こ"), 7)
        self.assertEqual(registry.lines()[1:3], ["子\tこ\t7", "髙\tない\t3"])
        self.assertTrue(all(int(line.split("\t")[2]) > 7 for line in registry.lines()[3:]))


    def test_zero_is_never_an_identifier(self):
        # Name-list files end each run of identifiers with 0.
        registry = Registry()
        self.assertEqual(registry.id_for("一", "いち"), 1)
        with self.assertRaises(ValueError):
            Registry([("々", "な", "0")])


class RetiredRecordTest(unittest.TestCase):
    def test_a_record_that_went_stays_loadable_by_its_id(self):
        # Saved lists hold 翔 とぶ (id 90) and 翔 っこ (id 91), which no run makes any more.
        registry = Registry([("翔", "とぶ", "90"), ("翔", "っこ", "91")])
        result = run(registry)
        lines = {line.split("\t")[0]: line.split("\t")[1:] for line in result.kanji_lines[1:]}
        primary = next(r for r in result.records if r.character == "翔")
        self.assertEqual(lines["90"], ["翔", "とぶ", str(primary.new_strokes), str(primary.old_strokes), "15"])
        # no record reads っこ: the retired one takes its character's primary reading
        self.assertEqual(lines["91"][:2], ["翔", primary.reading])
        self.assertEqual(lines["91"][4], "15")
        # and the live records go first, so the character's primary record is still the first
        self.assertLess(list(lines).index(str(registry.id_for("翔", primary.reading))), list(lines).index("90"))


class OutputTest(unittest.TestCase):
    def test_output_is_reproducible(self):
        first, second = run(Registry()), run(Registry())
        self.assertEqual(first.kanji_lines, second.kanji_lines)
        self.assertEqual(first.name_lines, second.name_lines)

    def test_records_and_names(self):
        result = run(Registry())
        by_text = {name[0]: name for name in result.names}
        self.assertEqual(by_text["陽翔"][3], "m")      # curated sex wins over the (f) tag
        self.assertEqual(by_text["翔"][3], "m")
        self.assertEqual(by_text["翔子"][3], "f")      # (g) ending in 子
        self.assertEqual(by_text["奈々子"][3], "f")
        self.assertNotIn("沢子", by_text)              # not tagged as a given name
        records = {(r.character, r.reading): r for r in result.records}
        # 々 takes a reading three names give it; one name's reading is no record,
        # and that name is left out
        self.assertIn(("々", "な"), records)
        self.assertNotIn(("々", "こ"), records)
        self.assertNotIn("子々", by_text)
        # the stem-less nanori と is a record
        self.assertIn(("翔", "と"), records)
        self.assertEqual(records[("髙", "こう")].category, 0)
        self.assertEqual(records[("沢", "たく")].old_strokes, 8)
        characters = [r.character for r in result.records]
        self.assertEqual(characters[-1], "髙")         # known-only characters last
        # the reading names use comes before KANJIDIC2's first reading
        self.assertEqual(result.records[characters.index("陽")].reading, "はる")


class NaturalKanjiTest(unittest.TestCase):
    """Category 2 holds the kanji of today's names, however few of the name dictionary's names use them."""

    def categories(self, **changes):
        inputs = fixture.inputs()
        for field, value in changes.items():
            setattr(inputs, field, value)
        return {r.character: r.category for r in build(inputs, Registry()).records}

    def test_frequency_alone_leaves_the_fixture_without_natural_kanji(self):
        # no kanji of the fixture is used by ten names
        self.assertNotIn(NATURAL, self.categories().values())

    def test_kanji_of_popular_and_modern_names_are_natural_unless_unsuitable(self):
        categories = self.categories(popular_names=frozenset({("陽翔", "はると")}),
                                     modern_name_kanji=frozenset("奈"), unsuitable={"翔"})
        self.assertEqual(categories["陽"], NATURAL)   # a popular name's kanji, used by two names
        self.assertEqual(categories["奈"], NATURAL)   # listed as a kanji of today's names
        self.assertEqual(categories["翔"], NAME)      # a popular name's, but unsuitable
        self.assertEqual(categories["子"], NAME)

    def test_a_modern_kanji_must_be_a_name_kanji(self):
        with self.assertRaises(ValueError):
            self.categories(modern_name_kanji=frozenset("髙"))


class OneCharacterNameTest(unittest.TestCase):
    def test_a_one_character_name_teaches_a_reading_other_names_share(self):
        # 陽 ひなた: ひなた is a given name's reading (奈々 ひなた, ひなた); 翔 かけれ is read as no other name
        names = [EnamdictName(t, r, frozenset({"f"})) for t, r in [("陽", "ひなた"), ("奈々", "ひなた"),
                                                                      ("ひなた", "ひなた"), ("翔", "かけれ")]]
        result = build(fixture.inputs(names), Registry())
        texts = {(name[0], name[1]) for name in result.names}
        self.assertIn(("陽", "ひなた"), texts)
        self.assertNotIn(("翔", "かけれ"), texts)
        self.assertNotIn(("翔", "かけれ"), {(r.character, r.reading) for r in result.records})
        self.assertEqual(result.left_out[ONE_OFF_READING], 1)


class LongerNameReadingTest(unittest.TestCase):
    def test_a_reading_holding_the_kanjis_with_a_character_left_out(self):
        cases = [("れいきち", {"きち", "きつ"}, True),       # 吉 for 礼吉
                 ("ようきち", {"よう", "かなめ"}, True),     # 要 for 要吉
                 ("よしのり", {"ぎ", "よし", "のり"}, True),  # 義 for two characters
                 ("かずこ", {"わ", "かず", "なご"}, True),    # 和 for 和子
                 ("ひなの", {"すう", "ひな"}, True),          # 雛 for 雛乃
                 ("あやか", {"さい", "あや"}, False),         # 彩 あやか: a name's reading
                 ("かなえ", {"きょう", "かな"}, False),       # 叶 かなえ
                 ("めぐみ", {"けい", "めぐ", "めぐみ"}, False),  # a reading of the kanji itself
                 ("はると", {"ひ", "と"}, False)]             # a one-kana form tells nothing
        for reading, forms, longer in cases:
            with self.subTest(reading=reading):
                self.assertEqual(reads_as_a_longer_name(reading, forms), longer)

    def test_a_one_character_name_read_as_a_longer_name_goes_however_many_share_it(self):
        # 翔 しょうこ is 翔子 with 子 left out, though three names are read しょうこ
        names = [EnamdictName(t, r, frozenset({"f"})) for t, r in [("翔", "しょうこ"), ("しょうこ", "しょうこ"),
                                                                      ("陽", "はる")]]
        result = build(fixture.inputs(names), Registry())
        texts = {(name[0], name[1]) for name in result.names}
        self.assertNotIn(("翔", "しょうこ"), texts)
        self.assertNotIn(("翔", "しょうこ"), {(r.character, r.reading) for r in result.records})
        self.assertIn(("翔子", "しょうこ"), texts)
        self.assertIn(("陽", "はる"), texts)
        self.assertEqual(result.left_out[LONGER_NAME_READING], 1)


class KanaIterationMarkTest(unittest.TestCase):
    def test_the_records_of_a_name_spell_its_reading_written_out(self):
        # A name's reading is its records' readings in order: たゞし must read ただし, not たゞし
        names = [EnamdictName("たゞし", "たゞし", frozenset({"m"})), EnamdictName("すゞ", "スヾ", frozenset({"f"}))]
        result = build(fixture.inputs(names), Registry())
        reading_of = {ident: r.reading for r, ident in zip(result.records, (
            int(line.split("\t")[0]) for line in result.kanji_lines[1:]))}
        for text, reading in (("たゞし", "ただし"), ("すゞ", "すず")):
            with self.subTest(text=text):
                name = next(n for n in result.names if n[0] == text)
                self.assertEqual(name[1], reading)
                self.assertEqual("".join(reading_of[i] for i in name[2]), reading)


class RejectedReadingTest(unittest.TestCase):
    def test_names_needing_a_rejected_reading_are_left_out(self):
        names = [EnamdictName(t, r, frozenset({"f"})) for t, r in [("奈子", "なみ"), ("陽子", "はるみ"),
                                                                      ("翔子", "とみ"), ("陽", "はる")]]
        inputs = fixture.inputs(names)
        inputs.rejected_readings = frozenset({("子", "み")})
        result = build(inputs, Registry())
        texts = {(name[0], name[1]) for name in result.names}
        self.assertNotIn(("子", "み"), {(r.character, r.reading) for r in result.records})
        self.assertNotIn(("陽子", "はるみ"), texts)
        self.assertIn(("陽", "はる"), texts)
        self.assertEqual(result.left_out[REJECTED_READING], 3)

    def test_a_typo_goes_and_the_name_read_right_stays(self):
        # 奈翔 なと beside 奈翔 なしょう: a nanori can be a source's typo too (郎 とう of 富太郎 とみたとう)
        names = [EnamdictName("奈翔", r, frozenset({"f"})) for r in ("なと", "なしょう")]
        inputs = fixture.inputs(names)
        inputs.rejected_readings = frozenset({("翔", "と")})
        result = build(inputs, Registry())
        self.assertNotIn(("翔", "と"), {(r.character, r.reading) for r in result.records})
        texts = {(name[0], name[1]) for name in result.names}
        self.assertNotIn(("奈翔", "なと"), texts)
        self.assertIn(("奈翔", "なしょう"), texts)

    def test_names_a_rejected_reading_explains_teach_nothing(self):
        # Without the rule, 子 いこ learned from three names would be replaced by 奈 ない learned from
        # the same three.
        names = [EnamdictName(t, r, frozenset({"f"})) for t, r in [("奈子", "ないこ"), ("陽奈子", "はるないこ"),
                                                                      ("翔奈子", "かけるないこ")]]
        inputs = fixture.inputs(names)
        inputs.rejected_readings = frozenset({("子", "いこ")})
        result = build(inputs, Registry())
        self.assertNotIn(("奈", "ない"), {(r.character, r.reading) for r in result.records})
        self.assertFalse({("奈子", "ないこ"), ("陽奈子", "はるないこ")} & {(n[0], n[1]) for n in result.names})

    def test_an_unknown_character_cannot_be_rejected(self):
        inputs = fixture.inputs()
        inputs.rejected_readings = frozenset({("鬱", "うつ")})
        with self.assertRaises(ValueError):
            build(inputs, Registry())


if __name__ == "__main__":
    unittest.main()


class CuratedSplitTest(unittest.TestCase):
    """翔奈 とび: a popular name no reading explains (翔 と, 奈 び), split by hand."""

    def inputs(self, parts):
        inputs = fixture.inputs()
        inputs.curated_names = inputs.curated_names + [("翔奈", "とび", "m")]
        inputs.curated_splits = {("翔奈", "とび"): parts}
        return inputs

    def test_the_split_makes_the_name_and_its_record(self):
        for parts, made in ((["と", "び"], True), (None, False)):
            with self.subTest(parts=parts):
                inputs = self.inputs(parts)
                if parts is None:
                    inputs.curated_splits = {}
                result = build(inputs, Registry())
                self.assertEqual(("奈", "び") in {(r.character, r.reading) for r in result.records}, made)
                self.assertEqual(("翔奈", "とび") in {(t, r) for t, r, _, _ in result.names}, made)

    def test_a_split_that_does_not_join_to_the_reading_is_an_error(self):
        for parts in (["と", "ぶ"], ["とび"], ["と", "び", "い"]):
            with self.subTest(parts=parts), self.assertRaises(ValueError):
                build(self.inputs(parts), Registry())
