"""The given names to split: ENAMDICT's given names plus the curated lists."""

from collections import Counter, defaultdict

from art_names import is_art_name, is_family_name, is_title
from full_names import FullNames
from kana import ITERATION_MARK, to_hiragana
from sex import BOYS, GIRLS, combine, is_for, sex_of_entry, sex_of_tags
from sino_names import SinoNames

# The name dictionary's searches look at five positions at most.
MAX_NAME_LENGTH = 5


def usable(text, usable_characters):
    return (0 < len(text) <= MAX_NAME_LENGTH and text[0] != ITERATION_MARK
            and all(ch in usable_characters for ch in text))


# Why a name is left out, in the order the rules are tried.
FULL_NAME, ART_NAME, TITLE, FAMILY_NAME, SINO_NAME = (
    "full names", "art names", "titles and religious names", "family names",
    "art and priest names read in on readings")
# How a name's sex was changed.
MOVED_BY_ENDING, SET_BY_CURATED = "sex from the reading's ending", "sex set or added by the curated lists"
LISTS = (("boys", BOYS), ("girls", GIRLS))


def count_for_lists(counter, rule, sex):
    """Counts a name for each list it is (or would have been) in."""
    for title, wanted in LISTS:
        if is_for(sex, wanted):
            counter[(title, rule)] += 1


def gather(enamdict_names, usable_characters, curated_rows, left_out=None, on_readings=None,
           per_list=None):
    """{(text, reading): sex} for every usable given name.

    enamdict_names holds ENAMDICT's given names and family names.  Entries of
    one name and reading are combined (an (m) entry and an (f) entry make a
    name for both); full names, art names, titles, family names and, given the
    kanji's on readings, names read wholly in on readings like an art or a
    priest's name are left out, each counted in left_out (a Counter) when
    given.  Curated rows (text, reading, sex) then set the sex outright, adding
    the name when ENAMDICT lacks it.  per_list (a Counter) gets, for each list,
    the names each rule left out or moved: keys (list title, rule).
    """
    full_names = FullNames(enamdict_names)
    sino = SinoNames(on_readings or {})
    tags = defaultdict(frozenset)
    given = []
    for entry in enamdict_names:
        key = (entry.text, to_hiragana(entry.reading))
        tags[key] |= entry.tags
        if sex_of_tags(entry.text, entry.tags) is not None and usable(entry.text, usable_characters):
            given.append((key, entry))
    # One entry telling a full name is enough to leave out every entry of that name and reading.
    full = {key for key, entry in given if full_names.why(entry) is not None}
    tagged, names = {}, {}
    for key, entry in given:
        tagged[key] = combine(tagged.get(key), sex_of_tags(entry.text, entry.tags))
        names[key] = combine(names.get(key), sex_of_entry(*key, entry.tags))
    rules = ((FULL_NAME, lambda key: key in full), (ART_NAME, lambda key: is_art_name(*key)),
             (TITLE, lambda key: is_title(*key)), (FAMILY_NAME, lambda key: is_family_name(key[0], tags[key])),
             (SINO_NAME, lambda key: sino.is_art_or_priest_name(*key, tags[key])))
    counts = Counter()
    per_list = Counter() if per_list is None else per_list
    for key in sorted(names):
        reason = next((reason for reason, applies in rules if applies(key)), None)
        if reason is not None:
            counts[reason] += 1
            count_for_lists(per_list, reason, names.pop(key))
        elif names[key] != tagged[key]:
            _count_move(per_list, MOVED_BY_ENDING, tagged[key], names[key])
    if left_out is not None:
        left_out.update({reason: counts[reason] for reason, _ in rules})
    for text, reading, sex in curated_rows:
        if not usable(text, usable_characters):
            raise ValueError(f"curated name with an unusable character: {text}")
        if names.get((text, reading)) != sex:
            _count_move(per_list, SET_BY_CURATED, names.get((text, reading)), sex)
        names[(text, reading)] = sex
    return names


def _count_move(per_list, rule, before, after):
    for title, wanted in LISTS:
        was, now = before is not None and is_for(before, wanted), is_for(after, wanted)
        if was != now:
            per_list[(title, f"{rule}: {'in' if now else 'out'}")] += 1
