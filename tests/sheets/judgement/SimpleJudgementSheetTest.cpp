/*
 * Exercises the simple judgement sheet, which shows one name record at a time. The record appears
 * as six character boxes with readings, five grid captions and comments coloured by level, a
 * summary line and a favourite check box. The fixture's helpers read those boxes back as lists in
 * position order. follow() hands the sheet the active list's model and selection and then shows
 * it, which the selection-driven tests need. Records reach the sheet either through the list
 * selection while the sheet is shown, or directly through showRecord.
 */
#include "sheets/judgement/SimpleJudgementSheet.h"
#include "sheets/judgement/SimpleTextBoxes.h"
#include "env/AppEnvironment.h"
#include "judgement/FortuneTables.h"
#include "judgement/TriStateMark.h"
#include "support/FakeFeedback.h"
#include "ui/UiUtil.h"

#include "JudgementFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using JudgementFixture::judged;

class SimpleJudgementSheetTest : public ::testing::Test
{
protected:
    // One string per position, so a name shorter than six positions also shows the padding in its
    // unused boxes.
    QStringList characters() const
    {
        QStringList shown;
        for (int p = 0; p < SimpleJudgementSheet::POSITIONS; ++p)
            shown.append(sheet.characterBox(p)->text());
        return shown;
    }
    QStringList readings() const
    {
        QStringList shown;
        for (int p = 0; p < SimpleJudgementSheet::POSITIONS; ++p)
            shown.append(sheet.readingBox(p)->text());
        return shown;
    }
    // The comment box's background, which carries the level colour of the grid.
    QColor commentColour(int grid) const { return sheet.commentBox(grid)->palette().color(QPalette::Window); }
    QColor nameColour() const { return sheet.characterBox(0)->palette().color(QPalette::Window); }
    // The list is set before showing, because the sheet follows the selection only while it is
    // shown.
    void follow()
    {
        sheet.setCurrentList(&active.model, &active.selection);
        sheet.show();
    }
    void expectEmpty() const
    {
        EXPECT_EQ(characters(), QStringList(6, QStringLiteral("□")));
        EXPECT_EQ(readings(), QStringList(6, QString()));
        EXPECT_EQ(sheet.captionBox(0)->text(), QStringLiteral("天\n格\n??"));
        EXPECT_EQ(sheet.commentBox(4)->text(), QStringLiteral("ここに総格のコメントが入ります。"));
        EXPECT_EQ(sheet.summaryLabel()->text(), QString());
        EXPECT_FALSE(sheet.favouriteCheckBox()->isChecked());
    }

    FakeFeedback feedback;
    RecordingSheetHost host;
    const ListFixture::Characters c;
    JudgementFixture::ActiveList active{c};
    SimpleJudgementSheet sheet{nullptr, host};
};

} // namespace

// A sheet never shown has a full-width space as its summary, unlike the empty string of the shown
// empty state. Its comment boxes start in the colours of levels 10 down to 6.
TEST_F(SimpleJudgementSheetTest, ANewSheetStartsEmptyInTheInitialColours)
{
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("簡易判断シート"));
    EXPECT_EQ(characters(), QStringList(6, QStringLiteral("□")));
    EXPECT_EQ(sheet.summaryLabel()->text(), QStringLiteral("　"));
    const int initialLevels[] = {10, 9, 8, 7, 6};
    for (int g = 0; g < SimpleJudgementSheet::GRIDS; ++g)
        EXPECT_EQ(commentColour(g), UiUtil::color(AppEnvironment::levelColor(initialLevels[g]))) << g;
    EXPECT_EQ(commentColour(0), QColor(255, 205, 150));
    EXPECT_EQ(sheet.captionBox(3)->palette().color(QPalette::Window), QColor(0x33, 0x99, 0x99));
}

// Shown with no list and again with an empty list, the sheet lands in the same empty state both
// times.
TEST_F(SimpleJudgementSheetTest, ShowingWithoutARowShowsTheEmptyState)
{
    sheet.show();
    expectEmpty();
    NameListSheet empty;
    NameListTableModel model(empty);
    QItemSelectionModel selection(&model);
    sheet.hide();
    sheet.setCurrentList(&model, &selection);
    sheet.show();
    expectEmpty();
}

