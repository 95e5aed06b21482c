"""Readers for the hand-kept lists in data/: tab-separated, '#' starts a comment line."""

from pathlib import Path


def read_rows(path):
    """The non-comment, non-blank lines of a TSV file, split at tabs."""
    rows = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            rows.append(line.split("\t"))
    return rows


# What a line of unsuitable-kanji.txt keeps its characters out of.
UNFIT_FOR_NAMES, NOT_NATURAL = "names", "natural"


def read_unsuitable(path):
    """(every listed character, the characters kept out of names) of unsuitable-kanji.txt.

    Every listed character is kept out of the natural kanji; those of a "names" line are
    also kept out of the given names.
    """
    listed, unfit_for_names = set(), set()
    for scope, characters, _reason in read_rows(path):
        if scope not in (UNFIT_FOR_NAMES, NOT_NATURAL):
            raise ValueError(f"unknown scope {scope!r} in {path}")
        listed.update(characters)
        if scope == UNFIT_FOR_NAMES:
            unfit_for_names.update(characters)
    return listed, unfit_for_names


def code_point(text):
    """The character a U+XXXX column names."""
    return chr(int(text.removeprefix("U+"), 16))
