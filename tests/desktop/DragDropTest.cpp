#include "shell/ListCommands.h"
#include "shell/MainWindowFrame.h"
#include "shell/NameListSheetBundle.h"
#include "shell/TipsSheet.h"
#include "sheets/judgement/CaptionButton.h"
#include "sheets/judgement/JudgementTabbedPane.h"
#include "sheets/judgement/NameDetailPanel.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/list/NameListSheetFrame.h"
#include "sheets/list/NameListTable.h"
#include "sheets/panels/NameListStatusPanel.h"
#include "list/NameListSheet.h"
#include "model/NameListTableModel.h"
#include "settings/Settings.h"
#include "support/DesktopInput.h"
#include "support/FakeFeedback.h"
#include "support/SampleListNames.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The program's main window with two name lists side by side in its list area, rows dragged between them with the
// pointer as a user drags them.
class DragDrop : public ::testing::Test
{
protected:
    DragDrop()
    {
        Settings::getInstance().put(SettingKey::CONFIRM_CLOSE, 0);
        window.createSheets();
        window.show();
        left = newListWith(5, 1);
        right = newListWith(5, 1);
        window.getDesktopPane()->tileSubWindows();
        // The area tiles its windows in its own order; the names say where each list stands.
        if (left->frame()->mapToGlobal(QPoint()).x() > right->frame()->mapToGlobal(QPoint()).x())
            std::swap(left, right);
        hideTips();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    ~DragDrop() override
    {
        for (QMdiSubWindow *list : window.getDesktopPane()->subWindowList())
            list->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settings::getInstance().put(SettingKey::CONFIRM_CLOSE, confirmClose);
    }

    NameListSheetBundle *newListWith(int count, int favourites)
    {
        window.listCommands().newListSheet();
        NameListSheetBundle *bundle = window.currentBundle();
        SampleListNames::append(bundle->sheet(), count, favourites);
        bundle->model()->reportAllRowsChanged();
        return bundle;
    }

    // The tips sheet opens beside the sheets it explains; here it would only cover the lists.
    void hideTips()
    {
        if (QWidget *tips = window.tipsSheet())
            tips->hide();
    }

    // The screen position of a row's given-name cell.
    static QPoint rowOnScreen(NameListSheetBundle *bundle, int row)
    {
        NameListTable *table = bundle->table();
        const QModelIndex cell = table->model()->index(row, int(NameListColumn::GIVEN_NAME));
        return table->viewport()->mapToGlobal(table->visualRect(cell).center());
    }

    static QStringList givenNames(NameListSheetBundle *bundle)
    {
        QStringList names;
        for (int row = 0; row < bundle->sheet().size(); ++row)
            names << bundle->sheet().getRecord(row)->getGivenName();
        return names;
    }

    bool drag(NameListSheetBundle *from, int row, QPoint to, const QStringList &heldKeys = {})
    {
        return DesktopInput::drag(rowOnScreen(from, row), to, heldKeys);
    }

    const int confirmClose = Settings::getInstance().value(SettingKey::CONFIRM_CLOSE);
    FakeFeedback feedback;
    MainWindowFrame window;
    NameListSheetBundle *left = nullptr;
    NameListSheetBundle *right = nullptr;
};

TEST_F(DragDrop, ARowDraggedWithinItsListMovesToTheRowUnderThePointer)
{
    const NameRecordPtr dragged = left->sheet().getRecord(0);
    ASSERT_TRUE(drag(left, 0, rowOnScreen(left, 3)));

    EXPECT_EQ(givenNames(left), (QStringList{QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("翔"),
                                             QStringLiteral("浩"), QStringLiteral("奈")}));
    EXPECT_EQ(left->sheet().getRecord(3), dragged);
    // The moved name stays selected where it landed.
    EXPECT_EQ(left->table()->selectedRow(), 3);
    EXPECT_EQ(givenNames(right).size(), 5);
}

TEST_F(DragDrop, ARowDraggedToTheOtherListMovesThereAndLeavesItsOwnList)
{
    const NameRecordPtr dragged = left->sheet().getRecord(1);
    ASSERT_TRUE(drag(left, 1, rowOnScreen(right, 0)));

    EXPECT_EQ(givenNames(left),
              (QStringList{QStringLiteral("浩"), QStringLiteral("美"), QStringLiteral("翔"), QStringLiteral("奈")}));
    ASSERT_EQ(right->sheet().size(), 6);
    EXPECT_EQ(right->sheet().getRecord(0), dragged);
    EXPECT_EQ(right->table()->selectedRow(), 0);
    // The list the name left is still the current one; its counters show what is left and the position selected.
    ASSERT_EQ(window.currentBundle(), left);
    EXPECT_EQ(left->table()->selectedRow(), 1);
    NameListStatusPanel *status = window.listStatusPanel();
    EXPECT_EQ(status->totalText(), NameListStatusPanel::formatCount(4));
    EXPECT_EQ(status->checkedText(), NameListStatusPanel::formatCount(1));
    EXPECT_EQ(status->selectedText(), NameListStatusPanel::formatCount(2));
}

TEST_F(DragDrop, ARowDraggedToTheOtherListWithControlHeldIsCopied)
{
    const NameRecordPtr dragged = left->sheet().getRecord(2);
    // Pressed with Control, the row already selected stays selected and goes along.
    left->table()->changeSelection(2);
    ASSERT_TRUE(drag(left, 2, rowOnScreen(right, 1), {QStringLiteral("ctrl")}));

    EXPECT_EQ(left->sheet().size(), 5);
    ASSERT_EQ(right->sheet().size(), 6);
    // Both lists hold the very same name.
    EXPECT_EQ(right->sheet().getRecord(1), dragged);
    EXPECT_EQ(left->sheet().getRecord(2), dragged);
}

TEST_F(DragDrop, ARowDroppedOnTheJudgementSheetsAddButtonGetsAPage)
{
    auto *judgement = qobject_cast<NameJudgementSheetDialog *>(window.sheet(SheetId::NameJudgement));
    ASSERT_NE(judgement, nullptr);
    window.action(Command::DetailJudgeDialog)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(judgement));
    hideTips();
    // The sheet stands right of the first list, so the list's rows stay in reach of the pointer.
    const QRect screen = window.screen()->availableGeometry();
    judgement->move(screen.left() + screen.width() / 2, screen.top() + screen.height() / 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return judgement->x() >= screen.left() + screen.width() / 2 - 20; }));

    const NameRecordPtr dragged = left->sheet().getRecord(1);
    CaptionButton *add = judgement->button(NameJudgementSheetDialog::DROP);
    ASSERT_TRUE(drag(left, 1, add->mapToGlobal(add->rect().center())));

    ASSERT_EQ(judgement->pageTabs()->count(), 2);
    EXPECT_EQ(judgement->page(1)->getRecord(), dragged);
    EXPECT_EQ(judgement->pageTabs()->currentIndex(), 1);
    // The sheet only reads the name: it stays in its list.
    EXPECT_EQ(left->sheet().size(), 5);
    EXPECT_EQ(left->sheet().getRecord(1), dragged);
    judgement->closeSheet();
}

} // namespace