// Row 3 shows 中田 and 美, padded with full-width spaces, with a reading only under the given-name
// character. While the sheet is hidden, selecting row 2 leaves 美 in place; showing the sheet then
// brings in row 2, 田中浩之, with こう run down its box.
TEST_F(SimpleJudgementSheetTest, FollowsTheSelectionOnlyWhileShown)
{
    follow();
    active.select(3);
    EXPECT_EQ(characters(), (QStringList{QStringLiteral("中"), QStringLiteral("田"), QStringLiteral("美"),
                                         QStringLiteral("　"), QStringLiteral("　"), QStringLiteral("　")}));
    EXPECT_EQ(readings(), (QStringList{QString(), QString(), QStringLiteral("み"), QString(), QString(), QString()}));
    const NameRecordPtr shown = active.list.getRecord(3);
    for (int g = 0; g < SimpleJudgementSheet::GRIDS; ++g) {
        EXPECT_EQ(sheet.commentBox(g)->text(), FortuneTables::meaningText(shown->getGrid(g), false));
        EXPECT_EQ(commentColour(g), UiUtil::color(AppEnvironment::levelColor(shown->getLevel(g))));
    }
    EXPECT_EQ(sheet.captionBox(4)->text(), QStringLiteral("総\n格\n") + QString::number(shown->getGrid(4)));
    EXPECT_EQ(sheet.summaryLabel()->text(), QStringLiteral("M.N.") + QString::number(shown->getScoreBoxed())
                                                + QStringLiteral("点") + shown->getYinYangText());

    sheet.hide();
    active.select(2);
    EXPECT_EQ(characters()[2], QStringLiteral("美"));
    sheet.show();
    EXPECT_EQ(characters(), (QStringList{QStringLiteral("田"), QStringLiteral("中"), QStringLiteral("浩"),
                                         QStringLiteral("之"), QStringLiteral("　"), QStringLiteral("　")}));
    EXPECT_EQ(readings()[2], QStringLiteral("こ\nう"));
}

// A four-character family name plus three given characters makes seven, and only the first six
// appear, so 美 is dropped. Showing shorter names afterwards pads the freed positions again.
TEST_F(SimpleJudgementSheetTest, LongNamesShowTheirFirstSixCharacters)
{
    // A made-up kanji entry, used four times to build the four-character family name.
    KanjiEntry a{20, 1, 1, QStringLiteral("あ"), QStringLiteral("一"), KanjiEntry::NAME_KANJI};
    FamilyNameEntry four;
    for (int i = 0; i < 4; ++i)
        four.add(&a);
    four.setReading(QStringLiteral("ああああ"));
    FamilyNameEntry three;
    for (int i = 0; i < 3; ++i)
        three.add(&c.ta);
    three.setReading(QStringLiteral("たたた"));
    sheet.showRecord(judged(four, {&c.kou, &c.shi, &c.mi}));
    EXPECT_EQ(characters(), (QStringList{QStringLiteral("一"), QStringLiteral("一"), QStringLiteral("一"),
                                         QStringLiteral("一"), QStringLiteral("浩"), QStringLiteral("之")}));
    EXPECT_EQ(readings(), (QStringList{QString(), QString(), QString(), QString(), QStringLiteral("こ\nう"),
                                       QStringLiteral("し")}));
    sheet.showRecord(judged(three, {&c.hiro}));
    sheet.showRecord(judged(c.tanaka, {&c.hiro}));
    EXPECT_EQ(characters(), (QStringList{QStringLiteral("田"), QStringLiteral("中"), QStringLiteral("浩"),
                                         QStringLiteral("　"), QStringLiteral("　"), QStringLiteral("　")}));
    EXPECT_EQ(readings()[2], QStringLiteral("ひ\nろ"));
}

// Clearing must make the sheet forget the shown record, so showing the same record again writes
// its characters and grid numbers back.
TEST_F(SimpleJudgementSheetTest, AfterAClearTheSameNameIsWrittenAgain)
{
    const NameRecordPtr record = judged(c.tanaka, {&c.hiro});
    sheet.showRecord(record);
    sheet.clear();
    expectEmpty();
    sheet.showRecord(record);
    EXPECT_EQ(characters()[0], QStringLiteral("田"));
    EXPECT_EQ(characters()[2], QStringLiteral("浩"));
    EXPECT_EQ(sheet.captionBox(0)->text(), QStringLiteral("天\n格\n") + QString::number(record->getGrid(0)));
}

// Two records built from the same inputs but judged for different sexes share their grid numbers
// yet differ in level. The second one shown must repaint the comment in its own colour.
TEST_F(SimpleJudgementSheetTest, TheSameGridWithAnotherLevelTakesTheNewColour)
{
    // The two sexes judge some numbers differently: find one in the tables and show both.
    int number = 1;
    // Scans up from 1 and stops at the first number below 81 where the two tables give different
    // levels.
    while (number < 81 && FortuneTables::MALE_LEVELS[number] == FortuneTables::FEMALE_LEVELS[number])
        ++number;
    ASSERT_LT(number, 81);
    const NameRecordPtr male = judged(c.tanaka, {&c.hiro}, Sex::MALE);
    const NameRecordPtr female = judged(c.tanaka, {&c.hiro}, Sex::FEMALE);
    // Recalculates both records from identical parts, so only the sex differs between them.
    male->recalculate({number - 1, 1}, {10}, Sex::MALE, CountingMethod::NEW_FORM);
    female->recalculate({number - 1, 1}, {10}, Sex::FEMALE, CountingMethod::NEW_FORM);
    sheet.showRecord(male);
    sheet.showRecord(female);
    EXPECT_EQ(commentColour(0), UiUtil::color(AppEnvironment::levelColor(female->getLevel(0))));
    EXPECT_NE(commentColour(0), UiUtil::color(AppEnvironment::levelColor(male->getLevel(0))));
}

