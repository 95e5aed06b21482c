#pragma once

#include "search/StrokeCode.h"

#include <array>
#include <bitset>

// Visits, in ascending code order, exactly the stroke sequences of one length whose judgement passes,
// without looking at the others. A judgement depends only on the length, the first count and the
// total, so the caller supplies, per length and first count, the set of passing totals; the walker
// prunes every branch whose remaining positions cannot reach a passing total.
class PassingSequenceWalker
{
public:
    static constexpr int MAX_TOTAL = StrokeCode::MAX_LENGTH * StrokeCode::MAX_STROKES;
    using StrokeSet = std::bitset<StrokeCode::BASE>; // bit s: a count that the position can take
    using TotalSet = std::bitset<MAX_TOTAL + 1>;     // bit t: a total
    // passing[k][s1]: the totals that pass for k characters starting with s1 strokes.
    using PassingTable = std::array<std::array<TotalSet, StrokeCode::BASE>, StrokeCode::MAX_LENGTH + 1>;

    PassingSequenceWalker(const std::array<StrokeSet, StrokeCode::MAX_LENGTH> &allowed, const PassingTable &passing)
        : m_allowed(allowed)
        , m_passing(passing)
    {
    }

    // Calls visit(code) for each passing sequence of the length; stops early, returning false, as soon
    // as visit returns false.
    template <typename Visit>
    bool walk(int length, Visit &&visit)
    {
        m_length = length;
        // Totals of positions 2..k that some allowed first count completes into a pass.
        m_completable.reset();
        for (int s1 = 1; s1 <= StrokeCode::MAX_STROKES; ++s1)
            if (m_allowed[0][std::size_t(s1)])
                m_completable |= m_passing[std::size_t(length)][std::size_t(s1)] >> std::size_t(s1);
        // Totals that positions 2..j can reach.
        m_reachable[1].reset();
        m_reachable[1][0] = true;
        for (int j = 2; j <= length; ++j) {
            m_reachable[std::size_t(j)].reset();
            for (int s = 1; s <= StrokeCode::MAX_STROKES; ++s)
                if (m_allowed[std::size_t(j - 1)][std::size_t(s)])
                    m_reachable[std::size_t(j)] |= m_reachable[std::size_t(j - 1)] << std::size_t(s);
        }
        return descend(length, 0, visit);
    }

private:
    template <typename Visit>
    bool descend(int position, int partialTotal, Visit &visit)
    {
        if (position == 1) {
            const TotalSet *passing = m_passing[std::size_t(m_length)].data();
            for (int s1 = 1; s1 <= StrokeCode::MAX_STROKES; ++s1) {
                if (m_allowed[0][std::size_t(s1)] && passing[s1][std::size_t(partialTotal + s1)]) {
                    m_strokes[0] = s1;
                    if (!visit(StrokeCode::encode(m_strokes.data(), m_length)))
                        return false;
                }
            }
            return true;
        }
        for (int s = 1; s <= StrokeCode::MAX_STROKES; ++s) {
            if (!m_allowed[std::size_t(position - 1)][std::size_t(s)])
                continue;
            const int total = partialTotal + s;
            if (((m_reachable[std::size_t(position - 1)] << std::size_t(total)) & m_completable).none())
                continue;
            m_strokes[std::size_t(position - 1)] = s;
            if (!descend(position - 1, total, visit))
                return false;
        }
        return true;
    }

    const std::array<StrokeSet, StrokeCode::MAX_LENGTH> &m_allowed;
    const PassingTable &m_passing;
    int m_length = 0;
    TotalSet m_completable;
    std::array<TotalSet, StrokeCode::MAX_LENGTH + 1> m_reachable;
    std::array<int, StrokeCode::MAX_LENGTH> m_strokes{};
};
