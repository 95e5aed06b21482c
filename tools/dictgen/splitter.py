"""Splitting a name's reading into one reading per character.

Dynamic programming over the candidate readings of each character, each with
a cost, so the cheapest explanation of the whole reading wins:

- full readings (on, kun with okurigana, nanori) are cheapest;
- kun stems (翔 かけ, 結 ゆ) and learned readings cost more, shortened
  readings (a leading part of a full reading: 心 こ) more again;
- rendaku (か→が, さ→ざ, た→だ, ち→じ, つ→ず, は→ば/ぱ ...) is allowed after
  the first character, sokuon (final つ く ち き → っ) before the last, each for
  an extra cost;
- 々 repeats the reading of the character before it, voiced or not (奈々 なな,
  時々 ときどき).

Rejected readings (a source's typos and wrong splits: 末 み, 子 いこ) are never offered, so a
name needing one either finds its right split (慧子 えいこ: 慧 えい + 子 こ) or none.

One learning pass (learn) proposes, for each name that does not split, the
reading one character would need for the rest to split; a proposal made by
at least three distinct names is accepted.
"""

from collections import defaultdict

from kana import ITERATION_MARK, NON_INITIAL, SMALL_KANA, is_kana, to_hiragana, written_out

FULL, STEM, LEARNED, SHORTENED = 1, 2, 2, 3
RENDAKU, SOKUON = 1, 1
WILDCARD = 10
MAX_LEARNED_LENGTH = 4
MIN_LEARNING_NAMES = 3

_VOICED = {
    "か": "が", "き": "ぎ", "く": "ぐ", "け": "げ", "こ": "ご",
    "さ": "ざ", "し": "じ", "す": "ず", "せ": "ぜ", "そ": "ぞ",
    "た": "だ", "ち": "ぢじ", "つ": "づず", "て": "で", "と": "ど",
    "は": "ばぱ", "ひ": "びぴ", "ふ": "ぶぷ", "へ": "べぺ", "ほ": "ぼぽ",
}
_SOKUON_FINALS = set("つくちき")
# {voiced kana: the plain kana it voices}, for telling a rendaku form at the start of a name. じ and ず
# stand for ち and つ only (中 じゅう of ちゅう): a voiced し or す starts many modern names, 珠 and 朱
# じゅ of しゅ (朱里 じゅり, 珠莉 じゅり).
_DEVOICED = {voiced: plain for plain, forms in _VOICED.items() for voiced in forms if plain not in "しす"}


def rendaku_forms(reading):
    return [voiced + reading[1:] for voiced in _VOICED.get(reading[:1], "")]


def sokuon_form(reading):
    """The reading with its final つ く ち き made a small っ, or None."""
    if len(reading) > 1 and reading[-1] in _SOKUON_FINALS:
        return reading[:-1] + "っ"
    return None


def _shortened(reading):
    """Leading parts of a reading that end on a whole mora."""
    return [reading[:n] for n in range(1, len(reading))
            if reading[n] not in SMALL_KANA and reading[n] != "ー"]