// Record 1 is also held in a second list with its own table. Ticking the box marks the record,
// makes that list's model report it checked with one dataChanged, greys the name boxes and writes
// a status text. Unticking reverses the box and status, and the selection stays on row 1.
TEST_F(SimpleJudgementSheetTest, TheFavouriteBoxMarksTheRecordInEveryListThatHoldsIt)
{
    NameListSheet other;
    other.insertNameAt(active.list.getRecord(1), 0);
    NameListTableModel otherModel(other);
    QTableView otherTable;
    otherTable.setModel(&otherModel);
    QSignalSpy otherChanged(&otherModel, &QAbstractItemModel::dataChanged);
    follow();
    active.select(1);
    EXPECT_EQ(nameColour(), QColor(Qt::white));
    QTest::mouseClick(sheet.favouriteCheckBox(), Qt::LeftButton);
    EXPECT_TRUE(active.list.getRecord(1)->getFavourite());
    EXPECT_EQ(otherModel.data(otherModel.index(0, 0), Qt::CheckStateRole).value<int>(), Qt::Checked);
    EXPECT_EQ(otherChanged.count(), 1); // the other list's table repaints its row
    EXPECT_TRUE(sheet.favouriteCheckBox()->isChecked());
    EXPECT_EQ(nameColour(), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).last(),
              QStringLiteral("雪(ゆき)をお気に入りに追加しました"));
    QTest::mouseClick(sheet.favouriteCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(sheet.favouriteCheckBox()->isChecked());
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).last(),
              QStringLiteral("雪(ゆき)をお気に入りから削除しました"));
    EXPECT_EQ(active.selection.selectedRows().value(0).row(), 1);
}

// With no row selected, a click cannot tick the box and marks no favourite.
TEST_F(SimpleJudgementSheetTest, WithoutASelectedRowTheFavouriteBoxStaysClear)
{
    follow();
    QTest::mouseClick(sheet.favouriteCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(sheet.favouriteCheckBox()->isChecked());
    EXPECT_TRUE(active.list.getFavourites().empty());
}

// Without a list, NEXT does nothing. With a list and no selection, PREVIOUS selects nothing and
// NEXT selects row 0. PREVIOUS at row 0 and NEXT at row 3 stay put, while LAST, FIRST and PREVIOUS
// move as named. The status line is only ever written as an empty string.
TEST_F(SimpleJudgementSheetTest, NavigationButtons)
{
    const auto selected = [&] {
        const auto rows = active.selection.selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    };
    QTest::mouseClick(sheet.nextButton(), Qt::LeftButton); // no list: nothing
    follow();
    QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), -1);
    QTest::mouseClick(sheet.nextButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 0);
    EXPECT_TRUE(feedback.messagesOf(QStringLiteral("setStatusText")).isEmpty());
    QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 0);
    QTest::mouseClick(sheet.lastButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(characters()[2], QStringLiteral("美"));
    QTest::mouseClick(sheet.nextButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 3);
    QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 2);
    QTest::mouseClick(sheet.firstButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")), QStringList(3, QString()));
}

// Which tip it leaves, the first the user has not dismissed, the host decides (HidingTipsTest).
TEST_F(SimpleJudgementSheetTest, EscapeHidesTheSheetAndTellsTheHost)
{
    // Two hides give two hidden-sheet notices and two visibility changes. The sheet leaves
    // choosing a tip to the host, so none arrives here.
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(host.hiddenSheets, (QList<SheetId>{SheetId::SimpleJudgement, SheetId::SimpleJudgement}));
    EXPECT_TRUE(host.tips.isEmpty());
    EXPECT_EQ(host.visibilityChanges.size(), 2);
}

TEST_F(SimpleJudgementSheetTest, ReadingsRunDownTheBox)
{
    // A reading box puts each character on its own line, and an empty reading stays empty.
    SimpleTextBox box(SimpleTextBox::READING);
    box.setBoxText(QStringLiteral("ゆうき"));
    EXPECT_EQ(box.text(), QStringLiteral("ゆ\nう\nき"));
    box.setBoxText(QString());
    EXPECT_EQ(box.text(), QString());
}
