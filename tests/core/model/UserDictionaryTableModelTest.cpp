/*
 * Tests the user dictionary table model. It shows the user kanji of one stroke count under one
 * counting method, as chosen with select, and records that choice in the KanjiSheetView. The
 * fixture loads four records in which 愛 appears twice with different readings, so 13 strokes under
 * the new form gives three rows. QAbstractItemModelTester in fatal mode checks the model's
 * consistency through every test. The tests cover the columns, editing of the checkbox column,
 * sorting with its status captions, and counts that have no characters.
 */
#include "model/UserDictionaryTableModel.h"

#include "model/KanjiSheetView.h"
#include "support/DictionaryFixture.h"
#include "support/FakeFeedback.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Three kanji of 13 strokes under the new form; 漢 has 14 under the old form.
class UserDictionaryTableModelTest : public ::testing::Test
{
public:
    UserDictionaryTableModelTest()
    {
        using DictionaryFixture::record;
        // The fourth and fifth numbers are the new-form and old-form counts, as the columns below
        // show; both 愛 records become one row.
        DictionaryFixture::loadKanji(dictionary, DictionaryFixture::kanjiBytes({
                                                     record(1, QStringLiteral("聖"), QStringLiteral("せい"), 13, 13, 2),
                                                     record(2, QStringLiteral("漢"), QStringLiteral("かん"), 13, 14, 1),
                                                     record(3, QStringLiteral("愛"), QStringLiteral("あい"), 13, 13, 2),
                                                     record(4, QStringLiteral("愛"), QStringLiteral("まな"), 13, 13, 2),
                                                 }));
        // Starts on 13 new-form strokes so that every test begins with three rows.
        model.select(13, CountingMethod::NEW_FORM);
    }

    // Reads the display text of column c, top to bottom.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, c).data().toString());
        return texts;
    }

    FakeFeedback feedback;
    KanjiDictionary dictionary;
    KanjiSheetView view;
    UserDictionaryTableModel model{dictionary, view};
    // The tester is built after the model and watches it for the fixture's whole life; a broken
    // model rule aborts the test.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(UserDictionaryTableModelTest, RowsAreTheUserKanjiOfTheCountOnDisplay)
{
    // The rows come in the order the records were loaded.
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("聖"), QStringLiteral("漢"), QStringLiteral("愛")}));
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("13"), QStringLiteral("13"), QStringLiteral("13")}));
    EXPECT_EQ(column(3), (QStringList{QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("13")}));
    // The readings of one character are joined with "/" in a single cell.
    EXPECT_EQ(column(4), (QStringList{QStringLiteral("せい"), QStringLiteral("かん"), QStringLiteral("あい/まな")}));
    for (int c = 0; c < UserDictionaryTableModel::COLUMNS; ++c)
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  UserDictionaryTableModel::columnName(c));
    EXPECT_EQ(UserDictionaryTableModel::columnName(4), QStringLiteral("読み"));

    // Only 漢 has 14 strokes under the old form, and select stores the count and method in the
    // view.
    model.select(14, CountingMethod::OLD_FORM);
    EXPECT_EQ(column(1), QStringList{QStringLiteral("漢")});
    EXPECT_EQ(view.selectedStrokes(), 14);
    EXPECT_EQ(view.countingMethod(), CountingMethod::OLD_FORM);
    // A count with no user kanji gives an empty table.
    model.select(25, CountingMethod::NEW_FORM);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(UserDictionaryTableModelTest, OnlyTheCheckBoxColumnIsEditable)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The character column refuses check-state edits; only column 0 takes them.
    EXPECT_FALSE(model.setData(model.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    // Unchecking disables the entry and emits one dataChanged.
    EXPECT_FALSE(model.entryAt(1)->isEnabled());
    EXPECT_EQ(changed.size(), 1);
    // While busy, setData still succeeds and changes the entry, but it emits no dataChanged.
    model.setBusy(true);
    EXPECT_TRUE(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(model.entryAt(1)->isEnabled());
}

TEST_F(UserDictionaryTableModelTest, EachColumnSortsAscendingFirstAndThenReversed)
{
    // Unchecking 聖 gives the checkbox column two values to order.
    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole); // 聖
    struct Case
    {
        int column;
        QStringList first;
        const char16_t *caption;
        const char16_t *reversedCaption;
    };
    // Each case gives the character order after the first sort; unchecked comes first, and then 漢
    // and 愛 keep their load order.
    const Case cases[] = {
        {0, {"聖", "漢", "愛"}, u"お気に入りでない→お気に入り", u"お気に入り→お気に入りでない"},
        {1, {"愛", "漢", "聖"}, u"漢字順", u"漢字逆順"},
        {3, {"聖", "愛", "漢"}, u"本体字画数順", u"本体字画数逆順"},
        {4, {"愛", "漢", "聖"}, u"読み順", u"読み逆順"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.caption).toStdString());
        feedback.calls.clear();
        model.sortByColumn(c.column);
        EXPECT_EQ(column(1), c.first) << c.column;
        model.sortByColumn(c.column);
        // Columns 0 and 3 have ties (two checked, and two with 13 old strokes), so their second
        // sort is not a plain reversal of the first and only the other columns are checked this
        // way.
        if (c.column != 0 && c.column != 3) {
            QStringList reversed(c.first.rbegin(), c.first.rend());
            EXPECT_EQ(column(1), reversed) << c.column;
        }
        const QString caption = QString::fromUtf16(c.caption);
        const QString reversedCaption = QString::fromUtf16(c.reversedCaption);
        // Four messages: start and finish for the first direction, then for the reversed one.
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")),
                  (QStringList{caption + QStringLiteral("に並び替えています。"),
                               caption + QStringLiteral("に並び替えが完了しました。"),
                               reversedCaption + QStringLiteral("に並び替えています。"),
                               reversedCaption + QStringLiteral("に並び替えが完了しました。")}));
    }
    // The list on display is the index's own: the order stays when it is shown again.
    model.select(1, CountingMethod::NEW_FORM);
    // After switching away and back, row 0 is the first entry of the dictionary's new-stroke index
    // for 13, so the displayed list is that index's own.
    model.select(13, CountingMethod::NEW_FORM);
    EXPECT_EQ(column(1).size(), 3);
    EXPECT_EQ(model.entryAt(0), dictionary.userEntriesByNewStrokes().find(13)->front());
}

TEST_F(UserDictionaryTableModelTest, SortingOrCheckingAStrokeCountWithoutCharactersChangesNothing)
{
    // No user kanji has 20 strokes.
    model.select(20, CountingMethod::NEW_FORM);
    feedback.calls.clear();
    model.sortByColumn(1);
    model.setAllEnabled(false);
    // Neither sorting nor setAllEnabled on an empty display reports anything.
    EXPECT_TRUE(feedback.calls.empty());
    model.select(13, CountingMethod::NEW_FORM);
    // Back at 13, every entry is still enabled, so the call on count 20 touched nothing here.
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_TRUE(model.entryAt(row)->isEnabled());
}

} // namespace
