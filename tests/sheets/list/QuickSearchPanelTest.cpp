/*
 * Checks the quick search panel: its tab images and hints, the name, luck, score/length and other
 * runs against a four-name list, integer parsing, undo snapshots, a missing list, and the layout
 * at 800 and 801 pixels wide. The fixture gives the panel the model of an ActiveList. Each run's
 * effect is read back from three places: the list's given names, the hints the RecordingSheetHost
 * collected, and the showError messages FakeFeedback recorded. The destructor resets every
 * setting, so changes to the undo setting do not reach other tests. Tests that change the screen
 * size set it back themselves.
 */
#include "sheets/list/QuickSearchPanel.h"
#include "sheets/list/StyledComboBox.h"
#include "ui/FixedSizeButton.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "settings/Settings.h"
#include "support/FakeFeedback.h"
#include "support/WidgetTestSupport.h"

#include "sheets/judgement/JudgementFixture.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class QuickSearchPanelTest : public ::testing::Test
{
protected:
    // The panel is pointed at the four-name list from the start, so a run pressed at once has
    // something to work on.
    QuickSearchPanelTest() { panel.setCurrentList(&active.model); }
    ~QuickSearchPanelTest() override { Settings::getInstance().resetToDefaults(); }

    void setUndo(int value) { Settings::getInstance().put(SettingKey::DOUNDO, value); }
    void press(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    QStringList names() const { return ListFixture::givenNames(active.list); }
    QStringList errors() const { return feedback.messagesOf(QStringLiteral("showError")); }

    FakeFeedback feedback;
    RecordingSheetHost host;
    const ListFixture::Characters c;
    // The order of these members matters: active is built from c, and panel from host, so each
    // must be declared after what it uses.
    JudgementFixture::ActiveList active{c};
    QuickSearchPanel panel{nullptr, host};
};

} // namespace

TEST_F(QuickSearchPanelTest, OpensOnTheOtherTabAndMarksTheSelectedTabsImage)
{
    // On a new panel the OTHER tab is current, and only the current tab's image uses the selected
    // variant. Undo stays disabled until a run has taken a snapshot.
    EXPECT_EQ(panel.tabs()->currentIndex(), QuickSearchPanel::OTHER_TAB);
    EXPECT_EQ(panel.tabImage(QuickSearchPanel::OTHER_TAB),
              QStringLiteral("common/search/searchhead_selected_other.png"));
    EXPECT_EQ(panel.tabImage(QuickSearchPanel::NAME_TAB), QStringLiteral("common/search/searchhead_name.png"));
    EXPECT_FALSE(panel.undoButton()->isEnabled());
    panel.tabs()->setCurrentIndex(QuickSearchPanel::LUCK_TAB);
    EXPECT_EQ(panel.tabImage(QuickSearchPanel::LUCK_TAB), QStringLiteral("common/search/searchhead_selected_luck.png"));
    EXPECT_EQ(panel.tabImage(QuickSearchPanel::OTHER_TAB), QStringLiteral("common/search/searchhead_other.png"));
    ASSERT_FALSE(host.hints.isEmpty());
    // Switching tabs sends that tab's explanation to the host as a hint.
    EXPECT_TRUE(host.hints.last().contains(QStringLiteral("おなまえリストシート中の名前を吉凶の基準から検索します。")));
    // Every tab has empty text; the tabs are identified by their images.
    for (int tab = 0; tab < QuickSearchPanel::TAB_COUNT; ++tab)
        EXPECT_TRUE(panel.tabs()->tabText(tab).isEmpty());
}

TEST_F(QuickSearchPanelTest, TheSearchPictureShowsItsHint)
{
    sendEnter(panel.searchIconLabel());
    EXPECT_TRUE(host.hints.last().contains(QStringLiteral("一発名前検索")));
    sendLeave(panel.searchIconLabel());
    // Leaving the picture clears the hint with the shared blank hint, not with an empty string.
    EXPECT_EQ(host.hints.last(), UiUtil::blankHint());
}

