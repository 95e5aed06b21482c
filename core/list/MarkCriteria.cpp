#include "list/MarkCriteria.h"

#include "judgement/FiveGridCalculator.h"

namespace MarkCriteria {

namespace {

bool compareBy(int comparison, int actual, int wanted)
{
    switch (comparison) {
    case AT_LEAST: return actual >= wanted;
    case AT_MOST: return actual <= wanted;
    case SAME: return actual == wanted;
    default: return false;
    }
}

bool hasCharacter(const NameRecord &record, QChar character)
{
    for (const KanjiEntry *entry : record.getGivenEntries())
        if (entry->getCharacter().startsWith(character))
            return true;
    return false;
}

bool hasInitial(const NameRecord &record, QStringView initial)
{
    const NameEntry &given = record.getGivenEntries();
    return !given.isEmpty() && given.front()->getInitial() == initial;
}

} // namespace

bool levelMatches(const NameRecord &record, int item, int levelCode, int comparison)
{
    if (item < 0 || item >= FiveGridCalculator::ITEM_COUNT)
        return false;
    return compareBy(comparison, record.getLevel(item), levelCode);
}

bool textMatches(const NameRecord &record, QStringView text, int mode)
{
    switch (mode) {
    case CHARACTER_CONTAINED: return hasCharacter(record, text.front());
    case CHARACTER_ABSENT: return !hasCharacter(record, text.front());
    case READING_CONTAINED: return record.getGivenReading().contains(text);
    case READING_ABSENT: return !record.getGivenReading().contains(text);
    case INITIAL_SAME: return hasInitial(record, text);
    case INITIAL_DIFFERENT: return !hasInitial(record, text);
    default: return false;
    }
}

bool conditionMatches(const NameRecord &record, int value, int condition)
{
    if (condition < 0 || condition > READING_LENGTH_SAME)
        return false;
    const int comparison = condition % 3;
    if (condition <= SCORE_SAME)
        return compareBy(comparison, record.getScoreBoxed(), value);
    if (condition <= KANJI_LENGTH_SAME)
        return compareBy(comparison, int(record.getGivenName().size()), value);
    return compareBy(comparison, int(record.getGivenReading().size()), value);
}

bool sameName(const NameRecord &a, const NameRecord &b)
{
    return NameEntry::sameEntries(a.getGivenEntries(), b.getGivenEntries()) && a.getSexCode() == b.getSexCode()
           && a.getStrokeMethod() == b.getStrokeMethod() && a.getFamilyEntries().sameCharacters(b.getFamilyEntries());
}

} // namespace MarkCriteria
