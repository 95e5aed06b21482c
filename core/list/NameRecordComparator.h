#pragma once

#include "list/NameListColumn.h"
#include "record/NameRecord.h"

#include <QStringView>

// Orders name records by one list column. It has no tie-break of its own: the list sorts stably,
// so records equal in the column keep their previous order.
//
// Each column's order is defined once, as a key whose natural order is the column's base order.
// Sorting extracts the keys first, so the many comparisons of a sort read contiguous keys instead of
// following every record to its calculator.
class NameRecordComparator
{
public:
    struct SortKey
    {
        // The numeric columns' value; for the text columns, their first code units as a number, so
        // most comparisons of a sort need not read the texts.
        qint64 number = 0;
        // The text columns' text, compared where the first code units are the same; it points into the
        // record, which must outlive the key.
        QStringView text;
    };

    NameRecordComparator(NameListColumn column, bool descending)
        : m_column(column)
        , m_descending(descending)
    {
    }

    SortKey key(const NameRecord &record) const;
    // Negative when a sorts before b, 0 when they are equal in the column, positive after.
    int compareKeys(const SortKey &a, const SortKey &b) const;
    int compare(const NameRecord &a, const NameRecord &b) const { return compareKeys(key(a), key(b)); }

    bool operator()(const NameRecordPtr &a, const NameRecordPtr &b) const { return compare(*a, *b) < 0; }

private:
    NameListColumn m_column;
    bool m_descending;
};
