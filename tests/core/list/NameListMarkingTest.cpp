/*
 * Tests how a NameListSheet marks records by text, length, score or level, and how it applies an
 * action to the marked records or an operation to the whole list. Each case builds a fresh
 * MarkingList, so marks and favourites never carry over from one case to the next. FakeFeedback
 * records the calls made while it exists. Most operations are expected to post exactly one status
 * line built from the match count and the list size afterwards. Empty input, unknown list
 * operations and duplicate removal on a single record are expected to post nothing.
 */
#include "list/MarkCriteria.h"
#include "list/NameListSheet.h"

#include "ListFixture.h"
#include "support/FakeFeedback.h"

#include <gtest/gtest.h>

using namespace ListFixture;

namespace {

// Expected status line after a marking or list operation: the number of records affected, then the
// number of records left in the list.
QString status(int count, int size)
{
    return QString::number(count) + QStringLiteral("件該当しました。現在おなまえリストシートには")
           + QString::number(size) + QStringLiteral("件名前が登録されています");
}

// 浩之 ひろし, 雪 ゆき, 広美 ひろみ, 浩 こう, 美雪 みゆき, 之 し: initials H, Y, H, K, M, S.
struct MarkingList
{
    // Declared before list, so the characters are destroyed after the records that point at them.
    Characters c;
    NameListSheet list;

