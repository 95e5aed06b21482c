/*
 * Checks IndexMap, which files pointers in lists under integer keys. fileExactly runs a filing
 * callback against a map. Afterwards the keys iterate from largest to smallest, each list keeps
 * filing order and is sized exactly to what it received, and filing again replaces everything
 * filed before.
 */
#include "dictionary/KanjiIndexMap.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Values stand in for entries: the map files any pointer.
using Map = IndexMap<const int *>;

// One key's list flattened to the pointed-at ints, so expected contents can be written as
// literals.
struct Filed
{
    int key;
    std::vector<int> values; // in filing order
};

// What the map holds, key by key in its own order, with each list's values.
std::vector<Filed> contents(const Map &map)
{
    std::vector<Filed> result;
    for (const auto &[key, list] : map) {
        Filed filed{key, {}};
        for (const int *value : list)
            filed.values.push_back(*value);
        result.push_back(filed);
    }
    return result;
}

// Equality and PrintTo let gtest compare Filed values and print them readably when an expectation
// fails.
bool operator==(const Filed &a, const Filed &b)
{
    return a.key == b.key && a.values == b.values;
}

void PrintTo(const Filed &filed, std::ostream *out)
{
    *out << filed.key << ':';
    for (const int value : filed.values)
        *out << ' ' << value;
}

TEST(IndexMap, CountedFilingKeepsKeysLargestFirstAndEachListInFilingOrder)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, int>> filings; // key, value
        std::vector<Filed> expected;
    };
    // The third case files keys 3, 12, -1 and 0 out of order and interleaved; the map yields 12,
    // 3, 0, -1, with each list in filing sequence, e.g. 30, 31, 32 under 3.
    const Case cases[] = {
        {"nothing filed", {}, {}},
        {"one entry", {{7, 70}}, {{7, {70}}}},
        {"keys met in any order",
         {{3, 30}, {12, 120}, {3, 31}, {-1, -10}, {12, 121}, {0, 0}, {3, 32}},
         {{12, {120, 121}}, {3, {30, 31, 32}}, {0, {0}}, {-1, {-10}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The values live in a vector reserved up front, so the pointers filed into the map stay
        // valid for the whole case.
        std::vector<int> values;
        values.reserve(c.filings.size());
        for (const auto &[key, value] : c.filings)
            values.push_back(value);
        Map map;
        fileExactly(
            [&] {
                for (std::size_t i = 0; i < c.filings.size(); ++i)
                    map.addUnderKey(c.filings[i].first, &values[i]);
            },
            map);
        EXPECT_EQ(contents(map), c.expected);
        EXPECT_EQ(map.isEmpty(), c.expected.empty());
        // Every list was reserved for exactly what it received, so none grew on the way.
        for (const auto &[key, list] : map)
            EXPECT_EQ(list.capacity(), list.size()) << key;
    }
}

TEST(IndexMap, FilingAgainReplacesWhatWasFiled)
{
    const int a = 1, b = 2, c = 3;
    Map map;
    fileExactly(
        [&] {
            map.addUnderKey(5, &a);
            map.addUnderKey(4, &b);
        },
        map);
    // The second filing holds only key 4, so key 5 is gone rather than kept from the first filing.
    fileExactly([&] { map.addUnderKey(4, &c); }, map);
    EXPECT_EQ(contents(map), (std::vector<Filed>{{4, {3}}}));
    EXPECT_EQ(map.find(5), nullptr);

    // An empty filing leaves the map empty.
    fileExactly([] {}, map);
    EXPECT_TRUE(map.isEmpty());
}

} // namespace
