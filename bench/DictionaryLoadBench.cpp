// Start-up loads both dictionaries before the main window appears, so their load time and the
// memory they hold are what a user waits for and pays.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_LoadKanjiDictionary(benchmark::State &state)
{
    std::size_t bytes = 0;
    int records = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto dictionary = std::make_unique<KanjiDictionary>();
        dictionary->load();
        bytes = heapInUse() - before;
        records = dictionary->recordCount();
        state.PauseTiming();
        dictionary.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = records;
    state.counters["heap_MB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(BM_LoadKanjiDictionary)->Unit(benchmark::kMillisecond);

void BM_LoadNameDictionary(benchmark::State &state)
{
    KanjiDictionary kanji;
    kanji.load();
    std::size_t bytes = 0;
    std::size_t boys = 0, girls = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto names = std::make_unique<NameDictionary>();
        names->load(kanji);
        bytes = heapInUse() - before;
        boys = names->boysNames().size();
        girls = names->girlsNames().size();
        state.PauseTiming();
        names.reset();
        state.ResumeTiming();
    }
    state.counters["boys"] = double(boys);
    state.counters["girls"] = double(girls);
    state.counters["heap_MB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(BM_LoadNameDictionary)->Unit(benchmark::kMillisecond);

} // namespace
