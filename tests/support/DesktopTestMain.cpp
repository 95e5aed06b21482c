#include "support/FreshStatePerTest.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A test that stops early inside a modal loop (a check that failed before the box or chooser it drives was
// answered) would wait there for ever, and the whole run would end at the test runner's time limit with no word
// of which test hung. The watchdog fails such a test after a generous time and closes what holds it, so the run
// goes on and says where it stuck. Its timer fires inside nested loops as well as the application's.
class ModalWatchdog : public ::testing::EmptyTestEventListener
{
public:
    static constexpr int LIMIT_MS = 90'000;

    ModalWatchdog()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { release(); });
    }

    void OnTestStart(const ::testing::TestInfo &) override { m_timer.start(LIMIT_MS); }
    void OnTestEnd(const ::testing::TestInfo &) override { m_timer.stop(); }

private:
    void release()
    {
        QWidget *holder = QApplication::activePopupWidget();
        if (!holder)
            holder = QApplication::activeModalWidget();
        ADD_FAILURE() << "the test still ran after " << LIMIT_MS / 1000 << " s"
                      << (holder ? ", held by the window \"" + holder->windowTitle().toStdString() + "\", now closed"
                                 : std::string());
        if (holder)
            holder->close();
        // Whatever comes up next is closed sooner.
        m_timer.start(1000);
    }

    QTimer m_timer;
};

} // namespace

// The desktop tests run on a real X server with a window manager (see desktop/run-on-desktop): the screen is the
// server's, so nothing overrides its size here.
int main(int argc, char *argv[])
{
    keepQtsOwnSettingsInThisProcess();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    giveEveryTestAFreshState(QSize());
    auto *watchdog = new ModalWatchdog;
    ::testing::UnitTest::GetInstance()->listeners().Append(watchdog);
    const int status = RUN_ALL_TESTS();
    // Its timer goes before the application does.
    delete ::testing::UnitTest::GetInstance()->listeners().Release(watchdog);
    return status;
}
