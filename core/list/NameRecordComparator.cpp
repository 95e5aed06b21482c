#include "list/NameRecordComparator.h"

namespace {

int sign(qint64 value)
{
    return (value > 0) - (value < 0);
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

} // namespace

bool NameRecordComparator::isTextColumn() const
{
    return m_column == NameListColumn::FAMILY_NAME || m_column == NameListColumn::GIVEN_NAME
           || m_column == NameListColumn::READING;
}

NameRecordComparator::SortKey NameRecordComparator::key(const NameRecord &record) const
{
    // Levels, yin-yang and score: the worse first. Sex and counting method: the larger code first.
    switch (m_column) {
    case NameListColumn::FAVOURITE: return {record.getFavourite() ? 1 : 0, {}};
    case NameListColumn::FAMILY_NAME: return {0, record.getFamilyName()};
    case NameListColumn::GIVEN_NAME: return {0, record.getGivenName()};
    case NameListColumn::READING: return {0, record.getGivenReading()};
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
    const int order = isTextColumn() ? sign(a.text.compare(b.text, Qt::CaseSensitive)) : sign(a.number - b.number);
    return m_descending ? -order : order;
}
