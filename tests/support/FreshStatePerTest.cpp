#include "support/FreshStatePerTest.h"

#include "env/AppEnvironment.h"
#include "settings/Settings.h"
#include "support/TestHome.h"
#include "ui/ScreenMetrics.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

// A test that ran the exit sequence outside the event loop leaves Qt's quit request standing: every later modal box
// and nested loop would return at once. The application's own loop takes the request when it next runs.
void takeAStandingQuitRequest()
{
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    if (probe.exec() != -1)
        return;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

class FreshState : public ::testing::EmptyTestEventListener
{
public:
    explicit FreshState(QSize screenSize)
        : m_screenSize(screenSize)
    {
    }

    void OnTestStart(const ::testing::TestInfo &) override
    {
        m_home = std::make_unique<TestHome>();
        Settings::getInstance().restoreInstalledState();
        if (m_screenSize.isValid())
            ScreenMetrics::setScreenSize(m_screenSize);
        AppEnvironment::setFeedback(nullptr);
    }

    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // A window left on the screen would cover the next test's windows and take its clicks.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        takeAStandingQuitRequest();
        AppEnvironment::setFeedback(nullptr);
        m_home.reset();
    }

private:
    QSize m_screenSize;
    std::unique_ptr<TestHome> m_home;
};

} // namespace

void giveEveryTestAFreshState(QSize screenSize)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState(screenSize));
}

void keepQtsOwnSettingsInThisProcess()
{
    // It outlives the application object, which writes Qt's settings as it goes.
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}
