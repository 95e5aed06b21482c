"""From the sources and curated lists to the lines of the three output files."""

from collections import Counter
from dataclasses import dataclass, field

import categories
import primary
import records
from foreign_endings import bogus_endings, without_readings
from given_readings import GivenReadings
from kana import HIRAGANA, ITERATION_MARK, KANA_ITERATION_MARKS, KATAKANA, NON_INITIAL, SYMBOLS, is_kana
from names import count_for_lists, gather
from readings import (on_readings, reads_as_a_longer_name, readings_table, spoken_forms, with_name_readings,
                      without_rejected)
from splitter import Splitter, learn
from strokes import StrokeCounter
from writer import kanji_lines, name_lines

# Name kanji outside the BMP cannot be keyed by one UTF-16 unit: their
# everyday BMP form is shipped in their place.
NON_BMP_STAND_INS = {"\U00020B9F": "叱"}

# Why split names are left out (Result.left_out, beside names.FULL_NAME and names.ART_NAME).
BOGUS_ENDING, REJECTED_READING = "names with a bogus ending", "names needing a rejected reading"
UNSPLIT, WITHOUT_RECORD = "names that do not split", "names needing a reading without a record"
ONE_OFF_READING = "one-character names read as no reading of the kanji and few other names"
LONGER_NAME_READING = "one-character names read as a longer name holding the kanji's reading"
# A one-character name teaches its character its reading (克 つよし, 萌 めぐみ) when at least this many
# of ENAMDICT's given names are read so: the ones read as no other name are mostly a pen name, a
# foreign name or a typo (山 がんざん, 健 じぇん, 誠 まかと, 香 ころん).
MIN_NAMES_SHARING_ONE_CHARACTER_READING = 3


@dataclass
class Inputs:
    kanjidic: dict          # {character: KanjidicEntry}
    unihan: dict            # {character: {field: value}}
    enamdict_names: list    # [EnamdictName]: given names and family names
    old_forms: dict         # {new form: old form}
    new_fixes: dict         # {character: new-form count}
    kana_strokes: dict      # {kana or mark: count}
    unsuitable: set         # never natural kanji
    unfit_for_names: set    # never in a given name (a part of unsuitable)
    curated_names: list     # [(text, reading, sex)], applied in order
    # {character KANJIDIC2 lacks: character whose readings it shares}
    extra_characters: dict = field(default_factory=dict)
    popular_names: frozenset = frozenset()  # (text, reading) of popular-names.tsv
    # kanji of recent popular names beside popular-names.tsv's: natural unless unsuitable
    modern_name_kanji: frozenset = frozenset()
    # (character, reading) pairs that hand review found bogus: names needing one are left out
    rejected_readings: frozenset = frozenset()
    edict_words: list = field(default_factory=list)  # [EdictWord]: tells the names that are words
    not_given_names: frozenset = frozenset()  # (text, reading) that hand review found no given name
    # {(text, reading): per-character readings} of curated names that no reading of the sources splits
    curated_splits: dict = field(default_factory=dict)


@dataclass
class Result:
    kanji_lines: list
    name_lines: list
    records: list
    names: list             # [(text, reading, ids, sex)]
    splits_tried: int
    learned: dict
    left_out: Counter       # {reason: given names left out}
    per_list: Counter       # {(list title, rule): names the rule left out of or moved in that list}
    bogus_endings: set      # {(kanji, bogus ending)}
    name_only_readings: int  # name-kanji records from no KANJIDIC2 reading
    # [(rule, text, reading, sex before, sex after or None when left out)] of names.gather
    rule_log: list = field(default_factory=list)


def name_kanji_of(kanjidic, readings):
    kanji = set()
    for ch, entry in kanjidic.items():
        if entry.grade is None:
            continue
        ch = NON_BMP_STAND_INS.get(ch, ch)
        if ord(ch) <= 0xFFFF and ch in readings:
            kanji.add(ch)
    return kanji


def given_name_characters(name_kanji, unfit_for_names):
    """The characters a given name of the name dictionary may hold."""
    return (name_kanji - unfit_for_names) | set(HIRAGANA) | set(KATAKANA) | {ITERATION_MARK}


