// The kanji dictionary sheet fills its table whenever the user picks a stroke count or a counting
// method, and re-reads every cell after a sort: both must feel instant for the largest stroke group.
#include "dictionary/KanjiDictionary.h"
#include "model/UserDictionaryTableModel.h"
#include "model/KanjiSheetView.h"

#include <benchmark/benchmark.h>

namespace {

KanjiDictionary &loadedDictionary()
{
    static KanjiDictionary dictionary;
    if (!dictionary.isLoaded())
        dictionary.load();
    return dictionary;
}

// Every cell the table shows, as the view asks for them.
int readAllCells(const UserDictionaryTableModel &model)
{
    int characters = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < UserDictionaryTableModel::COLUMNS; ++column) {
            const QModelIndex cell = model.index(row, column);
            characters += int(cell.data(Qt::DisplayRole).toString().size());
            characters += cell.data(UserDictionaryTableModel::EnabledRole).toBool();
        }
    return characters;
}

// One argument: the stroke count; both counting methods are shown in turn.
void BM_KanjiSheetFill(benchmark::State &state)
{
    KanjiSheetView view;
    UserDictionaryTableModel model(loadedDictionary(), view);
    const int strokes = int(state.range(0));
    int rows = 0;
    for (auto _ : state) {
        for (const CountingMethod method : {CountingMethod::NEW_FORM, CountingMethod::OLD_FORM}) {
            model.select(strokes, method);
            rows = std::max(rows, model.rowCount());
            benchmark::DoNotOptimize(readAllCells(model));
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_KanjiSheetFill)->DenseRange(1, 25)->Unit(benchmark::kMillisecond);

// Sorting the largest group by reading and reading the table back.
void BM_KanjiSheetSortLargestGroup(benchmark::State &state)
{
    KanjiSheetView view;
    UserDictionaryTableModel model(loadedDictionary(), view);
    int largest = 1;
    std::size_t size = 0;
    for (const auto &[strokes, entries] : loadedDictionary().userEntriesByNewStrokes())
        if (entries.size() > size) {
            size = entries.size();
            largest = strokes;
        }
    model.select(largest, CountingMethod::NEW_FORM);
    for (auto _ : state) {
        model.sortByColumn(UserDictionaryTableModel::READING);
        benchmark::DoNotOptimize(readAllCells(model));
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_KanjiSheetSortLargestGroup)->Unit(benchmark::kMillisecond);

} // namespace
