// Start-up loads both dictionaries before the main window appears, so their load time and the
// memory they hold are what a user waits for and pays.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// The dictionaries reserve room for the most their data can hold and fill less of it; start-up pays for
// the pages they touch, which the process's resident size counts.
std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

double megabytes(std::size_t bytes)
{
    return double(bytes) / (1024 * 1024);
}

void BM_LoadKanjiDictionary(benchmark::State &state)
{
    // The first load in the process, as at start-up; later ones reuse pages that earlier ones freed.
    static const double firstResident = [] {
        KanjiDictionary first;
        const std::size_t before = residentBytes();
        first.load();
        return megabytes(residentBytes() - before);
    }();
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
    state.counters["heap_MB"] = megabytes(bytes);
    state.counters["first_resident_MB"] = firstResident;
}
BENCHMARK(BM_LoadKanjiDictionary)->Unit(benchmark::kMillisecond);

void BM_LoadNameDictionary(benchmark::State &state)
{
    KanjiDictionary kanji;
    kanji.load();
    static const double firstResident = [&kanji] {
        NameDictionary first;
        const std::size_t before = residentBytes();
        first.load(kanji);
        return megabytes(residentBytes() - before);
    }();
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
    state.counters["heap_MB"] = megabytes(bytes);
    state.counters["first_resident_MB"] = firstResident;
}
BENCHMARK(BM_LoadNameDictionary)->Unit(benchmark::kMillisecond);

} // namespace
