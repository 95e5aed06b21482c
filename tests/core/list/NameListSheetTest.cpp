/*
 * Tests NameListSheet on its own: adding searched and loaded names, the capacity limit, the
 * optional reading-length check, combination generation, removal, positions outside the list,
 * copies and snapshots. The full list is built once and copied with copyOf for each test that
 * needs it, so the tests never share or change the original. Records are shared objects: copies
 * and snapshots keep their own rows and flags but can point at the same judgement. So a removed
 * record stays intact wherever it is still held.
 */
#include "list/NameListSheet.h"

#include "list/NameListFullException.h"
#include "ListFixture.h"

#include <gtest/gtest.h>

using namespace ListFixture;

namespace {

// A list filled to its capacity once for the suite; tests copy it rather than fill again. Its
// records point at characters of its own, which live as long as the list does.
const NameListSheet &fullList()
{
    // Constructed before full, so as a function-local static it is destroyed after the list whose
    // records point at it.
    static const Characters c;
    // The immediately called lambda lets the full list be built once and still be held as const.
    static const NameListSheet full = [] {
        NameListSheet list;
        // Every row is the same 浩; loaded names are appended without any duplicate check, which
        // the full-list tests rely on.
        for (int i = 0; i < NameListSheet::CAPACITY; ++i)
            list.addLoadedName(c.tanaka, {&c.hiro}, Sex::MALE, CountingMethod::NEW_FORM, false);
        return list;
    }();
    return full;
}

TEST(NameListSheet, SearchedNamesGoToTheHeadInReverseOrder)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.mi}});
    list.addName(c.tanaka, {&c.hiro}, Sex::MALE, CountingMethod::NEW_FORM);
    list.addName(c.tanaka, {&c.yuki}, Sex::MALE, CountingMethod::NEW_FORM);
    // Each addName puts its record at the head, so the three searched names come out in reverse,
    // ahead of the loaded 美. The last one, added in old form, is the head examined below.
    list.addName(c.tanaka, {&c.hiro, &c.shi}, Sex::FEMALE, CountingMethod::OLD_FORM);

    EXPECT_EQ(givenNames(list),
              QStringList({QStringLiteral("浩之"), QStringLiteral("雪"), QStringLiteral("浩"), QStringLiteral("美")}));
    const NameRecordPtr head = list.getRecord(0);
    EXPECT_TRUE(head->isNewName());
    EXPECT_FALSE(head->getFavourite());
    EXPECT_FALSE(head->isMarked());
    EXPECT_EQ(head->getStrokeMethod(), CountingMethod::OLD_FORM);
    EXPECT_EQ(head->getGivenStrokeTotal(), 15); // judged at once, in old forms
}

TEST(NameListSheet, LoadedNamesAreAppendedWithTheirFavourite)
{
    const Characters c;
    NameListSheet list;
    // addLoadedName appends rather than prepends, returns true on success, and keeps the favourite
    // flag it is given.
    EXPECT_TRUE(list.addLoadedName(c.tanaka, {&c.hiro}, Sex::MALE, CountingMethod::NEW_FORM, true));
    EXPECT_TRUE(list.addLoadedName(c.tanaka, {&c.yuki}, Sex::FEMALE, CountingMethod::NEW_FORM, false));
    EXPECT_EQ(givenNames(list), QStringList({QStringLiteral("浩"), QStringLiteral("雪")}));
    EXPECT_TRUE(list.getRecord(0)->getFavourite());
    EXPECT_FALSE(list.getRecord(1)->getFavourite());
    EXPECT_TRUE(list.getRecord(1)->isNewName());
}

