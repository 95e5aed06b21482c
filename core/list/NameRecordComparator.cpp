#include "list/NameRecordComparator.h"

#include <algorithm>

namespace {

// Without a subtraction, which the packed texts would overflow.
int compareNumbers(qint64 a, qint64 b)
{
    return (a > b) - (a < b);
}

// Initials are one letter or "?" each, so the text "T.S." orders as the pair of its two letters.
qint64 initialsKey(const NameRecord &record)
{
    const NameEntry &given = record.getGivenEntries();
    const QString &familyInitial = record.getFamilyEntries().getInitial();
    const qint64 first = given.isEmpty() ? 0 : given.front()->getInitial().at(0).unicode();
    const qint64 second = familyInitial.isEmpty() ? 0 : familyInitial.at(0).unicode();
    return first << 16 | second;
}

constexpr qsizetype LEADING_UNITS = 4;

// The first four UTF-16 code units, the first highest, as a number that orders as the texts do: a
// shorter text has zeros where a longer one goes on, and no name holds the code unit 0. The top bit
// is flipped so that the signed key orders as the unsigned units.
qint64 leadingUnits(QStringView text)
{
    quint64 packed = 0;
    for (qsizetype i = 0; i < LEADING_UNITS; ++i)
        packed = packed << 16 | (i < text.size() ? text[i].unicode() : 0);
    return qint64(packed ^ (quint64(1) << 63));
}

NameRecordComparator::SortKey textKey(QStringView text)
{
    return {leadingUnits(text), text};
}

} // namespace

NameRecordComparator::SortKey NameRecordComparator::key(const NameRecord &record) const
{
    // Levels, yin-yang and score: the worse first. Sex and counting method: the larger code first.
    switch (m_column) {
    case NameListColumn::FAVOURITE: return {record.getFavourite() ? 1 : 0, {}};
    case NameListColumn::FAMILY_NAME: return textKey(record.getFamilyName());
    case NameListColumn::GIVEN_NAME: return textKey(record.getGivenName());
    case NameListColumn::READING: return textKey(record.getGivenReading());
    case NameListColumn::HEAVEN_PERSON: return {record.getLevel(FiveGridCalculator::HEAVEN_PERSON), {}};
    case NameListColumn::PERSON_EARTH: return {record.getLevel(FiveGridCalculator::PERSON_EARTH), {}};
    case NameListColumn::HEAVEN: return {record.getLevel(FiveGridCalculator::HEAVEN), {}};
    case NameListColumn::PERSON: return {record.getLevel(FiveGridCalculator::PERSON), {}};
    case NameListColumn::EARTH: return {record.getLevel(FiveGridCalculator::EARTH), {}};
    case NameListColumn::OUTER: return {record.getLevel(FiveGridCalculator::OUTER), {}};
    case NameListColumn::TOTAL: return {record.getLevel(FiveGridCalculator::TOTAL), {}};
    case NameListColumn::YIN_YANG: return {record.getYinYangCode(), {}};
    case NameListColumn::SCORE: return {record.getScoreBoxed(), {}};
    case NameListColumn::SEX: return {-record.getSexCode(), {}};
    case NameListColumn::COUNTING_METHOD: return {-record.getStrokeMethodBoxed(), {}};
    case NameListColumn::INITIALS: return {initialsKey(record), {}};
    case NameListColumn::COUNT: break;
    }
    return {};
}

int NameRecordComparator::compareKeys(const SortKey &a, const SortKey &b) const
{
    // Text order is the plain order of UTF-16 code units, which puts kana readings in kana order.
    int result = compareNumbers(a.number, b.number);
    // Texts alike in their leading units differ only where one of them goes on beyond those.
    if (result == 0 && std::max(a.text.size(), b.text.size()) > LEADING_UNITS)
        result = compareNumbers(a.text.compare(b.text, Qt::CaseSensitive), 0);
    return m_descending ? -result : result;
}
