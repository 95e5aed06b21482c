/*
 * Tests that DenseKeyTable gives 0 for keys never set and the last value set for each key. The
 * keys lie inside the flat pages, on their edges and beyond them, and include negatives and the
 * int extremes.
 */
#include "dictionary/DenseKeyTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int FLAT = DenseKeyTable<int>::FLAT_KEYS;
constexpr int PAGE = DenseKeyTable<int>::PAGE_KEYS;

TEST(DenseKeyTable, KeysInsideAndOutsideTheFlatPages)
{
    // Keys on both sides of a page boundary and of the end of the flat keys.
    const int keys[] = {0, 1, PAGE - 1, PAGE, 12293, FLAT - 1, FLAT, -1, INT_MIN, INT_MAX};
    DenseKeyTable<int> table;
    for (const int key : keys)
        EXPECT_EQ(table.value(key), 0) << key;
    int value = 100;
    // Values from 100 up, so each key's value differs from the 0 of an unset key.
    for (const int key : keys)
        table.set(key, value++);
    value = 100;
    for (const int key : keys)
        EXPECT_EQ(table.value(key), value++) << key;
    // Keys never set are none, also on pages that hold others and beside keys in the hash.
    for (const int key : {2, PAGE + 1, FLAT - 2, FLAT + 1, -2})
        EXPECT_EQ(table.value(key), 0) << key;
}

TEST(DenseKeyTable, TheLastValueSetForAKeyStays)
{
    DenseKeyTable<int> table;
    // One key inside the flat keys and one past them.
    for (const int key : {7, FLAT + 7}) {
        table.set(key, 1);
        table.set(key, 2);
        EXPECT_EQ(table.value(key), 2) << key;
    }
}

} // namespace
