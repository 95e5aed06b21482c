// Start-up loads both dictionaries before the main window appears, so their load time and the
// memory they hold are what a user waits for and pays.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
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

struct FirstLoad
{
    double seconds = 0;
    long pageFaults = 0;
};

// A load in a child process, on a thread of its own, as at start-up: the thread's heap starts empty,
// so every page the load fills is mapped in fresh, which the loads above, reusing freed memory, never
// pay.
template <typename Load>
FirstLoad firstLoadOnThread(Load load)
{
    FirstLoad result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return result;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return result;
    }
    if (child == 0) {
        std::thread([&] {
            rusage before{}, after{};
            getrusage(RUSAGE_THREAD, &before);
            const auto start = std::chrono::steady_clock::now();
            load();
            result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            getrusage(RUSAGE_THREAD, &after);
            result.pageFaults = after.ru_minflt - before.ru_minflt;
        }).join();
        const bool written = write(pipeEnds[1], &result, sizeof result) == sizeof result;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    if (read(pipeEnds[0], &result, sizeof result) != sizeof result)
        result = {};
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return result;
}

template <typename Load>
void measureFirstLoads(benchmark::State &state, Load load)
{
    long pageFaults = 0;
    for (auto _ : state) {
        const FirstLoad first = firstLoadOnThread(load);
        if (first.seconds == 0) {
            state.SkipWithError("the child process gave no figure");
            break;
        }
        state.SetIterationTime(first.seconds);
        pageFaults = first.pageFaults;
    }
    state.counters["page_faults"] = double(pageFaults);
}

void BM_FirstLoadKanjiDictionaryOnThread(benchmark::State &state)
{
    measureFirstLoads(state, [] { KanjiDictionary().load(); });
}
BENCHMARK(BM_FirstLoadKanjiDictionaryOnThread)->Unit(benchmark::kMillisecond)->UseManualTime();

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

void BM_FirstLoadNameDictionaryOnThread(benchmark::State &state)
{
    KanjiDictionary kanji;
    kanji.load();
    measureFirstLoads(state, [&kanji] { NameDictionary().load(kanji); });
}
BENCHMARK(BM_FirstLoadNameDictionaryOnThread)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
