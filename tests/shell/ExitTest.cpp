#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "support/WidgetTestSupport.h"
#include "shell/TipsSheet.h"
#include "env/AppEnvironment.h"
#include "support/FakeFeedback.h"
#include "input/naming/NamingSheet.h"
#include "input/naming/ConditionSelectors.h"
#include "ui/SettingOptionPanel.h"

#include <QRadioButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Starts the program with tip 60 dismissed during the session.
MainWindowFrame *startWithDismissedTip(Application &application)
{
    EXPECT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    {
        FakeFeedback yes;
        yes.answers = {ApplicationFeedback::YES};
        frame->tipsSheet()->showTip(Tip::ReopenSettings);
        frame->tipsSheet()->findChild<QCheckBox *>(QStringLiteral("dismiss"))->setChecked(true);
    }
    AppEnvironment::setFeedback(&application);
    return frame;
}

bool tipsFileWritten()
{
    return QFile::exists(TipsSheet::stateFilePath());
}

} // namespace

TEST(Exit, WithNoListOpenWritesTheTipsStateAndEnds)
{
    Application application;
    MainWindowFrame *frame = startWithDismissedTip(application);
    EXPECT_TRUE(frame->exitApplication());
    QFile file(TipsSheet::stateFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("60,Integer,0\n"));
}

TEST(Exit, EndsTheEventLoopWithCodeZero)
{
    Application application;
    MainWindowFrame *frame = startWithDismissedTip(application);
    QTimer::singleShot(0, frame, [frame] { frame->close(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(tipsFileWritten());
}

TEST(Exit, ARefusingListWindowStopsTheExitAndSavesNothing)
{
    Application application;
    MainWindowFrame *frame = startWithDismissedTip(application);
    QMdiSubWindow *refusing = frame->getDesktopPane()->addSubWindow(new RefusingWidget);
    QMdiSubWindow *second = frame->getDesktopPane()->addSubWindow(new QWidget);
    refusing->show();
    second->show();

    frame->close();
    EXPECT_FALSE(frame->exitApplication());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(refusing->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(tipsFileWritten());
}

TEST(Exit, ClosesEveryListWindowThatAgrees)
{
    Application application;
    MainWindowFrame *frame = startWithDismissedTip(application);
    for (int i = 0; i < 2; ++i)
        frame->getDesktopPane()->addSubWindow(new QWidget)->show();
    EXPECT_TRUE(frame->exitApplication());
    for (const QMdiSubWindow *window : frame->getDesktopPane()->subWindowList())
        EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(tipsFileWritten());
}

// The widget clicked last hears that the pointer left it when its sheet goes, and its hint listener then
// blanks the main window's hint panel: the sheets must go while the main window can still answer.
TEST(Exit, ASheetWhoseHintedButtonWasClickedGoesWhileTheMainWindowCanAnswer)
{
    auto application = std::make_unique<Application>();
    MainWindowFrame *frame = startWithDismissedTip(*application);
    NamingSheet *sheet = frame->namingSheet();
    sheet->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
    // The sex selector shows its hint while the pointer is over its buttons.
    QRadioButton *female = sheet->sexSelector()->buttons()[0];
    ASSERT_EQ(female->text(), QStringLiteral("女"));
    // Through the sheet's window, as the windowing system delivers a click, so that the button is the
    // one that last had the pointer.
    QTest::mouseClick(sheet->windowHandle(), Qt::LeftButton, {}, female->mapTo(sheet, female->rect().center()));
    ASSERT_TRUE(female->isChecked());
    // The pointer moves on while the program ends: nothing has told the button yet that it left.
    QCursor::setPos(sheet->mapToGlobal(QPoint(1, 1)));
    EXPECT_TRUE(frame->exitApplication());
    application.reset();
}
