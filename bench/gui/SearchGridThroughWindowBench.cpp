// The search grid (SearchGrid.h) as a parent runs it: the program started as usual, each case chosen on
// the naming sheet's own selectors, 検索 pressed, the run reporting to the main window's progress bar
// and status line, which paint as they do on a screen (the offscreen platform paints into memory), and
// every box answered at once. A case is timed from the click until its last report is shown; the gap
// is the longest time in it during which the window processed no events, seen from a timer that fires
// whenever it does. Beside BM_SearchGrid, which runs the same cases on the engine alone.
#include "GuiBench.h"
#include "SearchGrid.h"
#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "sheets/panels/NameListStatusPanel.h"
#include "input/naming/NamingSheet.h"
#include "input/search/SearchExecuteAction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using SearchGrid::processorNs;

// The program's own feedback, with the boxes answered as a parent in a hurry would: the names found
// are kept when the list is full, nothing is saved, nothing else is asked for. Notes the last
// progress and status it was given, so the benchmark can tell when they are on the screen.
class AnsweringApplication final : public Application
{
public:
    void setProgress(int value) override
    {
        lastProgress = value;
        Application::setProgress(value);
    }
    void setProgressNow(int value, int flag) override
    {
        lastProgress = value;
        Application::setProgressNow(value, flag);
    }
    void setStatusText(const QString &text) override
    {
        lastStatus = text;
        Application::setStatusText(text);
    }
    void setStatusTextEx(const QString &text, int flag) override
    {
        lastStatus = text;
        Application::setStatusTextEx(text, flag);
    }
    int confirmYesNoCancel(const QString &, const QString &) override { return NO; }
    int showError(const QString &, const QString &) override { return 0; }
    // Only the capacity questions mention the list's upper limit; every other question is declined.
    int confirmYesNo(const QString &message, const QString &) override
    {
        return message.contains(QStringLiteral("50000")) ? YES : NO;
    }
    int showPlain(const QString &, const QString &) override { return 0; }
    int showInformation(const QString &, const QString &) override { return 0; }

    int lastProgress = -1;
    QString lastStatus;
};

template <typename Selector>
bool choose(Selector *selector, const QVariant &value)
{
    for (int index = 0; index < selector->choices().size(); ++index) {
        if (selector->choices()[index].value == value) {
            selector->setSelectedIndex(index);
            return true;
        }
    }
    return false;
}

// Chooses the case on the sheet's widgets, in the order a parent fills them in; false when a value is
// not on offer or the sheet reads back other conditions.
bool enter(NamingSheet &sheet, const SearchConditions &wanted)
{
    sheet.familyNameInput()->setFamilyName(wanted.familyName);
    sheet.familyNameInput()->setFamilyNameReading(wanted.familyReading);
    const bool offered = choose(sheet.sexSelector(), int(wanted.sex.code()))
                         && choose(sheet.strokeMethodSelector(), countingMethodCode(wanted.countingMethod))
                         && choose(sheet.allReadingsSelector(), wanted.allReadings)
                         && choose(sheet.nameDataSelector(), nameDataModeCode(wanted.nameDataMode))
                         && choose(sheet.kanjiLengthSelector(), wanted.lengthMask)
                         && choose(sheet.readingLengthSelector(), wanted.readingLength)
                         && choose(sheet.luckSelector(), luckCriterionCode(wanted.luckCriterion))
                         && choose(sheet.maxStrokesSelector(), wanted.maxTotalStrokes);
    sheet.kanjiPanel()->setTexts({wanted.kanji.begin(), wanted.kanji.end()});
    sheet.readingPanel()->setTexts({wanted.readings.begin(), wanted.readings.end()});
    sheet.initialPanel()->setInitials({wanted.initials.begin(), wanted.initials.end()});
    const SearchConditions read = sheet.conditions();
    // The selectors that the name-data choice disables keep their values; the search reads them all.
    return offered && read.sex.code() == wanted.sex.code() && read.countingMethod == wanted.countingMethod
           && read.allReadings == wanted.allReadings && read.nameDataMode == wanted.nameDataMode
           && read.lengthMask == wanted.lengthMask && read.readingLength == wanted.readingLength
           && read.luckCriterion == wanted.luckCriterion && read.maxTotalStrokes == wanted.maxTotalStrokes
           && read.kanji == wanted.kanji && read.readings == wanted.readings && read.initials == wanted.initials;
}

