/*
 * Tests that CharacterLists groups the entries the filter keeps by their character, in input
 * order, and that each fill replaces whatever an earlier fill left.
 */
#include "dictionary/CharacterLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<KanjiEntry> entriesOf(const std::vector<std::pair<QString, int>> &characterAndCategory)
{
    std::vector<KanjiEntry> entries;
    // Ids count up from 1 in input order, so each expected id is a position in the input; every
    // entry has stroke counts of 1 and an empty reading.
    int id = 1;
    for (const auto &[character, category] : characterAndCategory)
        entries.emplace_back(id++, 1, 1, QString(), character, category);
    return entries;
}

std::vector<int> idsOf(CharacterLists::List list)
{
    std::vector<int> ids;
    for (const KanjiEntry *entry : list)
        ids.push_back(entry->getId());
    return ids;
}

bool listed(const KanjiEntry &entry)
{
    // The filter drops only KNOWN_ONLY entries; the expectations below treat category 0 as that
    // category.
    return entry.getCategory() != KanjiEntry::KNOWN_ONLY;
}

TEST(CharacterLists, EachCharacterListsItsKeptEntriesInOrder)
{
    const auto entries = entriesOf({{QStringLiteral("一"), 1},
                                    {QStringLiteral("本"), 1},
                                    {QStringLiteral("一"), 2},
                                    {QStringLiteral("禰"), 0},
                                    {QStringLiteral("一"), 0},
                                    {QString(), 1},
                                    {QStringLiteral("本"), 4},
                                    {QStringLiteral("一"), 1}});
    CharacterLists lists;
    lists.fill(entries, listed);
    struct Case
    {
        int code;
        std::vector<int> ids;
    };
    // 一 appears at ids 1, 3, 5 and 8, but id 5 has category 0 and is dropped, which leaves 1, 3
    // and 8. 田 never appears, so its list is empty.
    const Case cases[] = {
        {u'一', {1, 3, 8}}, {u'本', {2, 7}}, {u'禰', {}}, // its one entry was not kept
        {0, {6}},                                         // an entry without a character
        {u'田', {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(idsOf(lists.find(c.code)), c.ids) << c.code;
}

TEST(CharacterLists, FillingAgainReplacesTheLists)
{
    const auto first = entriesOf({{QStringLiteral("一"), 1}, {QStringLiteral("本"), 1}, {QStringLiteral("一"), 1}});
    const auto second = entriesOf({{QStringLiteral("本"), 1}});
    CharacterLists lists;
    lists.fill(first, listed);
    lists.fill(second, listed);
    EXPECT_TRUE(lists.find(u'一').empty());
    ASSERT_EQ(lists.find(u'本').size(), 1u);
    // The list points at the second vector's own entries, not at copies of them.
    EXPECT_EQ(lists.find(u'本').front(), &second.front());

    // Filling with no entries empties every list.
    lists.fill({}, listed);
    EXPECT_TRUE(lists.find(u'本').empty());
}

} // namespace
