"""The given names to split: ENAMDICT's given names plus the curated lists."""

from collections import Counter, defaultdict

from art_names import is_art_name, is_family_name, is_title
from full_names import FullNames
from given_readings import GivenReadings
from kana import FOREIGN_SOUNDS, ITERATION_MARK, is_kana, to_hiragana, written_out
from sex import BOYS, GIRLS, combine, is_for, sex_by_reading_use, sex_of_entry, sex_of_reading, sex_of_tags
from sino_names import SinoNames
from words import COMMON_WORD_READING, RARE_READING, Words

# The name dictionary's searches look at five positions at most.
MAX_NAME_LENGTH = 5


def usable(text, usable_characters):
    return (0 < len(text) <= MAX_NAME_LENGTH and text[0] != ITERATION_MARK
            and all(ch in usable_characters for ch in text))


# Why a name is left out, in the order the rules are tried.
FULL_NAME, ART_NAME, TITLE, FAMILY_NAME, SINO_NAME, WORD, FOREIGN_SOUND = (
    "full names", "art names", "titles and religious names", "family names",
    "art and priest names read in on readings", "words", "kanji read with a foreign word's sounds")
# How a name's sex was changed.
MOVED_BY_ENDING, MOVED_BY_READING_USE, SET_BY_CURATED = (
    "sex from the reading's ending", "sex from the names sharing the reading",
    "sex set or added by the curated lists")
LISTS = (("boys", BOYS), ("girls", GIRLS))


def count_for_lists(counter, rule, sex):
    """Counts a name for each list it is (or would have been) in."""
    for title, wanted in LISTS:
        if is_for(sex, wanted):
            counter[(title, rule)] += 1


