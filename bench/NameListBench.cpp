// A click on a column header sorts the whole list: this measures a full list of 50,000 names sorted
// by each of the sixteen columns, and reports what such a list takes in memory.
#include "SmallNameFixture.h"
#include "list/NameListSheet.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <vector>

namespace {

// Records come from slabs large enough to be mapped on their own, so those count as well. The
// records' pool reuses the blocks of records that earlier benchmarks freed, so the memory figures
// hold for BM_SortNames run on its own (--benchmark_filter=BM_SortNames).
std::size_t heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct FullList
{
    SmallNameFixture names;
    NameListSheet list;
    std::size_t bytes = 0;

    FullList()
    {
        const std::size_t before = heapBytes();
        const Sex sexes[] = {Sex::MALE, Sex::FEMALE, Sex::UNSPECIFIED};
        for (int i = 0; i < NameListSheet::CAPACITY; ++i) {
            // The counts vary apart from the characters.
            const NameEntry given = names.givenName(i);
            std::vector<int> strokes;
            for (int length = given.size(); length > 0; --length)
                strokes.push_back(1 + (i / 7 + length * 13) % 29);
            const Sex sex = sexes[i % 3];
            const CountingMethod method = countingMethodFromCode(1 + i / 3 % 2);
            list.addName(names.family, given, sex, method);
            list.getRecord(0)->recalculate({10, 1 + i % 17}, strokes, sex, method);
            list.setFavouriteAt(i % 5 == 0, 0);
        }
        bytes = heapBytes() - before;
    }
};

const FullList &fullList()
{
    static const FullList full;
    return full;
}

void BM_SortNames(benchmark::State &state)
{
    const FullList &full = fullList();
    const auto column = NameListColumn(state.range(0));
    NameListSheet list;
    for (auto _ : state) {
        state.PauseTiming();
        list = NameListSheet::copyOf(full.list);
        state.ResumeTiming();
        list.sortRecords(column, false);
        benchmark::DoNotOptimize(list.getRecord(0));
    }
    state.SetItemsProcessed(state.iterations() * full.list.size());
    state.counters["list_bytes"] = double(full.bytes);
    state.counters["bytes_per_name"] = double(full.bytes) / full.list.size();
}
BENCHMARK(BM_SortNames)->DenseRange(0, int(NameListColumn::COUNT) - 1)->Unit(benchmark::kMillisecond);

} // namespace
