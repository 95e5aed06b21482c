#pragma once

#include "search/ReadingLengths.h"
#include "search/StrokeCode.h"

#include <array>
#include <bitset>

// Visits, in ascending code order, exactly the stroke sequences of one length whose judgement passes
// and whose characters can make a name of the wanted reading length, without looking at the others.
// A judgement depends only on the length, the first count and the total, so the caller supplies, per
// length and first count, the set of passing totals, and per position and count the reading lengths
// its candidates have; the walker prunes every branch whose remaining positions cannot reach a
// passing total or the wanted reading length.
class PassingSequenceWalker
{
public:
    static constexpr int MAX_TOTAL = StrokeCode::MAX_LENGTH * StrokeCode::MAX_STROKES;
    using StrokeSet = std::bitset<StrokeCode::BASE>; // bit s: a count that the position can take
    using TotalSet = std::bitset<MAX_TOTAL + 1>;     // bit t: a total
    // passing[k][s1]: the totals that pass for k characters starting with s1 strokes.
    using PassingTable = std::array<std::array<TotalSet, StrokeCode::BASE>, StrokeCode::MAX_LENGTH + 1>;
    // readings[p][s]: the reading lengths of the candidates at position p (0-based) with s strokes.
    using ReadingTable = std::array<std::array<ReadingLengths::Set, StrokeCode::BASE>, StrokeCode::MAX_LENGTH>;

    // A wanted reading length of 0 accepts any; the reading table is then not read.
    PassingSequenceWalker(const std::array<StrokeSet, StrokeCode::MAX_LENGTH> &allowed, const PassingTable &passing,
                          const ReadingTable &readings, int wantedReading)
        : m_allowed(allowed)
        , m_passing(passing)
        , m_readings(readings)
        , m_wanted(ReadingLengths::checksTotal(wantedReading) ? wantedReading : 0)
    {
    }

    // Calls visit(code) for each such sequence of the length; stops early, returning false, as soon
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
        // Reading lengths that positions 1..j can reach.
        m_readingReachable[0] = ReadingLengths::EMPTY_NAME;
        for (int j = 1; j <= length; ++j) {
            ReadingLengths::Set any = 0;
            for (int s = 1; s <= StrokeCode::MAX_STROKES; ++s)
                if (m_allowed[std::size_t(j - 1)][std::size_t(s)])
                    any |= m_readings[std::size_t(j - 1)][std::size_t(s)];
            m_readingReachable[std::size_t(j)] = ReadingLengths::sum(m_readingReachable[std::size_t(j - 1)], any);
        }
        if (m_wanted
            && !ReadingLengths::completes(m_readingReachable[std::size_t(length)], ReadingLengths::EMPTY_NAME,
                                          m_wanted))
            return true;
        return descend(length, 0, ReadingLengths::EMPTY_NAME, visit);
    }

private:
    // True when positions 1..position-1 can complete the readings chosen after them to the wanted length.
    bool readingCompletable(int position, ReadingLengths::Set chosen) const
    {
        return !m_wanted || ReadingLengths::completes(m_readingReachable[std::size_t(position - 1)], chosen, m_wanted);
    }

    ReadingLengths::Set withReadings(ReadingLengths::Set chosen, int position, int strokes) const
    {
        return m_wanted ? ReadingLengths::sum(chosen, m_readings[std::size_t(position - 1)][std::size_t(strokes)])
                        : chosen;
    }

    template <typename Visit>
    bool descend(int position, int partialTotal, ReadingLengths::Set chosenReadings, Visit &visit)
    {
        if (position == 1) {
            const TotalSet *passing = m_passing[std::size_t(m_length)].data();
            for (int s1 = 1; s1 <= StrokeCode::MAX_STROKES; ++s1) {
                if (m_allowed[0][std::size_t(s1)] && passing[s1][std::size_t(partialTotal + s1)]
                    && readingCompletable(1, withReadings(chosenReadings, 1, s1))) {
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
            const ReadingLengths::Set readings = withReadings(chosenReadings, position, s);
            if (!readingCompletable(position, readings))
                continue;
            m_strokes[std::size_t(position - 1)] = s;
            if (!descend(position - 1, total, readings, visit))
                return false;
        }
        return true;
    }

    const std::array<StrokeSet, StrokeCode::MAX_LENGTH> &m_allowed;
    const PassingTable &m_passing;
    const ReadingTable &m_readings;
    const int m_wanted;
    int m_length = 0;
    TotalSet m_completable;
    std::array<TotalSet, StrokeCode::MAX_LENGTH + 1> m_reachable;
    std::array<ReadingLengths::Set, StrokeCode::MAX_LENGTH + 1> m_readingReachable{};
    std::array<int, StrokeCode::MAX_LENGTH> m_strokes{};
};
