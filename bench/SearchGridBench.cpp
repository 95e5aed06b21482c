// The search grid (SearchGrid.h) on the engine alone, on the shipped dictionaries: the slowest case,
// how many cases take over a second, and the longest time the window would go without a chance to
// process its events (the stop button and repainting). bench/gui/SearchGridThroughWindowBench.cpp runs
// the same cases from the naming sheet with the window's own feedback.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"
#include "SearchGrid.h"
#include "list/NameListSheet.h"
#include "search/NameSearchEngine.h"
#include "support/FakeFeedback.h"

#include <benchmark/benchmark.h>

namespace {

using SearchGrid::processorNs;

// Notes the longest time between two chances to process events, and asks the run to stop once it
// has taken longer than the cap.
class GridWatch
{
public:
    void begin(NameSearchEngine *engine)
    {
        m_engine = engine;
        m_capNs = SearchGrid::capNs();
        gaps.begin();
    }

    void eventChance()
    {
        if (gaps.note() > m_capNs && m_engine)
            m_engine->cancel();
    }

    SearchGrid::LongestGap gaps;

private:
    NameSearchEngine *m_engine = nullptr;
    qint64 m_capNs = 0;
};

void BM_SearchGrid(benchmark::State &state)
{
    // Keeps the names when the list fills up; each progress report is a chance to process events.
    static GridWatch watch;
    static FakeFeedback feedback;
    feedback.defaultAnswer = ApplicationFeedback::YES;
    feedback.keepCalls = false;
    feedback.onKeepResponsive = [] { watch.eventChance(); };
    feedback.onCall = [](const FakeFeedback::Call &call) {
        if (call.operation == u"setProgressNow")
            watch.eventChance();
    };
    AppEnvironment::setFeedback(&feedback);
    KanjiDictionary::shared().load();
    NameDictionary::shared().load(KanjiDictionary::shared());

    const std::vector<SearchGrid::Case> cases = SearchGrid::selectedCases();
    for (auto _ : state) {
        SearchGrid::Tally tally;
        for (const SearchGrid::Case &each : cases) {
            NameListSheet list;
            NameSearchEngine engine(&list, KanjiDictionary::shared(), NameDictionary::shared());
            engine.setConditions(each.conditions);
            watch.begin(&engine);
            const qint64 started = processorNs();
            benchmark::DoNotOptimize(engine.run());
            // The time after the last chance counts too: the window waits for the run to return.
            watch.gaps.note();
            tally.add(each.label, double(processorNs() - started) / 1e6, watch.gaps.longestMs());
        }
        tally.report(state);
    }
}
BENCHMARK(BM_SearchGrid)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
