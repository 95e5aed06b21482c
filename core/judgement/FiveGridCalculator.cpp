/*
 * Sums the two stroke arrays into the five grids and reads each grid's level from FortuneTables
 * for the sex. It then adds the two compatibility levels, which each look at the third grid, and
 * scales the sum of six levels into the score. The given name's characters and reading are joined
 * lazily into mutable fields. setGivenEntries marks those fields stale, and clear resets
 * everything, including the computed flag that labels depend on.
 */
#include "judgement/FiveGridCalculator.h"

#include "judgement/FortuneTables.h"

#include <stdexcept>

namespace {

// The heaven grid is left out of the score: the family name alone decides it. The best names the
// tables allow sum to 53, so the score runs from 0 to 101.
constexpr int SCORE_DIVISOR = 52;

} // namespace

void FiveGridCalculator::compute()
{
    if (m_familyStrokes.empty() || m_givenStrokes.empty())
        throw std::invalid_argument("a name to judge needs at least one family and one given character");

    int heaven = 0;
    int earth = 0;
    int odd = 0;
    for (int strokes : m_familyStrokes) {
        heaven += strokes;
        odd += strokes & 1;
    }
    for (int strokes : m_givenStrokes) {
        earth += strokes;
        odd += strokes & 1;
    }
    const int even = int(m_familyStrokes.size() + m_givenStrokes.size()) - odd;

    const int person = m_familyStrokes.back() + m_givenStrokes.front();
    const int total = heaven + earth;
    // For example, family {5, 10} and given {7} give heaven 15, person 17, earth 7 and total 22.
    // Outer is then 22 - 17 + 0 + 1 = 6, because a one-character side adds 1.
    const int outer = total - person + (m_familyStrokes.size() == 1) + (m_givenStrokes.size() == 1);

    m_grids = {heaven, person, earth, outer, total};
    for (int item = HEAVEN; item <= TOTAL; ++item)
        m_levels[std::size_t(item)] = FortuneTables::numberLevel(m_grids[std::size_t(item)], m_sex);
    m_levels[HEAVEN_PERSON] = FortuneTables::heavenPersonLevel(heaven, person, earth);
    m_levels[PERSON_EARTH] = FortuneTables::personEarthLevel(person, earth, heaven);

    int sum = 0;
    for (int item = PERSON; item < ITEM_COUNT; ++item)
        sum += m_levels[std::size_t(item)];
    // This is integer division: levels summing to 26 give 26 * 100 / 52 = 50.
    m_score = sum * 100 / SCORE_DIVISOR;
    // A name whose characters are all odd, or all even, is out of balance.
    m_yinYang = (odd > 0 && even > 0) ? 1 : 0;
    m_computed = true;
}

// Before the first compute, and after clear, every label is the empty string.
const QString &FiveGridCalculator::label(int item) const
{
    static const QString none;
    return m_computed ? FortuneTables::levelName(level(item)) : none;
}

void FiveGridCalculator::setGivenEntries(const NameEntry &entries)
{
    m_givenEntries = entries;
    // This only marks the cached texts stale; givenName and givenReading rejoin them on their next
    // call.
    m_givenTextsJoined = false;
}

const QString &FiveGridCalculator::givenName() const
{
    joinGivenTexts();
    return m_givenName;
}

const QString &FiveGridCalculator::givenReading() const
{
    joinGivenTexts();
    return m_givenReading;
}

void FiveGridCalculator::joinGivenTexts() const
{
    if (m_givenTextsJoined)
        return;
    m_givenName = m_givenEntries.getCharacters();
    m_givenReading = m_givenEntries.getReading();
    m_givenTextsJoined = true;
}

void FiveGridCalculator::clear()
{
    *this = FiveGridCalculator();
}