    MarkingList()
    {
        // Row order is 浩之, 雪, 広美, 浩, 美雪, 之 at positions 0 to 5, with readings ひろし, ゆき, ひろみ, こう,
        // みゆき and し.
        append(list, c.tanaka,
               {{&c.hiro, &c.shi}, {&c.yuki}, {&c.hiroWide, &c.mi}, {&c.kou}, {&c.mi, &c.yuki}, {&c.shi}});
    }
};

// No record starts as a favourite, and SET_FAVOURITE makes every marked record one, so the marked
// names and the favourites must both equal the expected list.
TEST(NameListMarking, ByText)
{
    using MarkCriteria::TextMode;
    struct Case
    {
        QString text;
        TextMode mode;
        QStringList marked;
    };
    const Case cases[] = {
        {QStringLiteral("浩"), TextMode::CHARACTER_CONTAINED, {QStringLiteral("浩之"), QStringLiteral("浩")}},
        {QStringLiteral("浩美"),
         TextMode::CHARACTER_CONTAINED,
         {QStringLiteral("浩之"), QStringLiteral("浩")}}, // only the first character counts
        {QStringLiteral("浩"),
         TextMode::CHARACTER_ABSENT,
         {QStringLiteral("雪"), QStringLiteral("広美"), QStringLiteral("美雪"), QStringLiteral("之")}},
        {QStringLiteral("ひろ"), TextMode::READING_CONTAINED, {QStringLiteral("浩之"), QStringLiteral("広美")}},
        {QStringLiteral("ひろみ"), TextMode::READING_CONTAINED, {QStringLiteral("広美")}},
        {QStringLiteral("ゆき"),
         TextMode::READING_ABSENT,
         {QStringLiteral("浩之"), QStringLiteral("広美"), QStringLiteral("浩"), QStringLiteral("之")}},
        {QStringLiteral("H"), TextMode::INITIAL_SAME, {QStringLiteral("浩之"), QStringLiteral("広美")}},
        {QStringLiteral("h"), TextMode::INITIAL_SAME, {}},
        {QStringLiteral("HY"), TextMode::INITIAL_SAME, {}},
        {QStringLiteral("H"),
         TextMode::INITIAL_DIFFERENT,
         {QStringLiteral("雪"), QStringLiteral("浩"), QStringLiteral("美雪"), QStringLiteral("之")}},
        {QStringLiteral("H"), TextMode(6), {}},
        {QStringLiteral("H"), TextMode(-1), {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(::testing::Message() << test.text.toStdString() << " mode " << int(test.mode));
        MarkingList m;
        FakeFeedback feedback;
        // The return value is the number of records marked, checked against the expected list's
        // size below.
        const int count = m.list.markByText(test.text, test.mode, NameListSheet::Action::SET_FAVOURITE);
        EXPECT_EQ(markedNames(m.list), test.marked) << test.text.toStdString() << " " << int(test.mode);
        EXPECT_EQ(favouriteNames(m.list), test.marked) << test.text.toStdString() << " " << int(test.mode);
        EXPECT_EQ(count, test.marked.size());
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusTextEx")), QStringList({status(count, 6)}));
    }
}

// Unlike the out-of-range modes, an empty text returns 0 without posting anything. Even with
// REMOVE it keeps all six rows and leaves the earlier mark on 雪 at position 1.
TEST(NameListMarking, EmptyTextChangesNothing)
{
    MarkingList m;
    FakeFeedback feedback;
    m.list.getRecord(1)->setMarked(true);
    EXPECT_EQ(m.list.markByText(QString(), MarkCriteria::TextMode::CHARACTER_ABSENT, NameListSheet::Action::REMOVE), 0);
    EXPECT_EQ(m.list.size(), 6);
    EXPECT_EQ(markedNames(m.list), QStringList({QStringLiteral("雪")}));
    EXPECT_TRUE(feedback.calls.empty());
}

TEST(NameListMarking, ByLength)
{
    using MarkCriteria::Condition;
    struct Case
    {
        int value;
        Condition condition;
        QStringList marked;
    };
    // Kanji lengths in row order are 2, 1, 2, 1, 2, 1 and reading lengths are 3, 2, 3, 2, 3, 1. So
    // "at least 3 kana" marks the same rows as "at least 2 kanji", and only 之 (し) has a reading of
    // exactly 1. Condition 9 lies outside the enum and marks nothing.
    const Case cases[] = {
        {2, Condition::KANJI_LENGTH_AT_LEAST, {QStringLiteral("浩之"), QStringLiteral("広美"), QStringLiteral("美雪")}},
        {1, Condition::KANJI_LENGTH_AT_MOST, {QStringLiteral("雪"), QStringLiteral("浩"), QStringLiteral("之")}},
        {2, Condition::KANJI_LENGTH_SAME, {QStringLiteral("浩之"), QStringLiteral("広美"), QStringLiteral("美雪")}},
        {3,
         Condition::READING_LENGTH_AT_LEAST,
         {QStringLiteral("浩之"), QStringLiteral("広美"), QStringLiteral("美雪")}},
        {2, Condition::READING_LENGTH_AT_MOST, {QStringLiteral("雪"), QStringLiteral("浩"), QStringLiteral("之")}},
        {1, Condition::READING_LENGTH_SAME, {QStringLiteral("之")}},
        {1, Condition(9), {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(::testing::Message() << "value " << test.value << " condition " << int(test.condition));
        MarkingList m;
        EXPECT_EQ(m.list.markByCondition(test.value, test.condition, NameListSheet::Action::SET_FAVOURITE),
                  test.marked.size());
        EXPECT_EQ(markedNames(m.list), test.marked) << int(test.condition);
    }
}

// Scores and levels come from the judgement; the expected sets are read from the records, so these
// cases check which value each code compares and in which direction.
QStringList namesWhere(const NameListSheet &list, const std::function<bool(const NameRecord &)> &keep)
{
    QStringList names;
    // Keeps list order, so the result can be compared directly with markedNames.
    for (const NameRecordPtr &record : list)
        if (keep(*record))
            names.append(record->getGivenName());
    return names;
}

TEST(NameListMarking, ByScore)
{
    MarkingList m;
    // The pivot is 雪's score. Without the assertion below, equal scores would make AT_LEAST and
    // AT_MOST mark every row, and their direction would go untested.
    const int pivot = m.list.getRecord(1)->getScoreBoxed();
    const QStringList atLeast = namesWhere(m.list, [&](const NameRecord &r) { return r.getScoreBoxed() >= pivot; });
    const QStringList atMost = namesWhere(m.list, [&](const NameRecord &r) { return r.getScoreBoxed() <= pivot; });
    ASSERT_TRUE(atLeast.size() < 6 && atMost.size() < 6) << "the fixture's scores must differ";

    // Each later marking replaces the earlier marks entirely. The expected sets are exact, so
    // marks left over from the previous call would make the comparison fail.
    m.list.markByCondition(pivot, MarkCriteria::Condition::SCORE_AT_LEAST, NameListSheet::Action::SET_FAVOURITE);
    EXPECT_EQ(markedNames(m.list), atLeast);
    m.list.markByCondition(pivot, MarkCriteria::Condition::SCORE_AT_MOST, NameListSheet::Action::SET_FAVOURITE);
    EXPECT_EQ(markedNames(m.list), atMost);
    m.list.markByCondition(pivot, MarkCriteria::Condition::SCORE_SAME, NameListSheet::Action::SET_FAVOURITE);
    EXPECT_EQ(markedNames(m.list), namesWhere(m.list, [&](const NameRecord &r) { return r.getScoreBoxed() == pivot; }));
}

TEST(NameListMarking, ByLevel)
{
    MarkingList m;
    // Covers every item code from 0 to ITEM_COUNT - 1, taking each pivot from 浩之 at position 0.
    // Position 0 therefore always matches SAME, AT_LEAST and AT_MOST.
    for (int code = 0; code < FiveGridCalculator::ITEM_COUNT; ++code) {
        const auto item = FiveGridCalculator::Item(code);
        const int pivot = m.list.getRecord(0)->getLevel(item);
        // Takes a comparator and returns the names whose level for the current item stands in that
        // relation to the pivot.
        const auto where = [&](auto test) {
            return namesWhere(m.list, [&](const NameRecord &r) { return test(r.getLevel(item), pivot); });
        };
        m.list.markMatching(item, pivot, MarkCriteria::Comparison::AT_LEAST, NameListSheet::Action::SET_FAVOURITE);
        EXPECT_EQ(markedNames(m.list), where(std::greater_equal<>())) << item;
        m.list.markMatching(item, pivot, MarkCriteria::Comparison::AT_MOST, NameListSheet::Action::SET_FAVOURITE);
        EXPECT_EQ(markedNames(m.list), where(std::less_equal<>())) << item;
        m.list.markMatching(item, pivot, MarkCriteria::Comparison::SAME, NameListSheet::Action::SET_FAVOURITE);
        EXPECT_EQ(markedNames(m.list), where(std::equal_to<>())) << item;
    }
    // The 総格 levels of the fixture differ, so the item index is not ignored.
    m.list.markMatching(FiveGridCalculator::TOTAL, m.list.getRecord(0)->getLevel(FiveGridCalculator::TOTAL),
                        MarkCriteria::Comparison::SAME, NameListSheet::Action::SET_FAVOURITE);
    EXPECT_LT(markedNames(m.list).size(), 6);

    // Created after the loop, so only the two out-of-range calls below are recorded. Each of them
    // returns 0 and still posts a zero-count status line.
    FakeFeedback feedback;
    EXPECT_EQ(m.list.markMatching(FiveGridCalculator::Item(7), 0, MarkCriteria::Comparison::AT_LEAST,
                                  NameListSheet::Action::SET_FAVOURITE),
              0);
    EXPECT_EQ(m.list.markMatching(FiveGridCalculator::HEAVEN, 0, MarkCriteria::Comparison(3),
                                  NameListSheet::Action::SET_FAVOURITE),
              0);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusTextEx")), QStringList({status(0, 6), status(0, 6)}));
}

TEST(NameListMarking, Actions)
{
    struct Case
    {
        NameListSheet::Action action;
        QStringList order;
        QStringList favourites;
        int count;
    };
    const QStringList unchanged{QStringLiteral("浩之"), QStringLiteral("雪"),   QStringLiteral("広美"),
                                QStringLiteral("浩"),   QStringLiteral("美雪"), QStringLiteral("之")};
    const QStringList toHead{QStringLiteral("広美"), QStringLiteral("之"), QStringLiteral("浩之"),
                             QStringLiteral("雪"),   QStringLiteral("浩"), QStringLiteral("美雪")};
    // Marked: 之 at 5 and 広美 at 2; favourites before: 広美 and 浩.
    const Case cases[] = {
        {NameListSheet::Action::MOVE_TO_HEAD, toHead, {QStringLiteral("広美"), QStringLiteral("浩")}, 2},
        {NameListSheet::Action::FAVOURITE_AND_MOVE_TO_HEAD,
         toHead,
         {QStringLiteral("広美"), QStringLiteral("之"), QStringLiteral("浩")},
         2},
        {NameListSheet::Action::REMOVE,
         {QStringLiteral("浩之"), QStringLiteral("雪"), QStringLiteral("浩"), QStringLiteral("美雪")},
         {QStringLiteral("浩")},
         2},
        {NameListSheet::Action::SET_FAVOURITE,
         unchanged,
         {QStringLiteral("広美"), QStringLiteral("浩"), QStringLiteral("之")},
         2},
        {NameListSheet::Action::CLEAR_FAVOURITE, unchanged, {QStringLiteral("浩")}, 2},
        {NameListSheet::Action(5), unchanged, {QStringLiteral("広美"), QStringLiteral("浩")}, 0},
        {NameListSheet::Action(-1), unchanged, {QStringLiteral("広美"), QStringLiteral("浩")}, 0},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(::testing::Message() << "action " << int(test.action));
        MarkingList m;
        m.list.setFavouriteAt(true, 2);
        m.list.setFavouriteAt(true, 3);
        m.list.getRecord(5)->setMarked(true);
        m.list.getRecord(2)->setMarked(true);
        FakeFeedback feedback;

        // true asks for the status report. The status line then takes the size after the action,
        // for example 4 rows after REMOVE.
        EXPECT_EQ(m.list.applyToMarked(test.action, true), test.count);
        EXPECT_EQ(givenNames(m.list), test.order);
        EXPECT_EQ(favouriteNames(m.list), test.favourites);
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusTextEx")),
                  QStringList({status(test.count, static_cast<int>(test.order.size()))}));
        // Removed rows take their marks with them, so only the other actions are checked for marks
        // that stay.
        if (test.action != NameListSheet::Action::REMOVE) {
            EXPECT_EQ(markedNames(m.list).size(), 2) << "marks stay until the next marking";
        }
    }
}

TEST(NameListMarking, ActionsWithoutReportAreSilent)
{
    MarkingList m;
    FakeFeedback feedback;
    m.list.getRecord(0)->setMarked(true);
    // The action still runs and returns its count of 1 when the report flag is false; only the
    // feedback stays empty.
    EXPECT_EQ(m.list.applyToMarked(NameListSheet::Action::FAVOURITE_AND_MOVE_TO_HEAD, false), 1);
    EXPECT_TRUE(feedback.calls.empty());
}

TEST(NameListMarking, ListOperationsOnFavourites)
{
    struct Case
    {
        int operation;
        QStringList order;
        QStringList favourites;
        int count;
    };
    const QStringList all{QStringLiteral("浩之"), QStringLiteral("雪"),   QStringLiteral("広美"),
                          QStringLiteral("浩"),   QStringLiteral("美雪"), QStringLiteral("之")};
    // The starting favourites are 雪 and 美雪 at positions 1 and 4. FAVOURITE_ALL and UNFAVOURITE_ALL
    // count all six rows, whatever their previous state. The removals count only the rows they
    // drop: 2 favourites, or 4 rows that are not favourites.
    const Case cases[] = {
        {NameListSheet::REMOVE_FAVOURITES,
         {QStringLiteral("浩之"), QStringLiteral("広美"), QStringLiteral("浩"), QStringLiteral("之")},
         {},
         2},
        {NameListSheet::REMOVE_NON_FAVOURITES,
         {QStringLiteral("雪"), QStringLiteral("美雪")},
         {QStringLiteral("雪"), QStringLiteral("美雪")},
         4},
        {NameListSheet::FAVOURITE_ALL, all, all, 6},
        {NameListSheet::UNFAVOURITE_ALL, all, {}, 6},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(::testing::Message() << "operation " << test.operation);
        MarkingList m;
        m.list.setFavouriteAt(true, 1);
        m.list.setFavouriteAt(true, 4);
        FakeFeedback feedback;
        EXPECT_EQ(m.list.applyListOperation(test.operation), test.count) << test.operation;
        EXPECT_EQ(givenNames(m.list), test.order) << test.operation;
        EXPECT_EQ(favouriteNames(m.list), test.favourites) << test.operation;
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusTextEx")),
                  QStringList({status(test.count, static_cast<int>(test.order.size()))}));
    }
}

TEST(NameListMarking, UnknownListOperationDoesNothing)
{
    // Both values lie just outside the known operation constants. Each must return 0 and leave the
    // rows, the mark on 浩 and the feedback untouched.
    for (int operation : {-1, 5}) {
        MarkingList m;
        FakeFeedback feedback;
        m.list.getRecord(3)->setMarked(true);
        EXPECT_EQ(m.list.applyListOperation(operation), 0);
        EXPECT_EQ(m.list.size(), 6);
        EXPECT_EQ(markedNames(m.list), QStringList({QStringLiteral("浩")}));
        EXPECT_TRUE(feedback.calls.empty());
    }
}

TEST(NameListMarking, DuplicatesOfOneNameAreNoneAndSilent)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro}});
    FakeFeedback feedback;
    // A single-record list returns 0 without posting anything. The next test, with six distinct
    // names, also removes none but posts a status line.
    EXPECT_EQ(list.applyListOperation(NameListSheet::REMOVE_DUPLICATES), 0);
    EXPECT_EQ(list.size(), 1);
    EXPECT_TRUE(feedback.calls.empty());
}

