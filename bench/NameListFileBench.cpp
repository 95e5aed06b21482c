// Saving and opening a full list of 50,000 names are what a user waits for with a list file; the
// printing table of 500 favourites is the largest page the print command writes.
#include "dictionary/KanjiDictionary.h"
#include "list/NameListSheet.h"
#include "listfile/NameListFileLoader.h"
#include "listfile/NameListFileWriter.h"
#include "report/ResultReportExporter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Loads the shared kanji dictionary on the first call only; later calls find it loaded and return
// it as is. Every benchmark here reaches the dictionary through this function.
const KanjiDictionary &shippedKanji()
{
    KanjiDictionary &kanji = KanjiDictionary::shared();
    if (!kanji.isLoaded())
        kanji.load();
    return kanji;
}

// Names of one to three name kanji under the family name 山田 (やまだ), every fifth one a favourite.
NameListSheet listOf(int count)
{
    const KanjiDictionary &kanji = shippedKanji();
    std::vector<const KanjiEntry *> characters;
    // Collects the new-form name kanji of 1 to 20 strokes, in the order the dictionary returns
    // them.
    for (int strokes = 1; strokes <= 20; ++strokes)
        if (const auto *entries = kanji.queryByStrokes(strokes, NameDataMode::ALL_NAME_KANJI, CountingMethod::NEW_FORM,
                                                       false))
            for (const KanjiEntry *entry : *entries)
                if (entry->getId() != 0) // a list file cannot hold identifier 0
                    characters.push_back(entry);
    FamilyNameEntry family;
    family.add(kanji.findByCharacter(u'山'));
    family.add(kanji.findByCharacter(u'田'));
    family.setReading(QStringLiteral("やまだ"));

    NameListSheet list;
    const std::size_t n = characters.size();
    for (int i = 0; i < count; ++i) {
        NameEntry given;
        // Treats i as a number in base n and takes one digit per character, with a length of 1 + i
        // % 3. With n = 1000 and i = 1234, the length is 2, the first character is characters[234]
        // and the second is characters[1].
        for (int digits = i, length = 1 + i % 3; length > 0; --length, digits /= int(n))
            given.add(characters[std::size_t(digits) % n]);
        // Sex alternates name by name, and the counting-method code alternates every two names
        // between 1 and 2.
        list.addLoadedName(family, given, i % 2 ? Sex::FEMALE : Sex::MALE, countingMethodFromCode(1 + i / 2 % 2),
                           i % 5 == 0);
    }
    return list;
}

void BM_SaveNameList(benchmark::State &state)
{
    const NameListSheet list = listOf(NameListSheet::CAPACITY);
    // The temporary folder and the file in it are removed when the folder goes out of scope at the
    // end of the benchmark.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.vrl"));
    NameListFileWriter writer(shippedKanji());
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.save(list, path));
    state.SetItemsProcessed(state.iterations() * list.size());
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SaveNameList)->Unit(benchmark::kMillisecond);

void BM_LoadNameList(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.vrl"));
    // The file is written once, before timing starts, and each iteration loads it into a new list.
    NameListFileWriter(shippedKanji()).save(listOf(NameListSheet::CAPACITY), path);
    int loaded = 0;
    for (auto _ : state) {
        NameListSheet list;
        NameListFileLoader::loadFile(list, path, shippedKanji());
        loaded = list.size();
        state.PauseTiming();
        // Emptying the list is paused, so only loading is timed.
        list = NameListSheet();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * loaded);
    state.counters["names"] = loaded;
}
BENCHMARK(BM_LoadNameList)->Unit(benchmark::kMillisecond);

void BM_ExportFavouritesHtml(benchmark::State &state)
{
    NameListSheet list = listOf(500);
    // All 500 names are made favourites, so the export covers every name in the list.
    list.applyListOperation(NameListSheet::FAVOURITE_ALL);
    QTemporaryDir folder;
    ResultReportExporter exporter(nullptr, folder.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(exporter.exportHtml(list));
    state.SetItemsProcessed(state.iterations() * list.size());
}
BENCHMARK(BM_ExportFavouritesHtml)->Unit(benchmark::kMillisecond);

} // namespace
