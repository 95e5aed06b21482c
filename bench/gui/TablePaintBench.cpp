// The name-list window with a full list of 50,000 names under the offscreen platform: painting one
// viewport at positions spread over the list, a sort by a header click as the user makes it, and
// what the window costs in memory beside the list itself.
#include "BenchHost.h"
#include "GuiBench.h"
#include "SmallNameFixture.h"
#include "sheets/list/NameListTable.h"
#include "model/NameListTableModel.h"
#include "services/AppServices.h"

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Fills a list to capacity once and builds a shown table over it, measuring heap growth for each
// stage. Reverse declaration order destroys the table before the model and host it uses, the model
// before the list, and the list before the fixture whose characters the names refer to.
struct FullWindow
{
    SmallNameFixture names;
    NameListSheet list;
    std::size_t listBytes = 0;
    std::size_t windowBytes = 0;
    std::unique_ptr<NameListTableModel> model;
    BenchHost host;
    std::unique_ptr<NameListTable> table;

    FullWindow()
    {
        const std::size_t before = heapInUse();
        const Sex sexes[] = {Sex::MALE, Sex::FEMALE, Sex::UNSPECIFIED};
        for (int i = 0; i < NameListSheet::CAPACITY; ++i) {
            list.addName(names.family, names.givenName(i), sexes[i % 3], countingMethodFromCode(1 + i / 3 % 2));
            list.setFavouriteAt(i % 5 == 0, 0);
        }
        // listBytes counts only the filled list; the model, the table and its first paint are
        // measured separately into windowBytes.
        listBytes = heapInUse() - before;

        const std::size_t beforeWindow = heapInUse();
        model = std::make_unique<NameListTableModel>(list);
        table = std::make_unique<NameListTable>(
            *model, ListMenuServices{host, AppServices::kanjiExclusions(), AppServices::reportExporter()});
        table->resize(1100, 800);
        table->show();
        // One full render happens inside the window measurement, so whatever the first paint
        // allocates counts toward windowBytes.
        QImage once(table->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        table->viewport()->render(&once);
        windowBytes = heapInUse() - beforeWindow;
    }
};

// Made on first use and removed before the application object goes.
std::unique_ptr<FullWindow> &fullWindowHolder()
{
    static std::unique_ptr<FullWindow> window;
    return window;
}

FullWindow &fullWindow()
{
    // Registering the reset makes the window and its widgets die before the QApplication in main.
    if (!fullWindowHolder()) {
        fullWindowHolder() = std::make_unique<FullWindow>();
        atBenchmarksEnd([] { fullWindowHolder().reset(); });
    }
    return *fullWindowHolder();
}

void BM_TablePaint(benchmark::State &state)
{
    FullWindow &window = fullWindow();
    QScrollBar *bar = window.table->verticalScrollBar();
    QImage target(window.table->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        // Jumps 7919 rows per step, wrapped into the scrollbar's range, so successive viewports
        // scatter over the whole list instead of creeping down it. For example, step 2 gives
        // 2*7919*ROW_HEIGHT modulo maximum+1. The 64-bit product keeps the multiplication from
        // overflowing int.
        bar->setValue(int((std::int64_t(step++) * 7919 * NameListTable::ROW_HEIGHT) % (bar->maximum() + 1)));
        window.table->viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["rows"] = double(window.model->rowCount());
    state.counters["list_MB"] = double(window.listBytes) / 1e6;
    state.counters["window_MB"] = double(window.windowBytes) / 1e6;
    state.counters["window_per_list"] = double(window.windowBytes) / double(window.listBytes);
}
BENCHMARK(BM_TablePaint)->Unit(benchmark::kMillisecond);

void BM_TableHeaderSort(benchmark::State &state)
{
    FullWindow &window = fullWindow();
    QImage target(window.table->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int column = 1;
    for (auto _ : state) {
        // Emits the header's click signal directly instead of sending mouse events, then paints
        // the viewport so the sorted rows are drawn.
        emit window.table->horizontalHeader()->sectionClicked(column);
        window.table->viewport()->render(&target);
        // Cycles the column through 1 to 15: after 15, 15 % 15 + 1 gives 1, so section 0 is never
        // clicked.
        column = column % 15 + 1;
    }
}
BENCHMARK(BM_TableHeaderSort)->Unit(benchmark::kMillisecond);

} // namespace