TEST(NameListSheet, AFullListRefusesEveryAddOperation)
{
    const Characters c;
    NameListSheet list = NameListSheet::copyOf(fullList());

    // The try block checks the exception's message, which EXPECT_THROW cannot do.
    try {
        list.addName(c.tanaka, {&c.yuki}, Sex::MALE, CountingMethod::NEW_FORM);
        ADD_FAILURE() << "a full list took another name";
    } catch (const NameListFullException &full) {
        EXPECT_EQ(full.message(), u"おなまえリストシートに名前を追加できません!");
        EXPECT_EQ(QString::fromUtf8(full.what()), full.message());
    }
    // 雪 reads ゆき, two kana, so this call passes the length check and reaches the capacity test,
    // which throws. With a required length of 3 it fails the length test first and returns false
    // without throwing.
    EXPECT_THROW(list.addNameChecked(c.tanaka, {&c.yuki}, Sex::MALE, CountingMethod::NEW_FORM, true, 2),
                 NameListFullException);
    // The reading length is tested before the capacity.
    EXPECT_FALSE(list.addNameChecked(c.tanaka, {&c.yuki}, Sex::MALE, CountingMethod::NEW_FORM, true, 3));
    // Unlike the other add paths, a load into a full list reports failure by returning false
    // instead of throwing.
    EXPECT_FALSE(list.addLoadedName(c.tanaka, {&c.yuki}, Sex::MALE, CountingMethod::NEW_FORM, false));
    EXPECT_THROW(list.generateCombinations(c.tanaka, {{&c.yuki}}, Sex::MALE, CountingMethod::NEW_FORM, false, 0),
                 NameListFullException);
    // None of the refused calls changed the rows: the size is still CAPACITY and the head is still
    // 浩.
    EXPECT_EQ(list.size(), NameListSheet::CAPACITY);
    EXPECT_EQ(list.getRecord(0)->getGivenName(), u"浩");
}

TEST(NameListSheet, InsertingIgnoresTheCapacity)
{
    const Characters c;
    NameListSheet list = NameListSheet::copyOf(fullList());
    NameListSheet other;
    append(other, c.tanaka, {{&c.yuki}});
    // The record comes from another list and lands at position 0, one past CAPACITY, without an
    // exception.
    list.insertNameAt(other.getRecord(0), 0);
    EXPECT_EQ(list.size(), NameListSheet::CAPACITY + 1);
    EXPECT_EQ(list.getRecord(0)->getGivenName(), u"雪");
}

TEST(NameListSheet, ReadingLengthCheck)
{
    struct Case
    {
        bool check;
        int requiredLength;
        bool added;
    };
    // 浩之 reads ひろし: three kana.
    const Case cases[] = {{false, 2, true}, {true, 0, true}, {true, 3, true}, {true, 2, false}, {true, 4, false}};
    const Characters c;
    for (const Case &test : cases) {
        NameListSheet list;
        EXPECT_EQ(list.addNameChecked(c.tanaka, {&c.hiro, &c.shi}, Sex::MALE, CountingMethod::NEW_FORM, test.check,
                                      test.requiredLength),
                  test.added)
            << test.check << " " << test.requiredLength;
        EXPECT_EQ(list.size(), test.added ? 1 : 0);
    }
}

TEST(NameListSheet, CombinationsRunAsNestedLoopsAndLandInReverse)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.mi}});
    // The product is 2 × 3 × 1 = 6 names. The first slot is the outer loop, so the order of
    // generation is 浩之中, 浩美中, 浩田中, then the same three with 雪. Each lands at the head, so the list
    // shows that order reversed, with the loaded 美 last.
    const int added = list.generateCombinations(c.tanaka, {{&c.hiro, &c.yuki}, {&c.shi, &c.mi, &c.ta}, {&c.naka}},
                                                Sex::MALE, CountingMethod::NEW_FORM, false, 0);
    EXPECT_EQ(added, 6);
    EXPECT_EQ(givenNames(list),
              QStringList({QStringLiteral("雪田中"), QStringLiteral("雪美中"), QStringLiteral("雪之中"),
                           QStringLiteral("浩田中"), QStringLiteral("浩美中"), QStringLiteral("浩之中"),
                           QStringLiteral("美")}));
}

TEST(NameListSheet, CombinationsKeepOnlyTheRequiredReadingLength)
{
    const Characters c;
    NameListSheet list;
    // ひろ, こう and み with し, ゆき: only ひろし, こうし and みゆき read in three kana.
    const int added = list.generateCombinations(c.tanaka, {{&c.hiro, &c.kou, &c.mi}, {&c.shi, &c.yuki}}, Sex::MALE,
                                                CountingMethod::NEW_FORM, true, 3);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(readings(list),
              QStringList({QStringLiteral("みゆき"), QStringLiteral("こうし"), QStringLiteral("ひろし")}));
}

TEST(NameListSheet, CombinationsWithoutCandidatesAddNothing)
{
    const Characters c;
    const NameListSheet::CandidateList one{&c.hiro};
    const std::vector<std::vector<NameListSheet::CandidateList>> cases = {
        {}, {one, {}, one}, {one, one, one, one, one, one}};
    for (const auto &candidates : cases) {
        NameListSheet list;
        EXPECT_EQ(list.generateCombinations(c.tanaka, candidates, Sex::MALE, CountingMethod::NEW_FORM, false, 0), 0)
            << candidates.size();
        EXPECT_TRUE(list.isEmpty());
    }
    NameListSheet five;
    EXPECT_EQ(
        five.generateCombinations(c.tanaka, {one, one, one, one, one}, Sex::MALE, CountingMethod::NEW_FORM, false, 0),
        1);
}