def build(inputs, registry):
    readings = readings_table(inputs.kanjidic, inputs.unihan)
    for ch, same_readings in inputs.extra_characters.items():
        readings[ch] = readings[same_readings]
    source_readings = readings
    name_kanji = name_kanji_of(inputs.kanjidic, readings)
    usable = given_name_characters(name_kanji, inputs.unfit_for_names)
    left_out, per_list, rule_log = Counter(), Counter(), []
    candidates = gather(inputs.enamdict_names, usable, inputs.curated_names, left_out,
                        on_readings(inputs.kanjidic), per_list, inputs.edict_words, inputs.not_given_names,
                        rule_log)
    keys = sorted(candidates)

    rejected = inputs.rejected_readings
    _check_rejected(rejected, source_readings)
    sharing = GivenReadings(inputs.enamdict_names)
    curated = {(text, reading) for text, reading, _ in inputs.curated_names}

    # 吉 れいきち is 礼吉 with 礼 left out: however many names share the reading, it is not 吉's.
    longer = {key for key in keys if len(key[0]) == 1 and key not in curated and key[0] in source_readings
              and reads_as_a_longer_name(key[1], spoken_forms(source_readings[key[0]]))}

    def trusted(name):
        if name in curated:
            return True
        return name not in longer and sharing.names_read(name[1]) >= MIN_NAMES_SHARING_ONE_CHARACTER_READING

    readings = without_rejected(with_name_readings(readings, keys, NON_INITIAL, rejected, trusted), rejected)
    name_readings = {ch: readings[ch] for ch in name_kanji}
    # A name that a rejected reading explains teaches nothing: its typo would only be learned as
    # another wrong reading (啓砂郎 けいさぶろう: 砂 さぶ for 郎 ぶろう).  It keeps a split the other
    # readings give it (慧子 えいこ: 慧 えい + 子 こ, not 子 いこ).
    with_rejected = Splitter(name_readings, _pairs_as_learned(rejected))
    explained_by_rejected = {key for key in keys if _uses_rejected(with_rejected.split(*key), key[0], rejected)}
    learned = learn(Splitter(name_readings, rejected=rejected), [k for k in keys if k not in explained_by_rejected])
    splitter = Splitter(name_readings, learned, rejected)
    splits = {}
    for key in keys:
        parts = splitter.split(*key)
        if parts is not None:
            splits[key] = parts
    needing_rejected = explained_by_rejected - splits.keys()
    for key in longer & splits.keys():
        del splits[key]
    one_off = {key for key in keys if len(key[0]) == 1 and not trusted(key)} - splits.keys() - needing_rejected - longer
    left_out[ONE_OFF_READING] = len(one_off)
    for key in one_off:
        count_for_lists(per_list, ONE_OFF_READING, candidates[key])
    longer -= needing_rejected
    left_out[LONGER_NAME_READING] = len(longer)
    for key in longer:
        count_for_lists(per_list, LONGER_NAME_READING, candidates[key])
    left_out[REJECTED_READING] = len(needing_rejected)
    for key in needing_rejected:
        count_for_lists(per_list, REJECTED_READING, candidates[key])
    bogus = bogus_endings(splits, source_readings)
    kept_splits = without_readings(splits, bogus)
    left_out[BOGUS_ENDING] = len(splits) - len(kept_splits)
    for key in splits.keys() - kept_splits.keys():
        count_for_lists(per_list, BOGUS_ENDING, candidates[key])
    splits = kept_splits
    splits.update(_curated_splits(inputs.curated_splits, candidates))
    curated_pairs = {pair for key, parts in inputs.curated_splits.items() for pair in zip(key[0], parts)}
    use = records.reading_use(splits)
    votes = primary.reading_votes(splits, candidates, inputs.popular_names)

    def readings_of(ch):
        if ch in name_kanji:
            return records.name_readings(ch, readings[ch], use, votes[ch], curated_pairs)
        if ch == ITERATION_MARK:
            return records.iteration_mark_readings(use)
        if ch in KANA_ITERATION_MARKS:
            return records.kana_iteration_mark_readings(ch, use)
        if is_kana(ch) or ch in SYMBOLS:
            return [ch]
        return list(readings[ch].full[:1])

    characters = ({ch for ch in readings if ord(ch) <= 0xFFFF} | name_kanji
                  | set(HIRAGANA) | set(KATAKANA) | set(SYMBOLS) | {ITERATION_MARK})
    # Categories need the names, and the names need the records' readings,
    # which do not depend on categories: settle readings first.
    record_keys = {(ch, r) for ch in characters for r in readings_of(ch)}
    kept = {}
    for (text, reading), parts in splits.items():
        pairs = [(ch, ch if is_kana(ch) and ch not in KANA_ITERATION_MARKS else part)
                 for ch, part in zip(text, parts)]
        if all(pair in record_keys for pair in pairs):
            kept[(text, reading)] = pairs
    for key in candidates.keys() - splits.keys() - needing_rejected - one_off - longer:
        count_for_lists(per_list, UNSPLIT, candidates[key])
    for key in splits.keys() - kept.keys():
        count_for_lists(per_list, WITHOUT_RECORD, candidates[key])
    modern_kanji = inputs.modern_name_kanji | {ch for text, _ in inputs.popular_names
                                               for ch in text if ch in name_kanji}
    natural = categories.natural_kanji([t for t, _ in kept], name_kanji, inputs.unsuitable, modern_kanji)

    strokes = StrokeCounter(inputs.kanjidic, inputs.unihan, inputs.new_fixes,
                            inputs.old_forms, inputs.kana_strokes)
    recs = records.build(characters, readings_of,
                         lambda ch: categories.category_of(ch, name_kanji, natural), strokes)
    ids = [registry.id_for(r.character, r.reading) for r in recs]
    id_of = {(r.character, r.reading): i for r, i in zip(recs, ids)}
    for ident, record in records.retired(registry.rows(), recs):
        recs.append(record)
        ids.append(ident)
    names = [(text, reading, [id_of[p] for p in kept[(text, reading)]], candidates[(text, reading)])
             for text, reading in sorted(kept, key=lambda k: (k[1], k[0]))]
    name_only = sum(1 for r in recs if r.character in name_kanji and r.category != categories.RETIRED
                    and r.reading not in spoken_forms(source_readings[r.character]))
    return Result(kanji_lines(recs, ids), name_lines(names), recs, names, len(keys), learned,
                  left_out, per_list, bogus, name_only, rule_log)


def _check_rejected(rejected, source_readings):
    """A rejected reading is one of a known character's."""
    for ch, reading in sorted(rejected):
        if ch not in source_readings:
            raise ValueError(f"rejected reading {ch} {reading}: the character has no readings")


def _pairs_as_learned(pairs):
    learned = {}
    for ch, reading in pairs:
        learned.setdefault(ch, set()).add(reading)
    return learned


def _uses_rejected(parts, text, rejected):
    return parts is not None and any(pair in rejected for pair in zip(text, parts))


def _curated_splits(curated_splits, candidates):
    """A curated split is for a curated name, one reading per character, joining to its reading."""
    for (text, reading), parts in curated_splits.items():
        if (text, reading) not in candidates or len(parts) != len(text) or "".join(parts) != reading:
            raise ValueError(f"curated split {text} {reading} {' '.join(parts)}: not a name's split")
    return curated_splits