TEST_F(QuickSearchPanelTest, ANameRunBringsTheMatchesToTheTop)
{
    panel.tabs()->setCurrentIndex(QuickSearchPanel::NAME_TAB);
    panel.nameText()->setText(QStringLiteral("み"));
    chooseText(panel.containsCombo(), QStringLiteral("を読みに含むデータを"));
    press(panel.runButton());
    EXPECT_EQ(names().first(), QStringLiteral("美"));
    // The hint gives the match count and then the size of the list. Here one name matched and the
    // list still holds all four, because this run reorders rather than deletes.
    EXPECT_EQ(host.hints.last(), QStringLiteral("名前検索終了1件該当(現在4件)"));
    EXPECT_TRUE(panel.undoButton()->isEnabled());
    EXPECT_TRUE(panel.runButton()->isEnabled());
}

TEST_F(QuickSearchPanelTest, ALuckRunComparesLevelNumbers)
{
    // 総格 of each name and its level, from the calculator, decide which names stay.
    QStringList kept;
    for (const NameRecordPtr &record : active.list)
        if (record->getLevel(FiveGridCalculator::TOTAL) > 4)
            kept.append(record->getGivenName());
    panel.tabs()->setCurrentIndex(QuickSearchPanel::LUCK_TAB);
    chooseText(panel.gridCombo(), QStringLiteral("総格が"));
    chooseText(panel.levelCombo(), QStringLiteral("小凶"));
    chooseText(panel.comparisonCombo(), QStringLiteral("以下を"));
    chooseText(panel.luckActionCombo(), QStringLiteral("削除する"));
    press(panel.runButton());
    EXPECT_EQ(names(), kept);
    // Deleted names count as matches: if one name were kept, the hint would read 3 matched, with 1
    // now in the list.
    EXPECT_EQ(host.hints.last(),
              QStringLiteral("吉凶検索終了%1件該当(現在%2件)").arg(4 - kept.size()).arg(kept.size()));
}

TEST_F(QuickSearchPanelTest, AScoreOrLengthMustBeAWholeNumber)
{
    panel.tabs()->setCurrentIndex(QuickSearchPanel::SCORE_TAB);
    chooseText(panel.conditionCombo(), QStringLiteral("文字(読み)の名前を"));
    chooseText(panel.valueActionCombo(), QStringLiteral("削除する"));
    // keyClicks types a leading space, which parseInteger rejects. The run must then report an
    // error and leave all four names in place.
    QTest::keyClicks(panel.valueText(), QStringLiteral(" 3"));
    press(panel.runButton());
    EXPECT_EQ(errors(), QStringList{QStringLiteral("整数を入力してください。")});
    EXPECT_EQ(active.list.size(), 4);
    panel.valueText()->setText(QStringLiteral("3"));
    press(panel.runButton());
    // With a valid number, the run deletes one name and keeps the other three in their order.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美")}));
    EXPECT_EQ(host.hints.last(), QStringLiteral("スコア/名前長さ検索終了1件該当(現在3件)"));
}

// parseInteger accepts only a whole string of ASCII digits with an optional + or - sign that fits
// in an int. Spaces or line breaks on either side, a decimal point, full-width digits and an
// overflowing value all give no value.
TEST_F(QuickSearchPanelTest, IntegerInput)
{
    // clang-format off
    const struct { const char *text; std::optional<int> value; } cases[] = {
        {"7", 7}, {" 7", std::nullopt}, {"7 ", std::nullopt}, {"-3", -3}, {"+5", 5}, {"", std::nullopt},
        {"x", std::nullopt}, {"7.0", std::nullopt}, {"99999999999", std::nullopt}, {"０", std::nullopt},
        {"7\n", std::nullopt}, {"\n7", std::nullopt}, {"7\r\n", std::nullopt}, {"-3\n", std::nullopt}};
    // clang-format on
    for (const auto &t : cases)
        EXPECT_EQ(QuickSearchPanel::parseInteger(QString::fromUtf8(t.text)), t.value) << t.text;
}

