"""A tiny set of inputs for running the whole pipeline in a test."""

import _path  # noqa: F401
from kana import HIRAGANA, KATAKANA, SYMBOLS
from pipeline import Inputs
from sources import EnamdictName, KanjidicEntry

UNIHAN = {"沢": {"kRSUnicode": "85.4", "kRSAdobe_Japan1_6": "C+1+85.3.4"}}


def entry(ch, grade, strokes, *readings):
    return KanjidicEntry(ch, grade, strokes, list(readings))


def kanjidic():
    return {
        "奈": entry("奈", 4, 8, ("on", "ナ")),
        "子": entry("子", 1, 3, ("on", "シ"), ("kun", "こ")),
        "翔": entry("翔", 9, 12, ("on", "ショウ"), ("kun", "かけ.る"), ("nanori", "と")),
        "陽": entry("陽", 3, 12, ("on", "ヨウ"), ("nanori", "はる")),
        "沢": entry("沢", 7, 7, ("on", "タク"), ("kun", "さわ")),
        "髙": entry("髙", None, 11, ("on", "コウ")),
    }


def inputs(extra_names=()):
    names = [EnamdictName("奈々子", "ななこ", frozenset({"f"})),
             EnamdictName("奈々", "なな", frozenset({"f"})),
             EnamdictName("奈々翔", "ななと", frozenset({"f"})),
             EnamdictName("子々", "ここ", frozenset({"f"})),  # 々 こ: one name only
             EnamdictName("陽翔", "はると", frozenset({"f"})),
             EnamdictName("翔", "かける", frozenset({"m", "s"})),
             EnamdictName("翔子", "しょうこ", frozenset({"g"})),
             EnamdictName("沢子", "さわこ", frozenset({"p"}))]  # a place: not a given name
    names += list(extra_names)
    return Inputs(kanjidic=kanjidic(), unihan=UNIHAN, enamdict_names=names,
                  old_forms={}, new_fixes={}, kana_strokes=dict.fromkeys(HIRAGANA + KATAKANA + SYMBOLS, 2) | {"々": 3},
                  unsuitable=set(), unfit_for_names=set(), curated_names=[("陽翔", "はると", "m")])
