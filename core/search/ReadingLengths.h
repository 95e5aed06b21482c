#pragma once

#include <bit>
#include <cstdint>

// Sets of reading lengths (in UTF-16 units, as a name's reading length is counted) as bit masks, so
// the search can tell from the lengths its candidates have whether a wanted total is reachable at all.
namespace ReadingLengths {

using Set = std::uint64_t; // bit n: a reading of n units
constexpr int LONGEST = 63;
// The reading of no characters.
constexpr Set EMPTY_NAME = 1;

// A set holds lengths up to LONGEST; a longer wanted total is checked name by name only. A longer
// reading is left out of a set, which is exact for every total the sets check: it exceeds them all.
constexpr bool checksTotal(int wanted)
{
    return wanted > 0 && wanted <= LONGEST;
}

constexpr Set of(long long length)
{
    return length >= 0 && length <= LONGEST ? Set(1) << length : 0;
}

// Every a + b with a in x and b in y, up to LONGEST.
constexpr Set sum(Set x, Set y)
{
    Set sums = 0;
    for (; y; y &= y - 1)
        sums |= x << std::countr_zero(y);
    return sums;
}

// True when some a in x and b in y add up to the total.
constexpr bool completes(Set x, Set y, int total)
{
    for (; y; y &= y - 1) {
        const int b = std::countr_zero(y);
        if (b <= total && total - b <= LONGEST && (x >> (total - b) & 1))
            return true;
    }
    return false;
}

} // namespace ReadingLengths
