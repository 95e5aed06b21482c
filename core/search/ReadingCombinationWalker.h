#pragma once

#include "dictionary/KanjiDictionary.h"
#include "name/NameEntry.h"
#include "search/ReadingLengths.h"
#include "search/StrokeCode.h"

#include <algorithm>
#include <array>

// Visits the names of one stroke sequence, one candidate per position, in the order of nested loops
// over the positions' lists with the first position outermost (the order in which
// NameListSheet::generateCombinations adds them), but only the names whose reading has the wanted
// length: a branch whose remaining positions cannot make up the rest is never entered, so the work
// follows the names found, not the size of the product.
class ReadingCombinationWalker
{
public:
    using CandidateList = KanjiDictionary::EntryList;

    // lists[p] and readings[p] (the reading lengths in lists[p]) for each of the length positions; a
    // wanted length of 0 accepts any reading.
    ReadingCombinationWalker(const std::array<const CandidateList *, StrokeCode::MAX_LENGTH> &lists,
                             const std::array<ReadingLengths::Set, StrokeCode::MAX_LENGTH> &readings, int length,
                             int wanted)
        : m_lists(lists)
        , m_length(std::size_t(std::clamp(length, 1, StrokeCode::MAX_LENGTH)))
        , m_wanted(wanted)
    {
        // m_completing[p]: the reading lengths positions p..length-1 can add.
        m_completing[m_length] = ReadingLengths::EMPTY_NAME;
        for (std::size_t p = m_length; p-- > 0;)
            m_completing[p] = ReadingLengths::sum(readings[p], m_completing[p + 1]);
    }

    // Calls visit(name) for each name; stops early, returning false, as soon as visit returns false.
    template <typename Visit>
    bool walk(Visit &&visit)
    {
        if (ReadingLengths::checksTotal(m_wanted) && !(m_completing[0] >> m_wanted & 1))
            return true;
        // An odometer over the lists, the last position fastest, that never turns onto a candidate
        // whose position cannot complete the reading.
        std::array<std::size_t, StrokeCode::MAX_LENGTH> index{};
        std::array<long long, StrokeCode::MAX_LENGTH> rest{};
        rest[0] = m_wanted;
        std::size_t p = 0;
        while (true) {
            const CandidateList &list = *m_lists[p];
            if (index[p] == list.size()) {
                if (p == 0)
                    return true;
                ++index[--p];
                continue;
            }
            const KanjiEntry *entry = list[index[p]];
            const long long after = rest[p] - entry->getReading().size();
            if (m_wanted && !completable(p, after)) {
                ++index[p];
                continue;
            }
            m_chosen[p] = entry;
            if (p + 1 < m_length) {
                ++p;
                index[p] = 0;
                rest[p] = after;
                continue;
            }
            NameEntry name;
            for (std::size_t q = 0; q < m_length; ++q)
                name.add(m_chosen[q]);
            if (!visit(name))
                return false;
            ++index[p];
        }
    }

private:
    // Whether the positions after p can add exactly the rest.
    bool completable(std::size_t p, long long rest) const
    {
        if (rest < 0)
            return false;
        if (p + 1 == m_length)
            return rest == 0;
        return !ReadingLengths::checksTotal(m_wanted) || (m_completing[p + 1] >> rest & 1);
    }

    const std::array<const CandidateList *, StrokeCode::MAX_LENGTH> &m_lists;
    const std::size_t m_length;
    const int m_wanted;
    std::array<ReadingLengths::Set, StrokeCode::MAX_LENGTH + 1> m_completing{};
    std::array<const KanjiEntry *, StrokeCode::MAX_LENGTH> m_chosen{};
};