TEST(NameListMarking, RemovingDuplicatesLeavesTheListSortedByReading)
{
    MarkingList m;
    FakeFeedback feedback;
    // Nothing is removed, yet the rows come back sorted by reading in kana order rather than in
    // their loaded order.
    EXPECT_EQ(m.list.applyListOperation(NameListSheet::REMOVE_DUPLICATES), 0);
    EXPECT_EQ(readings(m.list),
              QStringList({QStringLiteral("こう"), QStringLiteral("し"), QStringLiteral("ひろし"),
                           QStringLiteral("ひろみ"), QStringLiteral("みゆき"), QStringLiteral("ゆき")}));
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusTextEx")), QStringList({status(0, 6)}));
}

TEST(NameListMarking, DuplicatesNeedTheSameEntriesSexMethodAndFamily)
{
    const Characters c;
    NameListSheet list;
    // The rows, in order, are: 浩之 male new tanaka, 雪, a favourite copy of row 1, then 浩之 varied by
    // sex, counting method and family. A nakata 浩之 built from こう and し follows, and finally a copy
    // of the sixth row.
    const NameEntry hiroshi{&c.hiro, &c.shi};
    list.addLoadedName(c.tanaka, hiroshi, Sex::MALE, CountingMethod::NEW_FORM, false);
    list.addLoadedName(c.tanaka, {&c.yuki}, Sex::MALE, CountingMethod::NEW_FORM, false);
    list.addLoadedName(c.tanaka, hiroshi, Sex::MALE, CountingMethod::NEW_FORM,
                       true); // the duplicate: removed, favourite or not
    list.addLoadedName(c.tanaka, hiroshi, Sex::FEMALE, CountingMethod::NEW_FORM, false);
    list.addLoadedName(c.tanaka, hiroshi, Sex::FEMALE, CountingMethod::OLD_FORM, false);
    list.addLoadedName(c.nakata, hiroshi, Sex::FEMALE, CountingMethod::OLD_FORM, false);
    list.addLoadedName(c.nakata, {&c.kou, &c.shi}, Sex::FEMALE, CountingMethod::OLD_FORM, false); // 浩之 read こうし
    list.addLoadedName(c.nakata, {&c.hiro, &c.shi}, Sex::FEMALE, CountingMethod::OLD_FORM,
                       false); // the duplicate of the sixth

    // Exactly the third and eighth rows go. Rows 4, 5 and 6 each differ from row 1 in sex,
    // counting method or family. Row 7 shows the same characters but uses different entries. The
    // empty favourites confirm that the earlier row is kept and the later favourite copy is
    // dropped.
    EXPECT_EQ(list.applyListOperation(NameListSheet::REMOVE_DUPLICATES), 2);
    EXPECT_EQ(readings(list),
              QStringList({QStringLiteral("こうし"), QStringLiteral("ひろし"), QStringLiteral("ひろし"),
                           QStringLiteral("ひろし"), QStringLiteral("ひろし"), QStringLiteral("ゆき")}));
    EXPECT_TRUE(favouriteNames(list).isEmpty());
}

