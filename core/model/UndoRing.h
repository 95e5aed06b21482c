#pragma once

#include "list/NameListSheet.h"

#include <array>

// The last ten copies of a name list, newest first. An eleventh copy overwrites the oldest; a copy
// taken back stays in its slot until a later copy overwrites it.
class UndoRing
{
public:
    static constexpr int CAPACITY = 10;

    void push(NameListSheet snapshot);
    bool isEmpty() const { return m_count == 0; }
    int count() const { return m_count; }
    // The newest copy still to be taken back, which then no longer counts. Only when not empty.
    const NameListSheet &takeNewest();

private:
    std::array<NameListSheet, CAPACITY> m_slots;
    int m_newest = -1;
    int m_count = 0;
};
