// From pressing 検索 on the naming sheet to the filled list, and the longest time between two progress
// reports on the way, under the offscreen platform.
#include "input/naming/NamingSheet.h"
#include "input/search/NameSearchJob.h"
#include "BenchHost.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "support/FakeFeedback.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The longest time between two progress reports.
struct ProgressGaps
{
    ProgressGaps() { clock.start(); }
    void note()
    {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            longestGap = std::max(longestGap, now - last);
        last = now;
    }

    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longestGap = 0;
};

struct OpenList
{
    OpenList()
    {
        view.setModel(&model);
        view.resize(900, 600);
        view.show();
    }
    NameListSheet list;
    NameListTableModel model{list};
    NameSearchJob job{model, KanjiDictionary::shared(), NameDictionary::shared()};
    QTableView view;
};

// The sheet with the road's inputs: 田中 / たなか, a boy, two characters, すべて吉以上, 新体字.
void enterRoad(NamingSheet &sheet)
{
    sheet.familyNameInput()->setFamilyName(QStringLiteral("田中"));
    sheet.familyNameInput()->setFamilyNameReading(QStringLiteral("たなか"));
    sheet.sexSelector()->setSelectedIndex(1);
    sheet.nameDataSelector()->setSelectedIndex(2);
    sheet.kanjiLengthSelector()->setSelectedIndex(1);
    sheet.readingLengthSelector()->setSelectedIndex(8);
    sheet.luckSelector()->setSelectedIndex(0);
    sheet.strokeMethodSelector()->setSelectedIndex(0);
}

void BM_SearchFromNamingSheet(benchmark::State &state)
{
    BenchHost host;
    NamingSheet sheet(host, &host.window, KanjiDictionary::shared(), NameDictionary::shared());
    enterRoad(sheet);
    sheet.show();
    ProgressGaps gaps;
    FakeFeedback feedback;
    // Keeps the names found when the list is full, as the road's parent does.
    feedback.defaultAnswer = ApplicationFeedback::YES;
    feedback.keepCalls = false;
    feedback.onCall = [&gaps](const FakeFeedback::Call &call) {
        if (call.operation == u"setProgressNow")
            gaps.note();
    };
    int names = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<OpenList>();
        sheet.setCurrentList(&list->model, &list->job);
        QCoreApplication::processEvents();
        // Gaps are measured within a run only.
        gaps.last = -1;
        state.ResumeTiming();
        sheet.searchButton()->click();
        list->view.repaint();
        state.PauseTiming();
        names = list->list.size();
        sheet.setCurrentList(nullptr, nullptr);
        list.reset();
        state.ResumeTiming();
    }
    state.counters["names"] = names;
    // Each report repaints the progress bar and, every 50 ms, lets the window handle its events.
    state.counters["longest_progress_gap_ms"] = double(gaps.longestGap) / 1e6;
}
BENCHMARK(BM_SearchFromNamingSheet)->Unit(benchmark::kMillisecond);

} // namespace
