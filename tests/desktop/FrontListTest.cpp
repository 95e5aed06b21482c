#include "support/DesktopInput.h"
#include "support/ListCommandsFixture.h"
#include "sheets/list/QuickSearchPanel.h"
#include "sheets/list/StyledComboBox.h"
#include "ui/FixedSizeButton.h"

#include <QMdiArea>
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
