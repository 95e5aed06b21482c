#include "support/ListCommandsFixture.h"
#include "input/naming/NamingSheet.h"
#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"
#include "shell/NameListSheetBundle.h"
#include "sheets/judgement/SimpleJudgementSheet.h"
#include "sheets/list/NameListSheetFrame.h"
#include "sheets/list/NameListTable.h"
#include "sheets/list/QuickSearchPanel.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

// The sheets that work on the current list follow the active list window, and let go of it when
// no list window is left.
TEST(CurrentList, SheetsFollowTheActiveListWindow)
{
    MainWindowFrame frame;
    frame.createSheets();
    frame.show();
    auto *simple = qobject_cast<SimpleJudgementSheet *>(frame.sheet(SheetId::SimpleJudgement));
    ASSERT_NE(simple, nullptr);

    frame.action(Command::New)->trigger();
    NameListSheetBundle *first = frame.currentBundle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(frame.namingSheet()->currentModel(), first->model());
    EXPECT_EQ(simple->currentModel(), first->model());

    frame.action(Command::New)->trigger();
    NameListSheetBundle *second = frame.currentBundle();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(frame.namingSheet()->currentModel(), second->model());

    frame.getDesktopPane()->setActiveSubWindow(first->frame());
    EXPECT_EQ(frame.namingSheet()->currentModel(), first->model());
    EXPECT_EQ(simple->currentModel(), first->model());

    for (QMdiSubWindow *window : frame.getDesktopPane()->subWindowList())
        window->close();
    EXPECT_EQ(frame.currentBundle(), nullptr);
    EXPECT_EQ(frame.namingSheet()->currentModel(), nullptr);
    EXPECT_EQ(simple->currentModel(), nullptr);
}

// With AUTO_SHORT_DIALOG on, choosing a row shows the simple judgement sheet; with it off, nothing opens.
TEST_F(ListCommandsTest, ASelectionShowsTheSimpleJudgementSheetWhenTheSettingsAsk)
{
    window.createSheets();
    QWidget *simple = window.sheet(SheetId::SimpleJudgement);
    for (const int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        setSetting(SettingKey::AUTO_SHORT_DIALOG, setting);
        NameListSheetBundle *bundle = newListWith(3);
        ASSERT_FALSE(simple->isVisible());
        bundle->table()->changeSelection(1);
        EXPECT_EQ(simple->isVisible(), setting == 1);
        EXPECT_EQ(window.mainMenu().sheetItem(SheetId::SimpleJudgement)->isChecked(), setting == 1);
    }
    setSetting(SettingKey::AUTO_SHORT_DIALOG, 0);
}

// A minimised list window is out of sight: the list on display in front of the others becomes the current
// list, none when every list is minimised, and a list brought back is the current one again.
TEST(CurrentList, MinimisedListsLeaveTheListOnDisplayCurrent)
{
    MainWindowFrame frame;
    frame.createSheets();
    frame.show();
    frame.action(Command::New)->trigger();
    NameListSheetBundle *first = frame.currentBundle();
    frame.action(Command::New)->trigger();
    NameListSheetBundle *second = frame.currentBundle();
    ASSERT_NE(first, second);

    second->frame()->showMinimized();
    EXPECT_EQ(frame.currentBundle(), first);
    EXPECT_EQ(frame.namingSheet()->currentModel(), first->model());
    first->frame()->showMinimized();
    EXPECT_EQ(frame.currentBundle(), nullptr);
    EXPECT_EQ(frame.namingSheet()->currentModel(), nullptr);

    second->frame()->showNormal();
    EXPECT_EQ(frame.currentBundle(), second);
    EXPECT_EQ(frame.namingSheet()->currentModel(), second->model());
    // A click on the title bar of a minimised list makes it active, yet the list on display stays current,
    // and it is the list that 閉じる closes.
    frame.getDesktopPane()->setActiveSubWindow(first->frame());
    EXPECT_EQ(frame.currentBundle(), second);
    const QPointer<NameListSheetFrame> shown = second->frame();
    frame.action(Command::ListSheetClose)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(frame.currentBundle(), nullptr);
    first->frame()->showNormal();
    EXPECT_EQ(frame.currentBundle(), first);

    for (QMdiSubWindow *window : frame.getDesktopPane()->subWindowList())
        window->close();
}
