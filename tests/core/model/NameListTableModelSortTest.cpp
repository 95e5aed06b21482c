/*
 * Checks how the name list table model sorts by column. Each column first sorts in its base
 * direction, and sorting the same column again reverses it. Each column keeps its own direction,
 * so sorting another column in between does not reset the reading column. A sort sends a starting
 * status and a finished status to the fake feedback, and one change notice over all rows to the
 * spy. Out-of-range columns and empty lists do nothing, and they leave the direction unturned.
 */
#include "ModelFixture.h"

#include "list/NameRecordComparator.h"

#include <algorithm>

namespace {

using Column = NameListColumn;

// Accepts any order that NameRecordComparator with this column and reverse flag sees as
// non-decreasing, so tied records may sit in either order.
bool sortedBy(const NameListSheet &list, Column column, bool reverse)
{
    return std::is_sorted(list.begin(), list.end(), NameRecordComparator(column, reverse));
}

// Keeps only the newest status text, or an empty string when none was sent, so a check can look at
// the finished message alone.
QString lastStatus(const FakeFeedback &feedback)
{
    const QStringList texts = feedback.messagesOf(QStringLiteral("setStatusText"));
    return texts.isEmpty() ? QString() : texts.back();
}

TEST_F(ModelTest, ReadingSortAlternatesAndOtherColumnsKeepTheirOwnDirection)
{
    // The first reading sort is ascending; the two ひろ records keep their earlier relative order (浩
    // before 広), which the name check below treats as stable.
    model.sortByColumn(int(Column::READING));
    EXPECT_EQ(ListFixture::readings(list),
              QStringList({QStringLiteral("こうし"), QStringLiteral("ひろ"), QStringLiteral("ひろ"),
                           QStringLiteral("み"), QStringLiteral("ゆき")}));
    EXPECT_EQ(names(), QStringList({QStringLiteral("浩之"), QStringLiteral("浩"), QStringLiteral("広"),
                                    QStringLiteral("美"), QStringLiteral("雪")})); // stable
    // Each sort sends two messages that name the column and direction: one when it starts and one
    // when it finishes.
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")),
              QStringList({QStringLiteral("読み正順に並び替えています。"),
                           QStringLiteral("読み正順に並び替えが完了しました。")}));
    // The sort over five names arrives as one change over rows 0 to 4, not as moves.
    EXPECT_EQ(spy.events, QStringList({QStringLiteral("changed 0-4")}));

    // Sorting the family name column here must not reset reading's direction, so reading's next
    // sort below is reversed.
    model.sortByColumn(int(Column::FAMILY_NAME));
    EXPECT_EQ(lastStatus(feedback), u"姓正順に並び替えが完了しました。");

    model.sortByColumn(int(Column::READING));
    EXPECT_EQ(ListFixture::readings(list),
              QStringList({QStringLiteral("ゆき"), QStringLiteral("み"), QStringLiteral("ひろ"), QStringLiteral("ひろ"),
                           QStringLiteral("こうし")}));
    EXPECT_EQ(lastStatus(feedback), u"読み逆順に並び替えが完了しました。");

    model.sortByColumn(int(Column::READING));
    EXPECT_EQ(lastStatus(feedback), u"読み正順に並び替えが完了しました。");
    // One change event per sort: three reading sorts and one family name sort.
    EXPECT_EQ(spy.events.size(), 4);
}

TEST_F(ModelTest, EveryColumnSortsItsBaseOrderFirstThenTheOtherWay)
{
    // clang-format off
    struct Case { Column column; const char16_t *first; const char16_t *second; };
    // Each column is paired with the captions of its base and reversed direction; the fortune
    // columns start with the worst first.
    const Case cases[] = {
        {Column::FAVOURITE, u"お気に入りでない→お気に入り", u"お気に入り→お気に入りでない"},
        {Column::FAMILY_NAME, u"姓正順", u"姓逆順"},
        {Column::GIVEN_NAME, u"名正順", u"名逆順"},
        {Column::READING, u"読み正順", u"読み逆順"},
        {Column::HEAVEN_PERSON, u"天人相性悪い順", u"天人相性良い順"},
        {Column::PERSON_EARTH, u"人地相性悪い順", u"人地相性良い順"},
        {Column::HEAVEN, u"天格悪い順", u"天格良い順"},
        {Column::PERSON, u"人格悪い順", u"人格良い順"},
        {Column::EARTH, u"地格悪い順", u"地格良い順"},
        {Column::OUTER, u"外格悪い順", u"外格良い順"},
        {Column::TOTAL, u"総格悪い順", u"総格良い順"},
        {Column::YIN_YANG, u"陰陽悪い順", u"陰陽良い順"},
        {Column::SCORE, u"スコア悪い順", u"スコア良い順"},
        {Column::SEX, u"性別男性→女性", u"性別女性→男性"},
        {Column::COUNTING_METHOD, u"方式本体字→新体字", u"方式新体字→本体字"},
        {Column::INITIALS, u"イニシャル正順", u"イニシャル逆順"},
    };
    // clang-format on
    list.getRecord(1)->setFavourite(true);
    // Record 1 was made a favourite above, so the favourite column has two different values to
    // order.
    for (const Case &test : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << int(test.column));
        // Cleared for each column so that messagesOf returns only this column's two messages.
        feedback.calls.clear();
        model.sortByColumn(int(test.column));
        EXPECT_TRUE(sortedBy(list, test.column, false)) << int(test.column);
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")),
                  QStringList({QString::fromUtf16(test.first) + QStringLiteral("に並び替えています。"),
                               QString::fromUtf16(test.first) + QStringLiteral("に並び替えが完了しました。")}));
        // The second sort of the same column must satisfy the comparator with reverse set, and it
        // reports the other caption.
        model.sortByColumn(int(test.column));
        EXPECT_TRUE(sortedBy(list, test.column, true)) << int(test.column);
        EXPECT_EQ(lastStatus(feedback), QString::fromUtf16(test.second) + QStringLiteral("に並び替えが完了しました。"));
    }
}

TEST_F(ModelTest, SortingNothingChangesNothing)
{
    // -1 and COLUMNS fall just outside the valid columns 0 to COLUMNS-1, so neither call may reach
    // the feedback or the spy.
    model.sortByColumn(-1);
    model.sortByColumn(NameListTableModel::COLUMNS);
    EXPECT_TRUE(feedback.calls.empty());
    EXPECT_TRUE(spy.events.isEmpty());

    NameListSheet empty;
    NameListTableModel emptyModel(empty);
    // Sorting a model over an empty sheet sends no status at all.
    emptyModel.sortByColumn(int(Column::READING));
    EXPECT_TRUE(feedback.calls.empty());
    // The direction did not turn: the first sort with names still runs in the base order.
    emptyModel.insertRecordAt(list.getRecord(0)->copy(), 0);
    // With one name inserted, reading still sorts in its base order.
    emptyModel.sortByColumn(int(Column::READING));
    EXPECT_EQ(lastStatus(feedback), u"読み正順に並び替えが完了しました。");
}

} // namespace
