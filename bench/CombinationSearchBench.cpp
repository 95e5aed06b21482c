// The searches a parent runs, on the shipped dictionaries, for 田中 (たなか), a boy, 新体字. Each
// combination case runs the engine's search (/fast) and the plain enumeration of every stroke code
// (/reference); BM_BuildRecords is the cost of creating and judging one record directly, the floor
// for a search that adds names.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"
#include "list/NameListSheet.h"
#include "support/FakeFeedback.h"
#include "support/ReferenceCombinationSearch.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Called at the start of every benchmark in this file, and calls both loads each time, unlike a
// check on whether a dictionary is already loaded. The feedback object is static so the pointer
// handed to AppEnvironment stays valid after this function returns.
void loadDictionaries()
{
    // Shows nothing and answers yes, so a search that meets the list's capacity keeps its names.
    static FakeFeedback answerYes;
    answerYes.defaultAnswer = ApplicationFeedback::YES;
    answerYes.keepCalls = false;
    AppEnvironment::setFeedback(&answerYes);
    KanjiDictionary::shared().load();
    // The name dictionary is loaded against the kanji dictionary, so the kanji dictionary must be
    // loaded first.
    NameDictionary::shared().load(KanjiDictionary::shared());
}

// The base conditions every combination case starts from; each case's setter then adds its
// name-data mode, length mask and luck criterion on top.
SearchConditions tanaka()
{
    SearchConditions c;
    c.familyName = QStringLiteral("田中");
    c.familyReading = QStringLiteral("たなか");
    c.sex = Sex::MALE;
    c.countingMethod = CountingMethod::NEW_FORM;
    return c;
}

// Only the search itself is timed. Creating the list and the engine, and destroying the list
// afterwards, happen with timing paused. The reference flag chooses the plain enumeration
// (runReference) instead of the engine's own search (run).
void BM_CombinationSearch(benchmark::State &state, const std::function<void(SearchConditions &)> &set, bool reference)
{
    loadDictionaries();
    SearchConditions conditions = tanaka();
    set(conditions);
    // Holds the list size after the last iteration; every iteration starts from the same
    // conditions and an empty list.
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh list each iteration, so a run never adds to the names the previous run left.
        auto list = std::make_unique<NameListSheet>();
        ReferenceCombinationSearch engine(list.get(), KanjiDictionary::shared(), NameDictionary::shared());
        engine.setConditions(conditions);
        state.ResumeTiming();
        const NameSearchEngine::ResultCode code = reference ? engine.runReference() : engine.run();
        benchmark::DoNotOptimize(code);
        added = list->size();
        state.PauseTiming();
        // Freeing the records is paused, so their destruction is not counted in the search time.
        list.reset();
        state.ResumeTiming();
    }
    // kIsRate divides the total by the elapsed time and kInvert turns that into time per name. For
    // example, 1000 names over 10 iterations in 2 s gives 10000 / 2 = 5000 names per second, which
    // inverts to 0.0002 s per name.
    state.counters["names"] = added;
    state.counters["per_name_us"] = benchmark::Counter(double(added) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void twoCharacters(SearchConditions &c)
{
    c.nameDataMode = SearchConditions::NATURAL_KANJI;
    // The length mask is a bit set; the grid's masks are 1, 2, 4, 8 and 16, so 2 picks one length.
    c.lengthMask = 2;
    c.luckCriterion = LuckCriterion::ALL_GOOD;
}

// Any length with no luck criterion, so judgement discards nothing.
void anyLength(SearchConditions &c)
{
    c.nameDataMode = SearchConditions::ALL_NAME_KANJI;
    c.lengthMask = SearchConditions::ANY_LENGTH;
    c.luckCriterion = LuckCriterion::ANYTHING_GOES;
    c.kanji = {QStringLiteral("悠"), QStringLiteral("真"), QStringLiteral("太"), QStringLiteral("郎"),
               QStringLiteral("一")};
}

// All readings, with the first initial set to Y. Because loadDictionaries answers yes, the search
// keeps its names if it meets the list's capacity.
void capacity(SearchConditions &c)
{
    c.nameDataMode = SearchConditions::ALL_NAME_KANJI;
    c.allReadings = true;
    c.lengthMask = 2;
    c.luckCriterion = LuckCriterion::ANYTHING_GOES;
    c.initials[0] = QStringLiteral("Y");
}

void dictionary(SearchConditions &c)
{
    c.nameDataMode = SearchConditions::NAME_DICTIONARY;
    c.luckCriterion = LuckCriterion::THREE_GOOD;
}

// The setter and the reference flag are passed on to BM_CombinationSearch. The second argument
// becomes the benchmark's name as written.
BENCHMARK_CAPTURE(BM_CombinationSearch, two_char / fast, twoCharacters, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombinationSearch, two_char / reference, twoCharacters, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombinationSearch, any_length / fast, anyLength, false)->Unit(benchmark::kMillisecond);
// Fixes this case at three runs instead of letting the library choose how many.
BENCHMARK_CAPTURE(BM_CombinationSearch, any_length / reference, anyLength, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_CombinationSearch, cap / fast, capacity, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombinationSearch, cap / reference, capacity, true)->Unit(benchmark::kMillisecond);
// The name dictionary is read name by name either way: there is no enumeration to skip.
BENCHMARK_CAPTURE(BM_CombinationSearch, dictionary / fast, dictionary, false)->Unit(benchmark::kMillisecond);

// Builds up to 50,000 names outside the timed loop, then times creating and initialising one
// record per name.
void BM_BuildRecords(benchmark::State &state)
{
    loadDictionaries();
    const KanjiDictionary &kanji = KanjiDictionary::shared();
    FamilyNameEntry family;
    family.add(kanji.findByCharacter(u'田'));
    family.add(kanji.findByCharacter(u'中'));
    family.setReading(QStringLiteral("たなか"));
    std::vector<NameEntry> names;
    // The first character ranges over stroke counts 1 to 28, and the second always comes from the
    // 10-stroke group. If the 1-stroke group had 20 kanji and the 10-stroke group 100, stroke
    // count 1 alone would give 2000 names. The innermost check stops the inner loops from passing
    // 50,000.
    for (int strokes = 1; names.size() < 50000 && strokes <= 28; ++strokes)
        if (const auto *firsts = kanji.queryByStrokes(strokes, NameDataMode::ALL_NAME_KANJI, CountingMethod::NEW_FORM,
                                                      true))
            for (const KanjiEntry *first : *firsts)
                for (const KanjiEntry *second :
                     *kanji.queryByStrokes(10, NameDataMode::ALL_NAME_KANJI, CountingMethod::NEW_FORM, true))
                    if (names.size() < 50000)
                        names.push_back(NameEntry{first, second});
    for (auto _ : state) {
        std::vector<NameRecordPtr> records;
        // Reserving up front keeps vector reallocation out of the timed loop.
        records.reserve(names.size());
        for (const NameEntry &name : names) {
            auto record = NameRecord::create();
            record->init(family, name, Sex::MALE, CountingMethod::NEW_FORM);
            records.push_back(std::move(record));
        }
        benchmark::DoNotOptimize(records.data());
        state.PauseTiming();
        // Destroying the records is paused, so only building them is timed.
        records.clear();
        state.ResumeTiming();
    }
    state.counters["names"] = double(names.size());
    state.counters["per_name_us"] = benchmark::Counter(double(names.size()) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildRecords)->Unit(benchmark::kMillisecond);

} // namespace
