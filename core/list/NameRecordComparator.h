#pragma once

#include "list/NameListColumn.h"
#include "name/NameRecord.h"

// Orders name records by one list column. It has no tie-break of its own: the list sorts stably,
// so records equal in the column keep their previous order.
class NameRecordComparator
{
public:
    NameRecordComparator(NameListColumn column, bool descending) : m_column(column), m_descending(descending) {}

    // Negative when a sorts before b, 0 when they are equal in the column, positive after.
    int compare(const NameRecord &a, const NameRecord &b) const;

    bool operator()(const NameRecordPtr &a, const NameRecordPtr &b) const { return compare(*a, *b) < 0; }

private:
    int baseOrder(const NameRecord &a, const NameRecord &b) const;

    NameListColumn m_column;
    bool m_descending;
};
