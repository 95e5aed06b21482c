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
    EXPECT_EQ(judgement->parent(), &frame);

    QAction *command = frame.action(Command::DetailJudgeDialog);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(judgement->isVisible());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), 51);
    QTest::mouseClick(judgement->button(NameJudgementSheetDialog::CLOSE), Qt::LeftButton);
    EXPECT_FALSE(judgement->isVisible());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), 50);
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
    QCoreApplication::processEvents();
    ASSERT_NE(frame.quickSearch(), nullptr);
    EXPECT_TRUE(frame.quickSearch()->isVisible());
    const QRect toolbar = frame.toolbarPanel()->geometry();
    const QRect quick = frame.quickSearch()->geometry();
    EXPECT_GE(quick.left(), toolbar.right());
    EXPECT_EQ(quick.top(), toolbar.top());
    EXPECT_LE(quick.right(), frame.centralWidget()->width());
}

TEST(ResultSheetsInMainWindow, TheJudgementSheetLeavesTheHoverInformationPanelInSight)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(screen.width());
        ScreenMetrics::setScreenSize(screen);
        MainWindowFrame frame;
        frame.createSheets();
        frame.show();
        frame.action(Command::DetailJudgeDialog)->trigger();
        QCoreApplication::processEvents();
        const QWidget *panel = frame.luckInfoPanel();
        const QRect panelOnScreen(panel->mapToGlobal(QPoint()), panel->size());
        const QWidget *judgement = frame.sheet(SheetId::NameJudgement);
        ASSERT_TRUE(judgement->isVisible());
        EXPECT_FALSE(judgement->frameGeometry().intersects(panelOnScreen));
        EXPECT_LE(judgement->frameGeometry().right(), screen.width() - 1);
    }
    ScreenMetrics::setScreenSize({1024, 768});
}
