#pragma once

#include "record/NameRecord.h"

#include <cstdint>
#include <deque>
#include <vector>

// What undo needs to put a name list back as it was: its rows in order and the flags each row's record
// had then. The records themselves are shared with the list, not copied: the list's commands reorder,
// add and drop rows and change only a record's flags in place (a record's judged name is shared by its
// copies anyway), so a pointer and a byte a row bring the whole list back.
class NameListSnapshot
{
public:
    NameListSnapshot() = default;
    explicit NameListSnapshot(const std::deque<NameRecordPtr> &rows);

    int size() const { return int(m_records.size()); }
    // Gives every record back the flags it had and returns the rows as they were. The snapshot stays
    // as it is, so it can be restored again.
    std::deque<NameRecordPtr> restore() const;

private:
    enum Flag : std::uint8_t {
        FAVOURITE = 1,
        NEW_NAME = 2,
        MARKED = 4,
    };

    std::vector<NameRecordPtr> m_records;
    std::vector<std::uint8_t> m_flags;
};
