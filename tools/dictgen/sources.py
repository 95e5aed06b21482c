"""Readers for the Debian-packaged sources.

KANJIDIC2 (kanjidic-xml), ENAMDICT (enamdict, EUC-JP), EDICT (edict, EUC-JP)
and Unihan (unicode-data, bzip2-compressed text) are read here and nowhere
else, so the rest of the generator works on plain Python values.  KANJIDIC2's frequency
and SKIP fields are separately owned and deliberately never read.
"""

import bz2
import gzip
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

KANJIDIC2 = "/usr/share/edict/kanjidic2.xml.gz"
ENAMDICT = "/usr/share/edict/enamdict"
EDICT = "/usr/share/edict/edict"
UNIHAN_DIR = "/usr/share/unicode"

UNIHAN_FIELDS = (
    "kRSUnicode",
    "kRSKangXi",
    "kRSAdobe_Japan1_6",
    "kTotalStrokes",
    "kJoyoKanji",
    "kJinmeiyoKanji",
    "kCompatibilityVariant",
    "kTraditionalVariant",
    "kSemanticVariant",
    "kZVariant",
    "kIRG_JSource",
)


@dataclass
class KanjidicEntry:
    literal: str
    grade: int | None
    strokes: int | None
    # (kind, text) in file order; kind is "on", "kun" or "nanori".
    readings: list = field(default_factory=list)


def read_kanjidic(path=KANJIDIC2):
    """Returns {character: KanjidicEntry} for every character of the file."""
    entries = {}
    with gzip.open(path, "rb") as stream:
        for _, element in ET.iterparse(stream):
            if element.tag != "character":
                continue
            literal = element.findtext("literal")
            grade = element.findtext("misc/grade")
            counts = element.findall("misc/stroke_count")
            entry = KanjidicEntry(
                literal=literal,
                grade=int(grade) if grade else None,
                strokes=int(counts[0].text) if counts else None,
            )
            for reading in element.iter("reading"):
                kind = {"ja_on": "on", "ja_kun": "kun"}.get(reading.get("r_type"))
                if kind:
                    entry.readings.append((kind, reading.text))
            for nanori in element.iter("nanori"):
                entry.readings.append(("nanori", nanori.text))
            entries[literal] = entry
            element.clear()
    return entries


def _code_point(text):
    return chr(int(text[2:], 16))


def read_unihan(directory=UNIHAN_DIR, fields=UNIHAN_FIELDS):
    """Returns {character: {field: value}} for the fields the generator uses."""
    wanted = set(fields)
    result = {}
    for name in ("IRGSources", "OtherMappings", "RadicalStrokeCounts", "Variants"):
        with bz2.open(f"{directory}/Unihan_{name}.txt.bz2", "rt", encoding="utf-8") as stream:
            for line in stream:
                if line.startswith("#") or not line.strip():
                    continue
                code, key, value = line.rstrip("\n").split("\t", 2)
                if key in wanted:
                    result.setdefault(_code_point(code), {})[key] = value
    return result


@dataclass(frozen=True)
class EnamdictName:
    text: str
    reading: str
    tags: frozenset
    # The first gloss up to its note: "Nakamura Ayumi" for "Nakamura Ayumi (1966.6.28-)".
    romanized: str = ""


_ENAMDICT_LINE = re.compile(r"^(\S+) (?:\[(\S+)\] )?/\(([^)]*)\) ?([^/(]*)")
GIVEN_NAME_TAGS = frozenset({"m", "f", "g"})
SURNAME_TAG = "s"
# ENAMDICT's tag for the full name of one particular person.
PERSON_TAG = "h"
# A person's name not yet known to be a given or a family name.
UNCLASSIFIED_TAG = "u"


def read_enamdict(path=ENAMDICT):
    """Yields (text, reading, tags, glosses, romanized) for every entry.

    glosses is the rest of the line from the tags on; romanized the first gloss up to its note.

    Kana-only entries have no bracketed reading: their text is their reading.
    """
    with open(path, "rb") as stream:
        for raw in stream:
            line = raw.decode("euc_jp", errors="replace")
            match = _ENAMDICT_LINE.match(line)
            if match:
                text = match.group(1)
                yield (text, match.group(2) or text, frozenset(match.group(3).split(",")),
                       line[match.start(3) - 1:].rstrip("\n/"), match.group(4).strip())


def read_enamdict_names(path=ENAMDICT):
    """Yields the entries tagged as given names (m, f or g), family names (s) or unclassified (u)."""
    wanted = GIVEN_NAME_TAGS | {SURNAME_TAG, UNCLASSIFIED_TAG}
    for text, reading, tags, _, romanized in read_enamdict(path):
        if tags & wanted:
            yield EnamdictName(text, reading, tags, romanized)


@dataclass(frozen=True)
class EdictWord:
    text: str
    reading: str
    common: bool  # EDICT marks the words of everyday use (P)
    # Every sense is marked sensitive, derogatory, vulgar or X-rated (支那 しな, ちび助 ちびすけ).
    offensive: bool = False


_EDICT_LINE = re.compile(r"^(\S+) (?:\[(\S+)\] )?/(.*)")
_SENSE_NUMBER = re.compile(r"\(\d+\)")
_TAGS = re.compile(r"\(([^()]*)\)")
OFFENSIVE_TAGS = frozenset({"sens", "derog", "vulg", "X"})


def is_offensive(glosses):
    """Every sense of an EDICT entry's glosses is marked offensive; tags before the first sense
    number belong to every sense."""
    head, *senses = _SENSE_NUMBER.split(glosses)

    def marked(text):
        return any(OFFENSIVE_TAGS & set(tags.split(",")) for tags in _TAGS.findall(text))

    return marked(head) or (bool(senses) and all(marked(sense) for sense in senses))


def read_edict(path=EDICT):
    """Yields an EdictWord for every headword of the Japanese-English dictionary.

    A kana-only headword has no bracketed reading: its text is its reading.
    """
    with open(path, "rb") as stream:
        next(stream)  # the first line describes the file
        for raw in stream:
            match = _EDICT_LINE.match(raw.decode("euc_jp", errors="replace"))
            if match:
                text, glosses = match.group(1), match.group(3)
                yield EdictWord(text, match.group(2) or text, "/(P)/" in glosses, is_offensive(glosses))
