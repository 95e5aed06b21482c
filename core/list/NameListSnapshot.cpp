/*
 * Keeps the rows in order with one flag byte per row. On restore those bits go back onto the same
 * shared records before the rows are returned.
 */
#include "list/NameListSnapshot.h"

NameListSnapshot::NameListSnapshot(const std::deque<NameRecordPtr> &rows)
    : m_records(rows.begin(), rows.end())
{
    m_flags.reserve(rows.size());
    for (const NameRecordPtr &record : rows)
        m_flags.push_back(std::uint8_t((record->getFavourite() ? FAVOURITE : 0) | (record->isNewName() ? NEW_NAME : 0)
                                       | (record->isMarked() ? MARKED : 0)));
}

std::deque<NameRecordPtr> NameListSnapshot::restore() const
{
    for (std::size_t row = 0; row < m_records.size(); ++row) {
        NameRecord &record = *m_records[row];
        // A byte of 5 sets favourite and marked and clears the new-name state.
        record.setFavourite(m_flags[row] & FAVOURITE);
        record.setNewName(m_flags[row] & NEW_NAME);
        record.setMarked(m_flags[row] & MARKED);
    }
    return {m_records.begin(), m_records.end()};
}
