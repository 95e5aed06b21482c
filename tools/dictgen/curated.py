"""Readers for the hand-kept lists in data/: tab-separated, '#' starts a comment line."""

from pathlib import Path


def read_rows(path):
    """The non-comment, non-blank lines of a TSV file, split at tabs."""
    rows = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            rows.append(line.split("\t"))
    return rows


def read_characters(path):
    """Every character on the non-comment lines of a list file."""
    chars = set()
    for row in read_rows(path):
        chars.update(ch for ch in "".join(row) if not ch.isspace())
    return chars


def code_point(text):
    """The character a U+XXXX column names."""
    return chr(int(text.removeprefix("U+"), 16))