TEST(NameListSheet, CombinationsStopAtTheCapacityAndKeepWhatTheyAdded)
{
    const Characters c;
    NameListSheet list = NameListSheet::copyOf(fullList());
    // Two rows are freed, so 雪 and 美 fit and the third candidate, 之, throws. The two that fit stay
    // at the head, ahead of the remaining 浩 rows.
    list.removeLeading(2);
    EXPECT_THROW(
        list.generateCombinations(c.tanaka, {{&c.yuki, &c.mi, &c.shi}}, Sex::MALE, CountingMethod::NEW_FORM, false, 0),
        NameListFullException);
    EXPECT_EQ(list.size(), NameListSheet::CAPACITY);
    EXPECT_EQ(givenNames(list).mid(0, 3),
              QStringList({QStringLiteral("美"), QStringLiteral("雪"), QStringLiteral("浩")}));
}

TEST(NameListSheet, RemoveLeading)
{
    struct Case
    {
        int count;
        QStringList left;
    };
    // Zero and negative counts remove nothing. A count at or beyond the size empties the list.
    const Case cases[] = {{0, {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美")}},
                          {-1, {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美")}},
                          {2, {QStringLiteral("美")}},
                          {3, {}},
                          {7, {}}};
    const Characters c;
    for (const Case &test : cases) {
        NameListSheet list;
        append(list, c.tanaka, {{&c.hiro}, {&c.yuki}, {&c.mi}});
        list.removeLeading(test.count);
        EXPECT_EQ(givenNames(list), test.left) << test.count;
    }
}

TEST(NameListSheet, RemovedRecordsStayIntactWhereTheyAreShared)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro}, {&c.yuki}});
    const NameListSnapshot snapshot = list.snapshot();
    // The record is held outside the list, so the checks at the end show what removal leaves in
    // it.
    const NameRecordPtr shown = list.getRecord(1); // as a judgement page holds it
    const int total = shown->getGrid(FiveGridCalculator::TOTAL);

    list.removeLeading(1);
    // Clears every mark before marking the one remaining row, so REMOVE drops exactly that row.
    list.clearMarks();
    list.getRecord(0)->setMarked(true);
    list.applyToMarked(NameListSheet::Action::REMOVE, false);

    EXPECT_TRUE(list.isEmpty());
    list.restoreFrom(snapshot);
    EXPECT_EQ(givenNames(list), QStringList({QStringLiteral("浩"), QStringLiteral("雪")}));
    // 田中浩 in new forms totals 5 + 4 + 10 = 19, so the restored record still carries its judgement.
    EXPECT_EQ(list.getRecord(0)->getGrid(FiveGridCalculator::TOTAL), 19);
    EXPECT_EQ(shown->getGivenName(), u"雪");
    EXPECT_EQ(shown->getGrid(FiveGridCalculator::TOTAL), total);
}

TEST(NameListSheet, ClearNewFlagFromKeepsTheFlagAtTheHead)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro}, {&c.yuki}, {&c.mi}, {&c.shi}});
    const auto flags = [&list] {
        std::vector<bool> result;
        for (const NameRecordPtr &record : list)
            result.push_back(record->isNewName());
        return result;
    };
    // Position 0 leaves every flag set, position 2 clears rows 2 and 3 only, and a position past
    // the end changes nothing.
    list.clearNewFlagFrom(0);
    EXPECT_EQ(flags(), std::vector<bool>({true, true, true, true}));
    list.clearNewFlagFrom(2);
    EXPECT_EQ(flags(), std::vector<bool>({true, true, false, false}));
    list.clearNewFlagFrom(9);
    EXPECT_EQ(flags(), std::vector<bool>({true, true, false, false}));
}

