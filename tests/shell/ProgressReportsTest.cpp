// A long run on the event thread reports tens of thousands of times; the status bar paints only what
// changed, and always ends with the last report.
#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "sheets/panels/NameListStatusPanel.h"
#include "env/AppEnvironment.h"

#include <QEvent>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the paint events that reach a widget by filtering them without consuming them.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false lets every event, paints included, go on to the widget. The bool adds 1 for
    // a paint and 0 for anything else.
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST(ProgressReports, TheSameValueReportedAgainAndAgainPaintsTheBarOnce)
{
    Application application;
    ASSERT_TRUE(application.start());
    QProgressBar *bar = Application::getMainWindow()->progressBar();
    // Waiting for exposure means the bar can paint at all, so a low count shows that repeated
    // reports were dropped, not that the window stayed unpainted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Application::getMainWindow()));
    PaintCounter counter(bar);
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    // A thousand identical reports arrive with no event processing between them. The value must
    // still read 37 at once, while at most one paint is allowed.
    for (int i = 0; i < 1000; ++i) {
        feedback.setProgressNow(37, 1);
        feedback.setStatusText(QStringLiteral("37%完了(0件該当)"));
    }
    EXPECT_EQ(bar->value(), 37);
    EXPECT_LE(counter.paints, 1);
}

TEST(ProgressReports, AfterAFloodOfReportsTheLastOneIsShown)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    for (int i = 0; i <= 5000; ++i) {
        // i / 50 climbs from 0 to 100 over the 5001 reports, so the last value is 5000 / 50 = 100.
        feedback.setProgressNow(i / 50, 1);
        feedback.setStatusText(QStringLiteral("%1%完了(%2件該当)").arg(i / 50).arg(i));
    }
    feedback.setStatusText(QStringLiteral("検索完了5000件該当がありました"));
    // formatStatusText gives the text the panel is expected to show for the final report.
    const QString done = NameListStatusPanel::formatStatusText(QStringLiteral("検索完了5000件該当がありました"));
    // qWaitFor runs the event loop until the last report appears, so the status bar may apply
    // reports after they were made.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->progressBar()->value() == 100; })) << frame->progressBar()->value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->listStatusPanel()->statusText() == done; }))
        << frame->listStatusPanel()->statusText().toStdString();
}

} // namespace
