#pragma once

#include "list/NameListSnapshot.h"

#include <array>

// The last ten snapshots of a name list, newest first. An eleventh snapshot overwrites the oldest; a
// snapshot taken back stays in its slot until a later one overwrites it.
class UndoRing
{
public:
    static constexpr int CAPACITY = 10;

    void push(NameListSnapshot snapshot);
    bool isEmpty() const { return m_count == 0; }
    int count() const { return m_count; }
    // The newest snapshot still to be taken back, which then no longer counts. Only when not empty.
    const NameListSnapshot &takeNewest();

private:
    std::array<NameListSnapshot, CAPACITY> m_slots;
    int m_newest = -1;
    int m_count = 0;
};
