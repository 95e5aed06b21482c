// The search grid (SearchGrid.h) on the engine alone, on the shipped dictionaries: the slowest case,
// how many cases take over a second, and the longest time the window would go without a chance to
// process its events (the stop button and repainting). bench/gui/SearchGridThroughWindowBench.cpp runs
// the same cases from the naming sheet with the window's own feedback.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"
#include "AnswerYes.h"
#include "SearchGrid.h"
#include "list/NameListSheet.h"
#include "search/NameSearchEngine.h"

#include <benchmark/benchmark.h>

namespace {

using SearchGrid::processorNs;

// Keeps the names when the list fills up, notes the longest time between two chances to process
// events, and asks the run to stop once it has taken longer than the cap.
class GridFeedback final : public AnswerYes
{
public:
    void begin(NameSearchEngine *engine)
    {
        m_engine = engine;
        m_capNs = SearchGrid::capNs();
        m_start = processorNs();
        m_last = m_start;
        longestGapNs = 0;
    }

    void setProgressNow(int, int) override { eventChance(); }
    void keepResponsive() override { eventChance(); }
    qint64 lastChanceNs() const { return m_last; }

    qint64 longestGapNs = 0;

private:
    void eventChance()
    {
        const qint64 now = processorNs();
        longestGapNs = std::max(longestGapNs, now - m_last);
        m_last = now;
        if (m_engine && now - m_start > m_capNs)
            m_engine->cancel();
    }

    NameSearchEngine *m_engine = nullptr;
    qint64 m_capNs = 0;
    qint64 m_start = 0;
    qint64 m_last = 0;
};

void BM_SearchGrid(benchmark::State &state)
{
    static GridFeedback feedback;
    AppEnvironment::setFeedback(&feedback);
    KanjiDictionary::shared().load();
    NameDictionary::shared().load(KanjiDictionary::shared());

    const std::vector<SearchGrid::Case> cases = SearchGrid::selectedCases();
    for (auto _ : state) {
        SearchGrid::Tally tally;
        for (const SearchGrid::Case &each : cases) {
            NameListSheet list;
            NameSearchEngine engine(&list);
            engine.setConditions(each.conditions);
            feedback.begin(&engine);
            const qint64 started = processorNs();
            benchmark::DoNotOptimize(engine.run());
            const qint64 ended = processorNs();
            // The time after the last chance counts too: the window waits for the run to return.
            tally.add(each.label, double(ended - started) / 1e6,
                      double(std::max(feedback.longestGapNs, ended - feedback.lastChanceNs())) / 1e6);
        }
        tally.report(state);
    }
}
BENCHMARK(BM_SearchGrid)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