TEST_F(QuickSearchPanelTest, ARefusedRunStillTakesASnapshotThatUndoPutsBack)
{
    setUndo(1);
    panel.tabs()->setCurrentIndex(QuickSearchPanel::OTHER_TAB);
    // This first run, which makes every name a favourite, takes its snapshot while no name is a
    // favourite.
    chooseText(panel.listOperationCombo(), QStringLiteral("全項目をお気に入りにする"));
    press(panel.runButton());
    ASSERT_EQ(active.list.getFavourites().size(), 4u);
    panel.tabs()->setCurrentIndex(QuickSearchPanel::NAME_TAB);
    // The NAME tab with no text entered is refused, but a snapshot is still taken first, while all
    // four names are favourites.
    press(panel.runButton());
    EXPECT_EQ(errors(), QStringList{QStringLiteral("検索対象の漢字/読みが入力されていません。")});
    // Undo restores snapshots newest first.
    press(panel.undoButton()); // the refused run's snapshot: all favourites
    EXPECT_EQ(active.list.getFavourites().size(), 4u);
    press(panel.undoButton()); // the first run's snapshot: none
    EXPECT_TRUE(active.list.getFavourites().empty());
    press(panel.undoButton());
    // With every snapshot used, a further undo reports an error instead of changing the list.
    EXPECT_EQ(errors().last(), QStringLiteral("UNDOできません"));
}

TEST_F(QuickSearchPanelTest, WithoutUndoTheUndoButtonExplainsTheSetting)
{
    setUndo(0);
    // A run on the OTHER tab as first shown raises no error, so the single error expected next
    // comes from the undo button alone.
    press(panel.runButton());
    press(panel.undoButton());
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().first().startsWith(QStringLiteral("設定シートでUNDO(戻す)をしないを選択しています。")));
}

TEST_F(QuickSearchPanelTest, RemovingDuplicatesOfOneNameReportsNone)
{
    NameListSheet one;
    ListFixture::append(one, c.tanaka, {{&c.hiro}});
    NameListTableModel model(one);
    panel.setCurrentList(&model);
    // The panel's first run on the OTHER tab is applied to a list holding a single record, which
    // cannot have a duplicate.
    press(panel.runButton());
    EXPECT_EQ(one.size(), 1);
    // The count is zero and the list keeps its one name.
    EXPECT_EQ(host.hints.last(), QStringLiteral("その他検索完了0件該当(現在1件)"));
}

TEST_F(QuickSearchPanelTest, WithoutAListNothingChanges)
{
    // With no list, a run must do nothing at all: no hint, no feedback call, and no snapshot that
    // would enable undo.
    panel.setCurrentList(nullptr);
    host.hints.clear();
    press(panel.runButton());
    EXPECT_FALSE(panel.undoButton()->isEnabled());
    EXPECT_TRUE(host.hints.isEmpty());
    EXPECT_TRUE(feedback.calls.empty());
}

TEST_F(QuickSearchPanelTest, PicturesShowFromEightHundredAndOnePixelsWide)
{
    for (const int width : {800, 801}) {
        // The screen size is set before each panel is built, because the pictures are shown or
        // hidden while the panel is being built.
        ScreenMetrics::setScreenSize(QSize(width, 768));
        const QuickSearchPanel narrow(nullptr, host);
        EXPECT_EQ(!narrow.searchIconLabel()->isHidden(), width == 801);
        EXPECT_EQ(!narrow.figureLabel()->isHidden(), width == 801);
    }
    // Restores a large screen for the tests that follow.
    ScreenMetrics::setScreenSize(QSize(1280, 1024));
}

TEST_F(QuickSearchPanelTest, OnAScreen800PixelsWideTheButtonsStandInARowUnderTheTabs)
{
    for (const int width : {800, 801}) {
        SCOPED_TRACE(width);
        ScreenMetrics::setScreenSize(QSize(width, 768));
        QuickSearchPanel shown(nullptr, host);
        shown.show();
        // Lets the layout settle after show, so the buttons' positions are final before they are
        // read.
        QCoreApplication::processEvents();
        const QPoint run = shown.runButton()->mapTo(&shown, QPoint());
        const QPoint undo = shown.undoButton()->mapTo(&shown, QPoint());
        const QRect tabs = shown.tabs()->geometry();
        // At 800 pixels wide, both buttons must be below the tabs, on the same line, with undo to
        // the right of run.
        const bool underTheTabs = run.y() > tabs.bottom() && undo.y() == run.y() && undo.x() > run.x();
        EXPECT_EQ(underTheTabs, width == 800);
        // Beside the tabs the buttons stand one under the other.
        EXPECT_EQ(run.x() > tabs.right() && undo.y() > run.y(), width == 801);
        if (underTheTabs) {
            // In that layout, the panel must not need to be wider than the tabs do.
            EXPECT_LE(shown.minimumSizeHint().width(), shown.tabs()->minimumSizeHint().width());
        }
    }
    ScreenMetrics::setScreenSize(QSize(1280, 1024));
}