def gather(enamdict_names, usable_characters, curated_rows, left_out=None, on_readings=None,
           per_list=None, edict_words=(), not_given=frozenset(), log=None):
    """{(text, reading): sex} for every usable given name.

    enamdict_names holds ENAMDICT's given names and family names.  Entries of
    one name and reading are combined (an (m) entry and an (f) entry make a
    name for both); a girls' name that the other names of its reading show to
    be a boys' goes to the boys.  Full names, art names, titles, family names,
    given the kanji's on readings names read wholly in on readings like an art
    or a priest's name, given EDICT's words (sources.EdictWord) the words, names
    whose kanji are read with a foreign word's sounds, and the (text, reading) pairs of not_given are left out, each counted in
    left_out (a Counter) when given.  Curated rows (text, reading, sex) then
    set the sex outright, adding the name when ENAMDICT lacks it.  per_list (a
    Counter) gets, for each list, the names each rule left out or moved: keys
    (list title, rule); log (a list) each of them: (rule, text, reading, sex
    before, sex after or None).
    """
    full_names = FullNames(enamdict_names)
    sino = SinoNames(on_readings or {})
    readings = GivenReadings(enamdict_names)
    words = Words(edict_words)
    tags = defaultdict(frozenset)
    given = []
    for entry in enamdict_names:
        key = (entry.text, written_out(to_hiragana(entry.reading)))
        tags[key] |= entry.tags
        if sex_of_tags(entry.text, entry.tags) is not None and usable(entry.text, usable_characters):
            given.append((key, entry))
    # One entry telling a full name is enough to leave out every entry of that name and reading.
    full = {key for key, entry in given if full_names.why(entry) is not None}
    tagged, names = {}, {}
    for key, entry in given:
        tagged[key] = combine(tagged.get(key), sex_of_tags(entry.text, entry.tags))
        names[key] = combine(names.get(key), sex_of_entry(*key, entry.tags))
    by_ending = dict(names)
    for key, sex in by_ending.items():
        names[key] = sex_by_reading_use(*key, sex, tags[key], readings.is_boys_reading(key[1]),
                                        readings.sharing(key[1]))

    def trusted_tags(key):
        # The (f) of a name moved to the boys by the names sharing its reading was wrong: such a name
        # is judged like a (g) one (竹圃 ちくほ, an art name tagged (f)).
        return tags[key] - {"f"} if names[key] != by_ending[key] else tags[key]

    def is_rare_family_name(text, reading):
        # A girls' name that is a family name and few given names are read as: 松本 まつもと,
        # 千葉 ちば (f, s).  Many family names grew from old boys' names (信房, 久政), so theirs stay.
        return (names[(text, reading)] == GIRLS and "s" in tags[(text, reading)] and len(text) > 1
                and readings.names_read(reading) <= RARE_READING)

    def is_word(text, reading):
        if (text, reading) in not_given or words.is_offensive(text, reading):
            return True
        shared = readings.names_read(reading)
        if (len(text) > 1 and not all(is_kana(ch) for ch in text) and shared <= COMMON_WORD_READING
                and words.is_common_word(text, reading)):
            return True  # 津波 つなみ, and 本屋 ほんや, 佳作 かさく with a boys' ending
        if shared > RARE_READING:
            return False
        # Old boys' names are built on endings that make words too (万作 まんさく, 三助 さんすけ,
        # 与太郎 よたろう, 三作 さんさく as 散策): a boys' ending makes a name.  A girls' ending does
        # not (運子 うんこ, 羽香 ばか).
        return sex_of_reading(text, reading) != BOYS and (words.is_word(text, reading)
                                                          or words.sounds_like_common_word(reading))

    rules = ((FULL_NAME, lambda key: key in full), (ART_NAME, lambda key: is_art_name(*key)),
             (TITLE, lambda key: is_title(*key)),
             (FAMILY_NAME, lambda key: is_family_name(key[0], tags[key]) or is_rare_family_name(*key)),
             (SINO_NAME, lambda key: sino.is_art_or_priest_name(*key, trusted_tags(key))),
             (WORD, lambda key: is_word(*key)),
             (FOREIGN_SOUND, lambda key: has_foreign_kanji_reading(*key)))
    counts, moves = Counter(), []
    per_list = Counter() if per_list is None else per_list
    for key in sorted(names):
        reason = next((reason for reason, applies in rules if applies(key)), None)
        if reason is not None:
            counts[reason] += 1
            sex = names.pop(key)
            count_for_lists(per_list, reason, sex)
            moves.append((reason, *key, sex, None))
        else:
            if by_ending[key] != tagged[key]:
                moves.append((MOVED_BY_ENDING, *key, tagged[key], by_ending[key]))
            if names[key] != by_ending[key]:
                moves.append((MOVED_BY_READING_USE, *key, by_ending[key], names[key]))
    if left_out is not None:
        left_out.update({reason: counts[reason] for reason, _ in rules})
    for text, reading, sex in curated_rows:
        if not usable(text, usable_characters):
            raise ValueError(f"curated name with an unusable character: {text}")
        if names.get((text, reading)) != sex:
            moves.append((SET_BY_CURATED, text, reading, names.get((text, reading)), sex))
        names[(text, reading)] = sex
    for rule, _, _, before, after in moves:
        if after is not None:
            _count_move(per_list, rule, before, after)
    if log is not None:
        log.extend(moves)
    return names


def has_foreign_kanji_reading(text, reading):
    """A kanji of the name is read with a sound only foreign words have: the reading holds more
    of them than the name's kana write (麗花 れいふぁ, 天愛 てぃあら, 莉紗 りーざ; キー子 きーこ and
    ソフィア are written so)."""
    def foreign(kana):
        return sum(1 for ch in kana if ch in FOREIGN_SOUNDS)
    return foreign(reading) > foreign(to_hiragana(text))


def _count_move(per_list, rule, before, after):
    for title, wanted in LISTS:
        was, now = before is not None and is_for(before, wanted), is_for(after, wanted)
        if was != now:
            per_list[(title, f"{rule}: {'in' if now else 'out'}")] += 1