// Notes the longest stretch of processor time between two moments at which the window processed its
// events, and presses 停止 once a case has run longer than the cap.
class EventGaps
{
public:
    explicit EventGaps(QPushButton *stopButton)
    {
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(1);
        QObject::connect(&m_beat, &QTimer::timeout, [this, stopButton, cap = SearchGrid::capNs()] {
            if (gaps.note() > cap && stopButton->isEnabled())
                stopButton->click();
        });
    }
    void begin()
    {
        gaps.begin();
        m_beat.start();
    }
    void end()
    {
        gaps.note();
        m_beat.stop();
    }

    SearchGrid::LongestGap gaps;

private:
    QTimer m_beat;
};

AnsweringApplication &startedProgram()
{
    static std::unique_ptr<AnsweringApplication> program;
    if (!program) {
        program = std::make_unique<AnsweringApplication>();
        program->start();
        atBenchmarksEnd([] { program.reset(); });
    }
    return *program;
}

// Closes every list window without saving (the save question is answered no).
void closeLists(MainWindowFrame &frame)
{
    for (QMdiSubWindow *list : frame.getDesktopPane()->subWindowList()) {
        list->setAttribute(Qt::WA_DeleteOnClose);
        list->close();
    }
    // Outside the program's event loop the closed windows are deleted only when asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool lastReportShown(AnsweringApplication &program)
{
    MainWindowFrame *frame = Application::getMainWindow();
    return frame->progressBar()->value() == program.lastProgress
           && frame->listStatusPanel()->statusText() == NameListStatusPanel::formatStatusText(program.lastStatus);
}

void BM_SearchGridThroughWindow(benchmark::State &state)
{
    AnsweringApplication &program = startedProgram();
    MainWindowFrame *frame = Application::getMainWindow();
    NamingSheet *sheet = frame->namingSheet();
    const std::vector<SearchGrid::Case> cases = SearchGrid::selectedCases();
    EventGaps events(sheet->stopButton());
    for (auto _ : state) {
        SearchGrid::Tally tally;
        double slowestWallMs = 0;
        int unshown = 0;
        for (const SearchGrid::Case &each : cases) {
            // Each case fills a list of its own, as a parent opens one for a new search.
            closeLists(*frame);
            frame->action(Command::New)->trigger();
            if (!sheet->isVisible())
                frame->action(Command::VarolaDialog)->trigger();
            if (!enter(*sheet, each.conditions) || !sheet->searchJob()) {
                state.SkipWithError(qPrintable(QStringLiteral("cannot set up: ") + each.label));
                return;
            }
            QCoreApplication::processEvents();

            QElapsedTimer wall;
            wall.start();
            const qint64 started = processorNs();
            events.begin();
            sheet->searchButton()->click();
            // What the run held back for the paint budget is shown by a timer once it has returned.
            while (!lastReportShown(program) && wall.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            events.end();
            const qint64 ended = processorNs();
            unshown += !lastReportShown(program);
            slowestWallMs = std::max(slowestWallMs, double(wall.nsecsElapsed()) / 1e6);
            tally.add(each.label, double(ended - started) / 1e6, events.gaps.longestMs());
        }
        closeLists(*frame);
        tally.report(state);
        state.counters["slowest_wall_ms"] = slowestWallMs;
        state.counters["last_report_not_shown"] = unshown;
    }
}
BENCHMARK(BM_SearchGridThroughWindow)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
