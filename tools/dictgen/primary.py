"""Which reading of a name kanji comes first: the one a parent would read first.

The primary record is what the usual name search shows (陽太 as よう and た).  Counted
plainly, the split names favour readings nobody reads first (翔 か, 陽 ひ, 桜 お): ENAMDICT
holds many more girls' names than boys', lists spellings rather than children and leans to
older names, and a short fragment fits into far more names than a whole reading.  So each
name's vote is weighed:

- both sexes weigh the same: a name counts 1 / (names of its sex), a name for both for each;
- a popular name of recent years counts ten times, as it stands for many children today;
- the first character's reading counts twice: endings (之亮 のすけ, pen names ending in 竹 ちく)
  say little about how a character is read on its own.

Then only whole readings compete (full readings and kun stems): a cut-short reading of two
kana or more (翼 つば, 湊 みな) lends its votes to the whole readings it begins, and so does an on
reading KANJIDIC2 lists cut before its small kana (龍 りゅ of りゅう); a one-kana reading keeps a
quarter of its votes, since one kana fits into so many more names.
"""

from collections import Counter, defaultdict

from sex import BOYS, GIRLS, is_for

POPULAR_NAME_WEIGHT = 10
FIRST_CHARACTER_WEIGHT = 2
ONE_KANA_WEIGHT = 0.25
MIN_LENDING_LENGTH = 2
SMALL_KANA = "ゃゅょ"


def reading_votes(splits, sexes, popular):
    """{character: {reading: votes}} over the split names.

    splits: {(text, reading): per-character readings}; sexes: {(text, reading): sex};
    popular: the (text, reading) pairs of the popular names.
    """
    totals = Counter()
    for key in splits:
        totals.update(s for s in (BOYS, GIRLS) if is_for(sexes[key], s))
    votes = defaultdict(Counter)
    for key, parts in splits.items():
        weight = sum(1 / totals[s] for s in (BOYS, GIRLS) if is_for(sexes[key], s))
        if key in popular:
            weight *= POPULAR_NAME_WEIGHT
        # A character read alike twice in one name votes once, at its first place.
        places = {}
        for i, pair in enumerate(zip(key[0], parts)):
            places.setdefault(pair, FIRST_CHARACTER_WEIGHT if i == 0 else 1)
        for (ch, reading), place_weight in places.items():
            votes[ch][reading] += weight * place_weight
    return votes


def _is_clipped(reading, whole):
    """An on reading cut before its last kana, as KANJIDIC2 lists for compounds (龍 りゅ of
    りゅう, 曲 きょ of きょう): a leading part of another whole reading, ending in a small kana."""
    return reading[-1] in SMALL_KANA and any(w != reading and w.startswith(reading) for w in whole)


def whole_reading_scores(whole, votes):
    """{reading: score} of a character's whole readings, from its {reading: votes}."""
    lent = {r: v for r, v in votes.items()
            if (r not in whole or _is_clipped(r, whole)) and len(r) >= MIN_LENDING_LENGTH}
    scores = {}
    for reading in whole:
        own = 0 if reading in lent else votes.get(reading, 0)
        score = own + sum(v for part, v in lent.items() if part != reading and reading.startswith(part))
        scores[reading] = score * ONE_KANA_WEIGHT if len(reading) == 1 else score
    return scores
