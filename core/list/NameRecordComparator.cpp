#include "list/NameRecordComparator.h"

#include "env/AppEnvironment.h"

#include <string_view>

namespace {

// Code unit by code unit, as the readings' kana order in UTF-16 is the order users expect.
int compareText(const QString &a, const QString &b)
{
    const std::u16string_view left(reinterpret_cast<const char16_t *>(a.utf16()), std::size_t(a.size()));
    const std::u16string_view right(reinterpret_cast<const char16_t *>(b.utf16()), std::size_t(b.size()));
    const int order = left.compare(right);
    return (order > 0) - (order < 0);
}

// AppEnvironment's helpers give the descending order; these columns start from the smaller value.
int smallerFirst(int a, int b)
{
    return -AppEnvironment::compareInts(a, b);
}

int largerFirst(int a, int b)
{
    return AppEnvironment::compareInts(a, b);
}

const QString &givenInitial(const NameRecord &record)
{
    static const QString none;
    const NameEntry &given = record.getGivenEntries();
    return given.isEmpty() ? none : given.front()->getInitial();
}

// The initials text "T.S." part by part, without building it for each of the many comparisons of a
// sort. The order is that of the whole texts, because initials hold only letters and "?", all above ".".
int initialsOrder(const NameRecord &a, const NameRecord &b)
{
    const int given = compareText(givenInitial(a), givenInitial(b));
    return given != 0 ? given : compareText(a.getFamilyEntries().getInitial(), b.getFamilyEntries().getInitial());
}

int levelOrder(const NameRecord &a, const NameRecord &b, FiveGridCalculator::Item item)
{
    return smallerFirst(a.getLevel(item), b.getLevel(item));
}

} // namespace

int NameRecordComparator::compare(const NameRecord &a, const NameRecord &b) const
{
    const int order = baseOrder(a, b);
    return m_descending ? -order : order;
}

int NameRecordComparator::baseOrder(const NameRecord &a, const NameRecord &b) const
{
    switch (m_column) {
    case NameListColumn::FAVOURITE: return -AppEnvironment::compareFlags(a.getFavourite(), b.getFavourite());
    case NameListColumn::FAMILY_NAME: return compareText(a.getFamilyName(), b.getFamilyName());
    case NameListColumn::GIVEN_NAME: return compareText(a.getGivenName(), b.getGivenName());
    case NameListColumn::READING: return compareText(a.getGivenReading(), b.getGivenReading());
    case NameListColumn::HEAVEN_PERSON: return levelOrder(a, b, FiveGridCalculator::HEAVEN_PERSON);
    case NameListColumn::PERSON_EARTH: return levelOrder(a, b, FiveGridCalculator::PERSON_EARTH);
    case NameListColumn::HEAVEN: return levelOrder(a, b, FiveGridCalculator::HEAVEN);
    case NameListColumn::PERSON: return levelOrder(a, b, FiveGridCalculator::PERSON);
    case NameListColumn::EARTH: return levelOrder(a, b, FiveGridCalculator::EARTH);
    case NameListColumn::OUTER: return levelOrder(a, b, FiveGridCalculator::OUTER);
    case NameListColumn::TOTAL: return levelOrder(a, b, FiveGridCalculator::TOTAL);
    case NameListColumn::YIN_YANG: return smallerFirst(a.getYinYangCode(), b.getYinYangCode());
    case NameListColumn::SCORE: return smallerFirst(a.getScoreBoxed(), b.getScoreBoxed());
    case NameListColumn::SEX: return largerFirst(a.getSexCode(), b.getSexCode());
    case NameListColumn::COUNTING_METHOD: return largerFirst(a.getStrokeMethod(), b.getStrokeMethod());
    case NameListColumn::INITIALS: return initialsOrder(a, b);
    case NameListColumn::COUNT: break;
    }
    return 0;
}
