"""The given names to split: ENAMDICT's given names plus the curated lists."""

from art_names import is_art_name
from full_names import FullNames
from kana import ITERATION_MARK, to_hiragana
from sex import combine, sex_of_tags

# The name dictionary's searches look at five positions at most.
MAX_NAME_LENGTH = 5


def usable(text, usable_characters):
    return (0 < len(text) <= MAX_NAME_LENGTH and text[0] != ITERATION_MARK
            and all(ch in usable_characters for ch in text))


FULL_NAME, ART_NAME = "full names", "art names"


def gather(enamdict_names, usable_characters, curated_rows, left_out=None):
    """{(text, reading): sex} for every usable given name.

    enamdict_names holds ENAMDICT's given names and family names.  Entries of
    one name and reading are combined (an (m) entry and an (f) entry make a
    name for both); full names and art names filed as given names are left
    out, each counted in left_out (a Counter) when given.  Curated rows (text,
    reading, sex) then set the sex outright, adding the name when ENAMDICT
    lacks it.
    """
    full_names = FullNames(enamdict_names)
    given = []
    for entry in enamdict_names:
        sex = sex_of_tags(entry.text, entry.tags)
        if sex is not None and usable(entry.text, usable_characters):
            given.append(((entry.text, to_hiragana(entry.reading)), entry, sex))
    # One entry telling a full name is enough to leave out every entry of that name and reading.
    full = {key for key, entry, _ in given if full_names.why(entry) is not None}
    art = {key for key, _, _ in given if is_art_name(*key)} - full
    if left_out is not None:
        left_out.update({FULL_NAME: len(full), ART_NAME: len(art)})
    names = {}
    for key, _, sex in given:
        if key not in full and key not in art:
            names[key] = combine(names.get(key), sex)
    for text, reading, sex in curated_rows:
        if not usable(text, usable_characters):
            raise ValueError(f"curated name with an unusable character: {text}")
        names[(text, reading)] = sex
    return names
