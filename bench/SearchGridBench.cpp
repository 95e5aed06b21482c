// Every search the naming sheet's choices set up, on the shipped dictionaries: each name-data mode,
// each name length, each reading length, four luck criteria, both reading expansions, with and
// without a stroke limit, for 田中 and 林. One pass over the grid reports the slowest case, how many
// cases take over a second, and the longest time the window would go without a chance to process
// its events (the stop button and repainting). VAROLA_GRID_STRIDE=n runs every n-th case only;
// Times are the thread's processor time, so other work on the machine does not inflate them.
// VAROLA_GRID_CAP_MS (default 30000) asks a case to stop after that long, for a first look at a
// slow build; VAROLA_GRID_CASE=text runs only the cases whose label contains the text.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"
#include "AnswerYes.h"
#include "list/NameListSheet.h"
#include "search/NameSearchEngine.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

struct GridCase
{
    SearchConditions conditions;
    QString label;
};

qint64 processorNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int environmentNumber(const char *name, int fallback)
{
    const char *text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// Keeps the names when the list fills up, notes the longest time between two chances to process
// events, and asks the run to stop once it has taken longer than the cap.
class GridFeedback final : public AnswerYes
{
public:
    void begin(NameSearchEngine *engine, qint64 capMs)
    {
        m_engine = engine;
        m_capNs = capMs * 1000000;
        m_start = processorNs();
        m_last = m_start;
        longestGapNs = 0;
    }

    void setProgressNow(int, int) override { eventChance(); }
    void keepResponsive() override { eventChance(); }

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

std::vector<GridCase> gridCases()
{
    struct Family
    {
        QString name;
        QString reading;
    };
    const Family families[] = {{QStringLiteral("田中"), QStringLiteral("たなか")},
                               {QStringLiteral("林"), QStringLiteral("はやし")}};
    const NameDataMode combinationModes[] = {SearchConditions::ALL_NAME_KANJI, SearchConditions::NATURAL_KANJI,
                                             SearchConditions::USER_SELECTION, SearchConditions::HIRAGANA,
                                             SearchConditions::KATAKANA,       SearchConditions::KANA};
    const int lengthMasks[] = {1, 2, 4, 8, 16, SearchConditions::ANY_LENGTH};
    const int luckCriteria[] = {0, 3, 11, SearchConditions::ANYTHING_GOES};
    const int strokeLimits[] = {0, 30};

    std::vector<GridCase> cases;
    const auto add = [&](const Family &family, NameDataMode mode, int lengthMask, int readingLength, int luck,
                         bool allReadings, int strokeLimit) {
        GridCase each;
        SearchConditions &c = each.conditions;
        c.familyName = family.name;
        c.familyReading = family.reading;
        c.nameDataMode = mode;
        c.lengthMask = lengthMask;
        c.readingLength = readingLength;
        c.luckCriterion = luck;
        c.allReadings = allReadings;
        c.maxTotalStrokes = strokeLimit;
        each.label = QStringLiteral("%1 mode %2 lengths %3 reading %4 luck %5 all-readings %6 limit %7")
                         .arg(family.name)
                         .arg(nameDataModeCode(mode))
                         .arg(lengthMask)
                         .arg(readingLength)
                         .arg(luck)
                         .arg(allReadings)
                         .arg(strokeLimit);
        cases.push_back(each);
    };
    for (const Family &family : families) {
        for (const int luck : luckCriteria) {
            for (const int limit : strokeLimits) {
                for (const bool allReadings : {false, true}) {
                    for (const NameDataMode mode : combinationModes)
                        for (const int lengthMask : lengthMasks)
                            for (int readingLength = 0; readingLength <= 8; ++readingLength)
                                add(family, mode, lengthMask, readingLength, luck, allReadings, limit);
                    // The name dictionary takes neither a length nor a reading length.
                    add(family, SearchConditions::NAME_DICTIONARY, 2, 0, luck, allReadings, limit);
                }
            }
        }
    }
    return cases;
}

void BM_SearchGrid(benchmark::State &state)
{
    static GridFeedback feedback;
    AppEnvironment::setFeedback(&feedback);
    KanjiDictionary::shared().load();
    NameDictionary::shared().load(KanjiDictionary::shared());

    const std::vector<GridCase> all = gridCases();
    const std::size_t stride = std::size_t(environmentNumber("VAROLA_GRID_STRIDE", 1));
    const int capMs = environmentNumber("VAROLA_GRID_CAP_MS", 30000);
    const QString only = QString::fromLocal8Bit(qgetenv("VAROLA_GRID_CASE"));
    for (auto _ : state) {
        double slowestMs = 0;
        double longestGapMs = 0;
        QString slowest;
        QString longestGap;
        int overOneSecond = 0;
        int run = 0;
        for (std::size_t index = 0; index < all.size(); index += stride) {
            if (!all[index].label.contains(only))
                continue;
            NameListSheet list;
            NameSearchEngine engine(&list);
            engine.setConditions(all[index].conditions);
            feedback.begin(&engine, capMs);
            const qint64 started = processorNs();
            benchmark::DoNotOptimize(engine.run());
            const double ms = double(processorNs() - started) / 1e6;
            ++run;
            overOneSecond += ms > 1000;
            if (ms > slowestMs) {
                slowestMs = ms;
                slowest = all[index].label;
            }
            if (double(feedback.longestGapNs) / 1e6 > longestGapMs) {
                longestGapMs = double(feedback.longestGapNs) / 1e6;
                longestGap = all[index].label;
            }
            if (ms > 1000 || feedback.longestGapNs > 50000000)
                std::fprintf(stderr, "%.0f ms, gap %.0f ms: %s\n", ms, double(feedback.longestGapNs) / 1e6,
                             qPrintable(all[index].label));
        }
        state.counters["cases"] = run;
        state.counters["over_1s"] = overOneSecond;
        state.counters["slowest_ms"] = slowestMs;
        state.counters["longest_event_gap_ms"] = longestGapMs;
        state.SetLabel(QStringLiteral("slowest: %1; longest gap: %2").arg(slowest, longestGap).toStdString());
    }
}
BENCHMARK(BM_SearchGrid)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
