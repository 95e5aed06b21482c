/*
 * Implements the list's record tests. The nine conditions are split into what to measure (score,
 * given-name length, reading length) and how to compare it, so they share one comparison routine.
 * Every public test answers false for a code outside its enum rather than failing.
 */
#include "list/MarkCriteria.h"

#include <optional>

namespace MarkCriteria {

namespace {

bool compareBy(Comparison comparison, int actual, int wanted)
{
    switch (comparison) {
    case Comparison::AT_LEAST: return actual >= wanted;
    case Comparison::AT_MOST: return actual <= wanted;
    case Comparison::SAME: return actual == wanted;
    // A comparison code outside the range matches nothing.
    default: return false;
    }
}

// The comparison of a condition; none for a code outside the range.
std::optional<Comparison> comparisonOf(Condition condition)
{
    switch (condition) {
    case Condition::SCORE_AT_LEAST:
    case Condition::KANJI_LENGTH_AT_LEAST:
    case Condition::READING_LENGTH_AT_LEAST: return Comparison::AT_LEAST;
    case Condition::SCORE_AT_MOST:
    case Condition::KANJI_LENGTH_AT_MOST:
    case Condition::READING_LENGTH_AT_MOST: return Comparison::AT_MOST;
    case Condition::SCORE_SAME:
    case Condition::KANJI_LENGTH_SAME:
    case Condition::READING_LENGTH_SAME: return Comparison::SAME;
    // nullopt lets conditionMatches refuse a bad code before measureOf runs, whose default branch
    // would otherwise measure the reading.
    default: return std::nullopt;
    }
}

// What a condition in the range compares: the score, or a length in UTF-16 units.
int measureOf(const NameRecord &record, Condition condition)
{
    switch (condition) {
    case Condition::SCORE_AT_LEAST:
    case Condition::SCORE_AT_MOST:
    case Condition::SCORE_SAME: return record.getScoreBoxed();
    case Condition::KANJI_LENGTH_AT_LEAST:
    case Condition::KANJI_LENGTH_AT_MOST:
    // size() counts UTF-16 units, so a character outside the basic plane counts 2.
    case Condition::KANJI_LENGTH_SAME: return int(record.getGivenName().size());
    // Reached only by the three reading conditions, since conditionMatches filters out other codes
    // first.
    default: return int(record.getGivenReading().size());
    }
}

bool hasCharacter(const NameRecord &record, QChar character)
{
    // Checks every given-name entry, comparing only the first unit of its character with the
    // text's first character.
    for (const KanjiEntry *entry : record.getGivenEntries())
        if (entry->getCharacter().startsWith(character))
            return true;
    return false;
}

bool hasInitial(const NameRecord &record, QStringView initial)
{
    const NameEntry &given = record.getGivenEntries();
    // An empty given name has no initial, so INITIAL_SAME fails and INITIAL_DIFFERENT holds.
    return !given.isEmpty() && given.front()->getInitial() == initial;
}

} // namespace

bool levelMatches(const NameRecord &record, FiveGridCalculator::Item item, int levelCode, Comparison comparison)
{
    // An item outside 0..ITEM_COUNT-1 is refused before getLevel reads it.
    if (int(item) < 0 || int(item) >= FiveGridCalculator::ITEM_COUNT)
        return false;
    return compareBy(comparison, record.getLevel(item), levelCode);
}

bool textMatches(const NameRecord &record, QStringView text, TextMode mode)
{
    switch (mode) {
    // text.front() needs a non-empty text, which markByText ensures by returning early.
    case TextMode::CHARACTER_CONTAINED: return hasCharacter(record, text.front());
    case TextMode::CHARACTER_ABSENT: return !hasCharacter(record, text.front());
    case TextMode::READING_CONTAINED: return record.getGivenReading().contains(text);
    case TextMode::READING_ABSENT: return !record.getGivenReading().contains(text);
    case TextMode::INITIAL_SAME: return hasInitial(record, text);
    case TextMode::INITIAL_DIFFERENT: return !hasInitial(record, text);
    default: return false;
    }
}

bool conditionMatches(const NameRecord &record, int value, Condition condition)
{
    const std::optional<Comparison> comparison = comparisonOf(condition);
    // Short-circuits, so measureOf runs only for a condition in range. Example:
    // KANJI_LENGTH_AT_MOST with value 2 and a given name two units long gives 2 <= 2, true.
    return comparison && compareBy(*comparison, measureOf(record, condition), value);
}

bool sameName(const NameRecord &a, const NameRecord &b)
{
    // The given names go through sameEntries, while the family names are compared by
    // sameCharacters only.
    return NameEntry::sameEntries(a.getGivenEntries(), b.getGivenEntries()) && a.getSexCode() == b.getSexCode()
           && a.getStrokeMethod() == b.getStrokeMethod() && a.getFamilyEntries().sameCharacters(b.getFamilyEntries());
}

} // namespace MarkCriteria
