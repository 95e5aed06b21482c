// The search grid (SearchGrid.h) as a parent runs it: the program started as usual, each case chosen on
// the naming sheet's own selectors, 検索 pressed, the run reporting to the main window's progress bar
// and status line, which paint as they do on a screen (the offscreen platform paints into memory), and
// every box answered at once. A case is timed from the click until its last report is shown; the gap
// is the longest time in it during which the window processed no events, seen from a timer that fires
// whenever it does. Beside BM_SearchGrid, which runs the same cases on the engine alone.
#include "RunningProgram.h"
#include "SearchGrid.h"
#include "shell/MainWindowFrame.h"
#include "input/naming/NamingSheet.h"
#include "input/search/SearchExecuteAction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

using SearchGrid::processorNs;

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
