// Judging one name is the inner step of every search; this measures it on a fixed set of names.
#include "judgement/FiveGridCalculator.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct StrokeName
{
    std::vector<int> family;
    std::vector<int> given;
};

// 田中 with two-character names, 佐々木 with three, 林 with one: the lengths a search meets.
std::vector<StrokeName> fixedNames()
{
    std::vector<StrokeName> names;
    for (int first = 1; first <= 24; ++first)
        for (int second = 1; second <= 24; ++second)
            names.push_back({{5, 4}, {first, second}});
    for (int first = 1; first <= 12; ++first)
        names.push_back({{7, 3, 4}, {first, 10, 3}});
    for (int first = 1; first <= 24; ++first)
        names.push_back({{8}, {first}});
    return names;
}

void BM_FiveGridCompute(benchmark::State &state)
{
    const std::vector<StrokeName> names = fixedNames();
    FiveGridCalculator calculator;
    calculator.setSex(Sex::MALE);
    for (auto _ : state) {
        for (const StrokeName &name : names) {
            calculator.familyStrokes().assign(name.family.begin(), name.family.end());
            calculator.givenStrokes().assign(name.given.begin(), name.given.end());
            calculator.compute();
            benchmark::DoNotOptimize(calculator.score());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(names.size()));
}
BENCHMARK(BM_FiveGridCompute);

} // namespace
