#include "support/DesktopInput.h"
#include "support/ListCommandsFixture.h"
#include "input/naming/NamingSheet.h"
#include "sheets/list/QuickSearchPanel.h"
#include "sheets/list/StyledComboBox.h"
#include "sheets/panels/NameListStatusPanel.h"
#include "ui/FixedSizeButton.h"

#include <QMdiArea>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTest>

namespace {

class FrontList : public ListCommandsTest
{
protected:
    ~FrontList() override
    {
        // No to saving: the lists go without a file.
        for (QMdiSubWindow *list : window.getDesktopPane()->subWindowList())
            list->close();
        settle();
        Settings::getInstance().resetToDefaults();
    }

    static bool clickOn(QWidget *widget) { return DesktopInput::click(widget->mapToGlobal(widget->rect().center())); }

    // Clicks a button of a list window's own title bar, where the style draws it.
    static bool clickTitleBarButton(QMdiSubWindow *list, QStyle::SubControl button)
    {
        QStyleOptionTitleBar bar;
        bar.initFrom(list);
        bar.subControls = QStyle::SC_All;
        bar.titleBarFlags = list->windowFlags();
        bar.titleBarState = list->windowState();
        bar.text = list->windowTitle();
        const int border = list->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, list);
        bar.rect = QRect(border, border, list->width() - 2 * border,
                         list->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, list));
        const QRect at = list->style()->subControlRect(QStyle::CC_TitleBar, &bar, button, list);
        return at.isValid() && DesktopInput::click(list->mapToGlobal(at.center()));
    }
    static bool minimise(NameListSheetBundle *list)
    {
        return clickTitleBarButton(list->frame(), QStyle::SC_TitleBarMinButton)
               && QTest::qWaitFor([list] { return list->frame()->isMinimized(); });
    }
    static bool restore(NameListSheetBundle *list)
    {
        return clickTitleBarButton(list->frame(), QStyle::SC_TitleBarNormalButton)
               && QTest::qWaitFor([list] { return !list->frame()->isMinimized(); });
    }

    QString totalCount() const { return window.listStatusPanel()->totalText().trimmed(); }
    // Ctrl+S as the user presses it; whether the save chooser came up, the chooser cancelled.
    bool saveChooserComesUpOnCtrlS()
    {
        const ChooserAnswer cancel{QString()};
        EXPECT_TRUE(DesktopInput::key(QStringLiteral("ctrl+s")));
        return cancel.answered() == 1;
    }
};

} // namespace

// With two lists open and the second in front, a real click on 実行 and then on 戻す works on the list in
// front. The pressed button is disabled for the run, and Qt hands its focus to the next control of the
// window, the first list's table: the list area must not bring that list forward to be worked on.
TEST_F(FrontList, TheQuickSearchWorksOnTheListInFront)
{
    setSetting(SettingKey::DOUNDO, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NameListSheetBundle *behind = newListWith(5);
    NameListSheetBundle *front = newListWith(3, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The user last worked in the list in front.
    ASSERT_TRUE(clickOn(front->table()->viewport()));
    ASSERT_EQ(current(), front);

    QuickSearchPanel *search = window.quickSearch();
    search->tabs()->setCurrentIndex(QuickSearchPanel::OTHER_TAB);
    search->listOperationCombo()->setCurrentIndex(
        search->listOperationCombo()->findText(QStringLiteral("お気に入りでない名前を削除")));
    ASSERT_TRUE(clickOn(search->runButton()));
    EXPECT_EQ(front->sheet().size(), 1);
    EXPECT_EQ(behind->sheet().size(), 5);
    EXPECT_EQ(current(), front);
    EXPECT_EQ(window.getDesktopPane()->activeSubWindow(), front->frame());

    ASSERT_TRUE(clickOn(search->undoButton()));
    EXPECT_EQ(front->sheet().size(), 3);
    EXPECT_EQ(behind->sheet().size(), 5);
    EXPECT_EQ(current(), front);
}

// The list window in front is minimised with its own title-bar button: the list on display behind it is the one
// every command works on, as the counts at the top right show, and Ctrl+S saves it. The minimised list comes back
// with its restore button and is the current list again.
TEST_F(FrontList, AMinimisedListLeavesTheListOnDisplayCurrent)
{
    window.createSheets();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NameListSheetBundle *shown = newListWith(5);
    NameListSheetBundle *empty = newListWith(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(current(), empty);

    ASSERT_TRUE(minimise(empty));
    EXPECT_EQ(current(), shown);
    EXPECT_EQ(window.getDesktopPane()->activeSubWindow(), shown->frame());
    EXPECT_EQ(totalCount(), QStringLiteral("5"));
    EXPECT_EQ(window.namingSheet()->currentModel(), shown->model());
    // A list without a file goes straight to the chooser; the empty list would have asked first.
    EXPECT_TRUE(saveChooserComesUpOnCtrlS());
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("confirmYesNo")).empty());

    ASSERT_TRUE(restore(empty));
    EXPECT_EQ(current(), empty);
    EXPECT_EQ(totalCount(), QStringLiteral("0"));
    EXPECT_EQ(window.namingSheet()->currentModel(), empty->model());
}

// With every list minimised no list is current: no list out of sight is saved, counted or filled by a search.
TEST_F(FrontList, WithEveryListMinimisedNoListIsCurrent)
{
    window.createSheets();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NameListSheetBundle *first = newListWith(5);
    NameListSheetBundle *second = newListWith(3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    ASSERT_TRUE(minimise(second));
    ASSERT_EQ(current(), first);
    ASSERT_TRUE(minimise(first));
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(totalCount(), QStringLiteral("0"));
    EXPECT_EQ(window.namingSheet()->currentModel(), nullptr);
    EXPECT_FALSE(saveChooserComesUpOnCtrlS());
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")),
              QStringList{QStringLiteral("編集中のおなまえリストシートが存在しないため保存できませんでした。")});

    ASSERT_TRUE(restore(first));
    EXPECT_EQ(current(), first);
    EXPECT_EQ(totalCount(), QStringLiteral("5"));
}
