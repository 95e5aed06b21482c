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
    QColor commentColour(int grid) const { return sheet.commentBox(grid)->palette().color(QPalette::Window); }
    QColor nameColour() const { return sheet.characterBox(0)->palette().color(QPalette::Window); }
    void follow()
    {
        sheet.setCurrentList(&active.model, &active.selection);
        sheet.show();
    }
    void expectEmpty() const
    {
        EXPECT_EQ(characters(), QStringList(6, u"□"_qs));
        EXPECT_EQ(readings(), QStringList(6, QString()));
        EXPECT_EQ(sheet.captionBox(0)->text(), u"天\n格\n??"_qs);
        EXPECT_EQ(sheet.commentBox(4)->text(), u"ここに総格のコメントが入ります。"_qs);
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

TEST_F(SimpleJudgementSheetTest, ANewSheetStartsEmptyInTheInitialColours)
{
    EXPECT_EQ(sheet.windowTitle(), u"簡易判断シート"_qs);
    EXPECT_EQ(characters(), QStringList(6, u"□"_qs));
    EXPECT_EQ(sheet.summaryLabel()->text(), u"　"_qs);
    const int initialLevels[] = {10, 9, 8, 7, 6};
    for (int g = 0; g < SimpleJudgementSheet::GRIDS; ++g)
        EXPECT_EQ(commentColour(g), UiUtil::color(AppEnvironment::levelColor(initialLevels[g]))) << g;
    EXPECT_EQ(commentColour(0), QColor(255, 205, 150));
    EXPECT_EQ(sheet.captionBox(3)->palette().color(QPalette::Window), QColor(0x33, 0x99, 0x99));
}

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

TEST_F(SimpleJudgementSheetTest, FollowsTheSelectionOnlyWhileShown)
{
    follow();
    active.select(3);
    EXPECT_EQ(characters(), (QStringList{u"中"_qs, u"田"_qs, u"美"_qs, u"　"_qs, u"　"_qs, u"　"_qs}));
    EXPECT_EQ(readings(), (QStringList{QString(), QString(), u"み"_qs, QString(), QString(), QString()}));
    const NameRecordPtr shown = active.list.getRecord(3);
    for (int g = 0; g < SimpleJudgementSheet::GRIDS; ++g) {
        EXPECT_EQ(sheet.commentBox(g)->text(), FortuneTables::meaningText(shown->getGrid(g), false));
        EXPECT_EQ(commentColour(g), UiUtil::color(AppEnvironment::levelColor(shown->getLevel(g))));
    }
    EXPECT_EQ(sheet.captionBox(4)->text(), u"総\n格\n"_qs + QString::number(shown->getGrid(4)));
    EXPECT_EQ(sheet.summaryLabel()->text(),
              u"M.N."_qs + QString::number(shown->getScoreBoxed()) + u"点"_qs + shown->getYinYangText());

    sheet.hide();
    active.select(2);
    EXPECT_EQ(characters()[2], u"美"_qs);
    sheet.show();
    EXPECT_EQ(characters(), (QStringList{u"田"_qs, u"中"_qs, u"浩"_qs, u"之"_qs, u"　"_qs, u"　"_qs}));
    EXPECT_EQ(readings()[2], u"こ\nう"_qs);
}

TEST_F(SimpleJudgementSheetTest, LongNamesShowTheirFirstSixCharacters)
{
    KanjiEntry a{20, 1, 1, QStringLiteral("あ"), QStringLiteral("一"), KanjiEntry::NAME_KANJI};
    FamilyNameEntry four;
    for (int i = 0; i < 4; ++i)
        four.add(&a);
    four.setReading(u"ああああ"_qs);
    FamilyNameEntry three;
    for (int i = 0; i < 3; ++i)
        three.add(&c.ta);
    three.setReading(u"たたた"_qs);
    sheet.showRecord(judged(four, {&c.kou, &c.shi, &c.mi}));
    EXPECT_EQ(characters(), (QStringList{u"一"_qs, u"一"_qs, u"一"_qs, u"一"_qs, u"浩"_qs, u"之"_qs}));
    EXPECT_EQ(readings(), (QStringList{QString(), QString(), QString(), QString(), u"こ\nう"_qs, u"し"_qs}));
    sheet.showRecord(judged(three, {&c.hiro}));
    sheet.showRecord(judged(c.tanaka, {&c.hiro}));
    EXPECT_EQ(characters(), (QStringList{u"田"_qs, u"中"_qs, u"浩"_qs, u"　"_qs, u"　"_qs, u"　"_qs}));
    EXPECT_EQ(readings()[2], u"ひ\nろ"_qs);
}

TEST_F(SimpleJudgementSheetTest, AfterAClearTheSameNameIsWrittenAgain)
{
    const NameRecordPtr record = judged(c.tanaka, {&c.hiro});
    sheet.showRecord(record);
    sheet.clear();
    expectEmpty();
    sheet.showRecord(record);
    EXPECT_EQ(characters()[0], u"田"_qs);
    EXPECT_EQ(characters()[2], u"浩"_qs);
    EXPECT_EQ(sheet.captionBox(0)->text(), u"天\n格\n"_qs + QString::number(record->getGrid(0)));
}

TEST_F(SimpleJudgementSheetTest, TheSameGridWithAnotherLevelTakesTheNewColour)
{
    // The two sexes judge some numbers differently: find one in the tables and show both.
    int number = 1;
    while (number < 81 && FortuneTables::MALE_LEVELS[number] == FortuneTables::FEMALE_LEVELS[number])
        ++number;
    ASSERT_LT(number, 81);
    const NameRecordPtr male = judged(c.tanaka, {&c.hiro}, Sex::MALE);
    const NameRecordPtr female = judged(c.tanaka, {&c.hiro}, Sex::FEMALE);
    male->recalculate({number - 1, 1}, {10}, Sex::MALE, CountingMethod::NEW_FORM);
    female->recalculate({number - 1, 1}, {10}, Sex::FEMALE, CountingMethod::NEW_FORM);
    sheet.showRecord(male);
    sheet.showRecord(female);
    EXPECT_EQ(commentColour(0), UiUtil::color(AppEnvironment::levelColor(female->getLevel(0))));
    EXPECT_NE(commentColour(0), UiUtil::color(AppEnvironment::levelColor(male->getLevel(0))));
}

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
    EXPECT_EQ(feedback.messagesOf(u"setStatusText"_qs).last(), u"雪(ゆき)をお気に入りに追加しました"_qs);
    QTest::mouseClick(sheet.favouriteCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(sheet.favouriteCheckBox()->isChecked());
    EXPECT_EQ(feedback.messagesOf(u"setStatusText"_qs).last(), u"雪(ゆき)をお気に入りから削除しました"_qs);
    EXPECT_EQ(active.selection.selectedRows().value(0).row(), 1);
}

TEST_F(SimpleJudgementSheetTest, WithoutASelectedRowTheFavouriteBoxStaysClear)
{
    follow();
    QTest::mouseClick(sheet.favouriteCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(sheet.favouriteCheckBox()->isChecked());
    EXPECT_TRUE(active.list.getFavourites().empty());
}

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
    EXPECT_TRUE(feedback.messagesOf(u"setStatusText"_qs).isEmpty());
    QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 0);
    QTest::mouseClick(sheet.lastButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(characters()[2], u"美"_qs);
    QTest::mouseClick(sheet.nextButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 3);
    QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 2);
    QTest::mouseClick(sheet.firstButton(), Qt::LeftButton);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(feedback.messagesOf(u"setStatusText"_qs), QStringList(3, QString()));
}

TEST_F(SimpleJudgementSheetTest, EscapeHidesWithTheFirstTipNotDismissed)
{
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    host.dismissedTips = {Tip::ReopenSimpleJudgement};
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(host.tips,
              (QList<Tip>{Tip::ReopenSimpleJudgement, Tip::ReopenSimpleJudgement, Tip::SimpleJudgementShowsByItself}));
    EXPECT_EQ(host.visibilityChanges.size(), 2);
}

TEST_F(SimpleJudgementSheetTest, ReadingsRunDownTheBox)
{
    SimpleTextBox box(SimpleTextBox::READING);
    box.setBoxText(u"ゆうき"_qs);
    EXPECT_EQ(box.text(), u"ゆ\nう\nき"_qs);
    box.setBoxText(QString());
    EXPECT_EQ(box.text(), QString());
}