TEST(NameListSheet, PositionsOutsideTheListAreHarmless)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro}, {&c.yuki}});
    // Both one before the first row and one past the last row return nullptr rather than failing.
    EXPECT_EQ(list.getRecord(-1), nullptr);
    EXPECT_EQ(list.getRecord(2), nullptr);
    EXPECT_EQ(list.getRecord(1)->getGivenName(), u"雪");

    // Out-of-range positions are ignored, so no favourite appears until a valid position is used.
    list.setFavouriteAt(true, -1);
    list.setFavouriteAt(true, 2);
    EXPECT_TRUE(list.getFavourites().empty());
    list.setFavouriteAt(true, 1);
    ASSERT_EQ(list.getFavourites().size(), 1u);
    EXPECT_EQ(list.getFavourites().front(), list.getRecord(1));
}

TEST(NameListSheet, InsertNameAtTakesTheNearerEndOutsideTheList)
{
    struct Case
    {
        int position;
        QStringList names;
    };
    // Positions 0 to the size insert before that row, with position 2 appending. A negative
    // position goes to the head and one past the end goes to the tail.
    const Case cases[] = {{0, {QStringLiteral("美"), QStringLiteral("浩"), QStringLiteral("雪")}},
                          {1, {QStringLiteral("浩"), QStringLiteral("美"), QStringLiteral("雪")}},
                          {2, {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美")}},
                          {-4, {QStringLiteral("美"), QStringLiteral("浩"), QStringLiteral("雪")}},
                          {9, {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美")}}};
    const Characters c;
    for (const Case &test : cases) {
        NameListSheet list, source;
        append(list, c.tanaka, {{&c.hiro}, {&c.yuki}});
        append(source, c.tanaka, {{&c.mi}});
        list.insertNameAt(source.getRecord(0), test.position);
        EXPECT_EQ(givenNames(list), test.names) << test.position;
    }
}

TEST(NameListSheet, FavouritesInListOrder)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro}, {&c.yuki}, {&c.mi}, {&c.shi}});
    // The favourites are set out of order, yet come back in list order.
    list.setFavouriteAt(true, 3);
    list.setFavouriteAt(true, 1);
    EXPECT_EQ(favouriteNames(list), QStringList({QStringLiteral("雪"), QStringLiteral("之")}));
}

TEST(NameListSheet, CopiesHaveTheirOwnFlagsAndShareTheJudgement)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro}, {&c.yuki}});
    list.setFavouriteAt(true, 0);
    list.getRecord(1)->setNewName(false);
    list.getRecord(1)->setMarked(true);

    const NameListSheet copy = NameListSheet::copyOf(list);
    ASSERT_EQ(givenNames(copy), givenNames(list));
    for (int i = 0; i < list.size(); ++i) {
        // Each row of the copy is a separate record, so the flags can be changed on one side only,
        // as the next two lines show.
        EXPECT_NE(copy.getRecord(i), list.getRecord(i));
        EXPECT_EQ(copy.getRecord(i)->getFavourite(), list.getRecord(i)->getFavourite());
        EXPECT_EQ(copy.getRecord(i)->isNewName(), list.getRecord(i)->isNewName());
        EXPECT_EQ(copy.getRecord(i)->isMarked(), list.getRecord(i)->isMarked());
    }
    copy.getRecord(0)->setFavourite(false);
    EXPECT_TRUE(list.getRecord(0)->getFavourite());
    // Changing the strokes through the copy changes the original's total, so both records share
    // one judgement.
    copy.getRecord(0)->setGivenStrokes({3});
    EXPECT_EQ(list.getRecord(0)->getGivenStrokeTotal(), 3);
}

TEST(NameListSheet, RestoreBringsBackTheSnapshotAndKeepsIt)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro}, {&c.yuki}, {&c.mi}});
    list.setFavouriteAt(true, 1);
    const NameListSnapshot snapshot = list.snapshot();

    // Removing the favourites drops 雪. Favouring 浩 then changes a row that the restore must set
    // back to unfavoured.
    list.applyListOperation(NameListSheet::REMOVE_FAVOURITES);
    list.setFavouriteAt(true, 0);
    list.restoreFrom(snapshot);
    EXPECT_EQ(givenNames(list), QStringList({QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美")}));
    EXPECT_FALSE(list.getRecord(0)->getFavourite());
    EXPECT_TRUE(list.getRecord(1)->getFavourite());

    // The snapshot stays usable for another undo, whatever the restored rows went through.
    list.applyListOperation(NameListSheet::UNFAVOURITE_ALL);
    list.removeLeading(3);
    list.restoreFrom(snapshot);
    EXPECT_EQ(givenNames(list), QStringList({QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美")}));
    EXPECT_EQ(favouriteNames(list), QStringList({QStringLiteral("雪")}));
}

} // namespace
