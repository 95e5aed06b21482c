/*
 * Checks the result sheets as a MainWindowFrame holds them: the name judgement and simple
 * judgement sheets opened from their commands, the quick search panel beside the tool bar, and
 * where the judgement sheet lands on three screen sizes. Each test builds its own frame. The
 * placement test sets the screen size through ScreenMetrics before each frame and puts 1024×768
 * back at the end for the tests that follow.
 */
#include "shell/MainWindowFrame.h"
#include "shell/TipsSheet.h"
#include "sheets/judgement/CaptionButton.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/judgement/SimpleJudgementSheet.h"
#include "sheets/list/QuickSearchPanel.h"
#include "sheets/panels/LuckInfoPanel.h"
#include "ui/ScreenMetrics.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

TEST(ResultSheetsInMainWindow, TheJudgementSheetsAreCreatedAtTheirStepsAndFollowTheSheetMenu)
{
    MainWindowFrame frame;
    frame.createSheets();
    auto *judgement = qobject_cast<NameJudgementSheetDialog *>(frame.sheet(SheetId::NameJudgement));
    ASSERT_NE(judgement, nullptr);
    ASSERT_NE(qobject_cast<SimpleJudgementSheet *>(frame.sheet(SheetId::SimpleJudgement)), nullptr);
    // The judgement sheet's parent is the frame itself.
    EXPECT_EQ(judgement->parent(), &frame);

    QAction *command = frame.action(Command::DetailJudgeDialog);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(judgement->isVisible());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), Tip::AddToNameJudgement);
    // Closing through its CLOSE button hides the sheet, turns the tip to the reopen one and leaves
    // the command unchecked, so the command follows the sheet's visibility.
    QTest::mouseClick(judgement->button(NameJudgementSheetDialog::CLOSE), Qt::LeftButton);
    EXPECT_FALSE(judgement->isVisible());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), Tip::ReopenNameJudgement);
    EXPECT_FALSE(command->isChecked());

    QAction *simple = frame.action(Command::ShortCommentDialog);
    ASSERT_TRUE(simple->isEnabled());
    simple->trigger();
    EXPECT_TRUE(frame.sheet(SheetId::SimpleJudgement)->isVisible());
}

TEST(ResultSheetsInMainWindow, TheQuickSearchStandsRightOfTheToolBar)
{
    MainWindowFrame frame;
    frame.show();
    // processEvents lets the shown frame lay out its children before their geometry is read.
    QCoreApplication::processEvents();
    ASSERT_NE(frame.quickSearch(), nullptr);
    EXPECT_TRUE(frame.quickSearch()->isVisible());
    const QRect toolbar = frame.toolbarPanel()->geometry();
    const QRect quick = frame.quickSearch()->geometry();
    // The quick search starts at or after the tool bar's right edge, on the same top line, and
    // ends inside the central widget.
    EXPECT_GE(quick.left(), toolbar.right());
    EXPECT_EQ(quick.top(), toolbar.top());
    EXPECT_LE(quick.right(), frame.centralWidget()->width());
}

TEST(ResultSheetsInMainWindow, TheJudgementSheetOpensAtATenthOfTheScreenFromItsTopLeft)
{
    const struct
    {
        QSize screen;
        QPoint corner;
    } cases[] = {
        // 1 - 0.8 in double precision is a little less than 0.2: where a tenth is a whole number of pixels, the
        // truncation gives one pixel less.
        {{800, 600}, {79, 59}},
        {{1024, 768}, {102, 76}},
        {{1280, 1024}, {127, 102}},
    };
    // On 1024×768, a tenth is 102.4 by 76.8 pixels, and truncation gives 102 and 76. On 800×600,
    // the exact tenths 80 and 60 come out one pixel less, at 79 and 59.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen.width());
        ScreenMetrics::setScreenSize(c.screen);
        MainWindowFrame frame;
        frame.createSheets();
        frame.show();
        frame.action(Command::DetailJudgeDialog)->trigger();
        QCoreApplication::processEvents();
        const QWidget *judgement = frame.sheet(SheetId::NameJudgement);
        ASSERT_TRUE(judgement->isVisible());
        EXPECT_EQ(judgement->frameGeometry().topLeft(), c.corner);
    }
    // The default screen size is restored for the tests that follow.
    ScreenMetrics::setScreenSize({1024, 768});
}
