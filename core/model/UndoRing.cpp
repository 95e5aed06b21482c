/*
 * Stores snapshots in fixed slots, stepping a newest index forward on push and back on take,
 * wrapping at CAPACITY.
 */
#include "model/UndoRing.h"

#include <algorithm>
#include <cassert>

void UndoRing::push(NameListSnapshot snapshot)
{
    m_newest = (m_newest + 1) % CAPACITY;
    m_count = std::min(m_count + 1, CAPACITY);
    m_slots[std::size_t(m_newest)] = std::move(snapshot);
}

const NameListSnapshot &UndoRing::takeNewest()
{
    assert(!isEmpty());
    const NameListSnapshot &newest = m_slots[std::size_t(m_newest)];
    // Adding CAPACITY - 1 steps back without a negative remainder: 0 goes to 9.
    m_newest = (m_newest + CAPACITY - 1) % CAPACITY;
    --m_count;
    return newest;
}