class Splitter:
    def __init__(self, readings, learned=None, rejected=frozenset()):
        """readings: {character: BaseReadings}; learned: {character: set of readings}; rejected:
        (character, reading) pairs no split may use, in any form (a source's typo: 末 み for 未)."""
        self._readings = readings
        self._learned = learned or {}
        self._rejected = rejected
        self._cache = {}

    def knows(self, ch):
        return ch == ITERATION_MARK or is_kana(ch) or ch in self._readings

    def _base_costs(self, ch):
        costs = {}

        def offer(reading, cost):
            if reading and cost < costs.get(reading, cost + 1):
                costs[reading] = cost

        base = self._readings.get(ch)
        if base:
            for reading in base.full:
                offer(reading, FULL)
                for part in _shortened(reading):
                    offer(part, SHORTENED)
            for stem in base.stems:
                offer(stem, STEM)
        for reading in sorted(self._learned.get(ch, ())):
            offer(reading, LEARNED)
        return costs

    def _full_and_stems(self, ch):
        base = self._readings.get(ch)
        return set(base.full + base.stems) if base else set()

    def candidates(self, ch, first, last):
        """{surface reading: cost} of a character at a position of the name."""
        key = (ch, first, last)
        if key in self._cache:
            return self._cache[key]
        if is_kana(ch):
            result = {to_hiragana(ch): 0}
        else:
            base = self._base_costs(ch)
            result = dict(base)

            def offer(reading, cost):
                if cost < result.get(reading, cost + 1):
                    result[reading] = cost

            for reading, cost in base.items():
                forms = [(reading, cost)]
                if not first:
                    forms += [(v, cost + RENDAKU) for v in rendaku_forms(reading)]
                for form, form_cost in forms:
                    offer(form, form_cost)
                    if not last and sokuon_form(form):
                        offer(sokuon_form(form), form_cost + SOKUON)
            result = {r: c for r, c in result.items() if (ch, r) not in self._rejected}
            if first:
                # A voiced form is rendaku, which only happens inside a name: 三郎 ざぶろう is no
                # reading of 三郎, whatever the names that taught 三 ざぶ inside a name.
                own = self._full_and_stems(ch)
                result = {r: c for r, c in result.items()
                          if not (r[:1] in _DEVOICED and _DEVOICED[r[0]] + r[1:] in base and r not in own)}
        self._cache[key] = result
        return result

    def split(self, text, reading, wildcard=False):
        """Per-character readings of the name, or None when it does not split.

        With wildcard, one kanji may take any reading (for learning); the
        result then is (readings, position of that kanji or None).
        """
        n, m = len(text), len(reading)
        if not all(self.knows(ch) for ch in text) or text[0] == ITERATION_MARK:
            return None
        text = written_out(text)  # the kana of いすゞ match the reading いすず
        # best[(i, j, w)] = (cost, previous state, readings taken)
        best = {(0, 0, 0): (0, None, ())}
        for i in range(n):
            states = sorted((s for s in best if s[0] == i), key=lambda s: (s[1], s[2]))
            for state in states:
                self._extend(text, reading, state, best, wildcard)
        finals = [s for s in best if s[0] == n and s[1] == m]
        if not finals:
            return None
        final = min(finals, key=lambda s: (best[s][0], s[2]))
        parts, wild_at = [], None
        state = final
        while best[state][1] is not None:
            _, previous, taken = best[state]
            parts[:0] = taken
            if state[2] and not previous[2]:
                wild_at = previous[0]
            state = previous
        return (parts, wild_at) if wildcard else parts

    def _extend(self, text, reading, state, best, wildcard):
        i, j, used = state
        cost_here = best[state][0]
        n, m = len(text), len(reading)
        ch = text[i]
        pair = i + 1 < n and text[i + 1] == ITERATION_MARK
        last = (i + 2 if pair else i + 1) == n
        steps = []
        for part, cost in self.candidates(ch, i == 0, last and not pair).items():
            if reading.startswith(part, j):
                steps.append((part, cost, used))
        if wildcard and not used and not is_kana(ch):
            for length in range(1, min(MAX_LEARNED_LENGTH, m - j) + 1):
                part = reading[j:j + length]
                if part[0] not in NON_INITIAL and (ch, part) not in self._rejected:
                    steps.append((part, WILDCARD, 1))
        for part, cost, now_used in steps:
            if pair:
                k = j + len(part)
                for repeat, extra in [(part, 0)] + [(v, RENDAKU) for v in rendaku_forms(part)]:
                    if reading.startswith(repeat, k):
                        self._offer(best, (i + 2, k + len(repeat), now_used),
                                    cost_here + cost + extra, state, (part, repeat))
            else:
                self._offer(best, (i + 1, j + len(part), now_used),
                            cost_here + cost, state, (part,))

    @staticmethod
    def _offer(best, target, cost, previous, taken):
        if target not in best or cost < best[target][0]:
            best[target] = (cost, previous, taken)


def learn(splitter, names):
    """Readings accepted by one learning pass: {character: set of readings}.

    names: iterable of (text, reading) pairs, each counted once.
    """
    proposals = defaultdict(set)
    for text, reading in names:
        if splitter.split(text, reading) is not None:
            continue
        result = splitter.split(text, reading, wildcard=True)
        if result is None or result[1] is None:
            continue
        parts, at = result
        proposals[(text[at], parts[at])].add((text, reading))
    learned = defaultdict(set)
    for (ch, reading), supporters in proposals.items():
        if len(supporters) >= MIN_LEARNING_NAMES:
            learned[ch].add(reading)
    return dict(learned)
