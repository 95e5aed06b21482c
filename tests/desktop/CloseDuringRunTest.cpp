#include "NamingSheetOnDesktop.h"
#include "input/search/SearchExecuteAction.h"
#include "env/AppEnvironment.h"
#include "support/DesktopInput.h"
#include "support/FakeFeedback.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Where openbox draws a window's close box: at the right end of the title bar, which its layout ends with.
QPoint closeBoxOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const int titleBar = window->geometry().top() - frame.top();
    return QPoint(frame.right() - titleBar / 2, frame.top() + titleBar / 2);
}

// The boxes of the run and of a later exit are answered by a fake feedback.
class CloseDuringRun : public NamingSheetOnDesktop
{
protected:
    // Conditions that no name meets, so the search walks its whole space and runs until it is stopped.
    void enterAHopelessSearch()
    {
        m_sheet->nameDataSelector()->setSelectedIndex(1);    // 全漢字の組合せ
        m_sheet->kanjiLengthSelector()->setSelectedIndex(5); // 任意の長さ
        m_sheet->luckSelector()->setSelectedIndex(11);       // すべて凶ではない
        m_sheet->readingPanel()->setTexts({"ん", "ん", "ん", "ん", "ん"});
    }

    // Starts the search and, inside its first progress report (the run's input guard in place, the
    // run held open until the steps return), closes every window in every way a user can, then
    // presses 停止. The boxes of the run and of a later exit are answered by `feedback`.
    void closeEverythingDuringASearch(FakeFeedback &feedback)
    {
        enterAHopelessSearch();
        int duringRun = 0;
        feedback.onCall = [&](const FakeFeedback::Call &call) {
            // Only the run puts a feedback of its own in front of this one.
            if (call.operation != u"setProgressNow" || duringRun > 0 || &AppEnvironment::getFeedback() == &feedback)
                return;
            ++duringRun;
            closeEveryWindowWhileRunning();
            ASSERT_TRUE(
                DesktopInput::click(m_sheet->stopButton()->mapToGlobal(m_sheet->stopButton()->rect().center())));
        };
        QTest::mouseClick(m_sheet->searchButton(), Qt::LeftButton);
        feedback.onCall = nullptr;
        ASSERT_EQ(duringRun, 1) << "the search reported no progress";
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("showInformation")),
                  QStringList{QStringLiteral("検索を中止しました")});
        EXPECT_TRUE(m_frame->isVisible());
        EXPECT_TRUE(m_sheet->isVisible());
        EXPECT_FALSE(m_sheet->searchAction()->isRunning());
    }

    void closeEveryWindowWhileRunning()
    {
        const std::pair<const char *, QWidget *> windows[] = {{"main window", m_frame}, {"naming sheet", m_sheet}};
        for (const auto &[name, window] : windows) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(DesktopInput::activate(window));
            ASSERT_TRUE(DesktopInput::key(QStringLiteral("alt+F4")));
            EXPECT_TRUE(window->isVisible()) << "Alt+F4";
            ASSERT_TRUE(DesktopInput::click(closeBoxOf(window)));
            EXPECT_TRUE(window->isVisible()) << "the close box";
            EXPECT_TRUE(m_sheet->searchAction()->isRunning());
        }
        EXPECT_TRUE(m_sheet->stopButton()->isVisible());
        EXPECT_TRUE(m_sheet->stopButton()->isEnabled());
    }

    // Runs the event loop as the program does; the exit sequence ends it with code 0. A program that does not
    // end is stopped with code 1.
    static int exitCodeAfter(const std::function<void()> &gesture)
    {
        QTimer tooLong;
        tooLong.setSingleShot(true);
        QObject::connect(&tooLong, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        tooLong.start(20000);
        QTimer::singleShot(0, gesture);
        return QCoreApplication::exec();
    }

    static bool exitSaved()
    {
        return QFile::exists(SavedInputState::defaultPath()) && QFile::exists(TipsSheet::stateFilePath());
    }
};

TEST_F(CloseDuringRun, EveryCloseRequestIsRefusedAndTheCloseBoxThenEndsTheProgram)
{
    FakeFeedback feedback;
    closeEverythingDuringASearch(feedback);
    EXPECT_FALSE(exitSaved());

    EXPECT_EQ(exitCodeAfter([this] { DesktopInput::click(closeBoxOf(m_frame)); }), 0);
    EXPECT_TRUE(exitSaved());
}

TEST_F(CloseDuringRun, TheExitCommandWorksAfterTheRun)
{
    FakeFeedback feedback;
    closeEverythingDuringASearch(feedback);

    QAction *exit = m_frame->action(Command::Exit);
    EXPECT_TRUE(exit->isEnabled());
    EXPECT_EQ(exitCodeAfter([exit] { exit->trigger(); }), 0);
    EXPECT_TRUE(exitSaved());
}

} // namespace