// A name copied within its list is one record on two rows. Removing the duplicates keeps one row of the
// name, and with it the favourite the record carries.
TEST(NameListMarking, OneRecordOnTwoRowsKeepsOneRowOfItsName)
{
    // After the insert the rows are copied 浩之, 雪, copied 浩之 and another 浩之 record. Removing two
    // leaves copied 浩之 and 雪, with the copied record at the head.
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro, &c.shi}, {&c.yuki}, {&c.hiro, &c.shi}});
    const NameRecordPtr copied = list.getRecord(0);
    copied->setFavourite(true);
    list.insertNameAt(copied, 2);
    FakeFeedback feedback;

    EXPECT_EQ(list.applyListOperation(NameListSheet::REMOVE_DUPLICATES), 2);
    EXPECT_EQ(givenNames(list), QStringList({QStringLiteral("浩之"), QStringLiteral("雪")}));
    EXPECT_EQ(list.getRecord(0), copied);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusTextEx")), QStringList({status(2, 2)}));
}

TEST(NameListMarking, OnlyNeighboursCountAsDuplicates)
{
    const Characters c;
    NameListSheet list;
    // 浩之 and 広之 both read ひろし; the stable sort keeps 広之 between the two 浩之.
    append(list, c.tanaka, {{&c.hiro, &c.shi}, {&c.hiroWide, &c.shi}, {&c.hiro, &c.shi}});
    EXPECT_EQ(list.applyListOperation(NameListSheet::REMOVE_DUPLICATES), 0);
    EXPECT_EQ(givenNames(list), QStringList({QStringLiteral("浩之"), QStringLiteral("広之"), QStringLiteral("浩之")}));
}

} // namespace
