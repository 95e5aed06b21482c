// The quick name search over a full list of 50,000 names, one run per tab with an action that keeps
// the list's size, with and without the undo copy, and the opening of one detailed judgement page,
// built, filled and painted.
#include "BenchHost.h"
#include "ComboChoice.h"
#include "SmallNameFixture.h"
#include "sheets/judgement/NameDetailPanel.h"
#include "sheets/list/QuickSearchPanel.h"
#include "model/NameListTableModel.h"
#include "settings/Settings.h"

#include <QLineEdit>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const SmallNameFixture &characters()
{
    static const SmallNameFixture shared;
    return shared;
}

struct FullList
{
    NameListSheet list;
    NameListTableModel model{list};

    FullList()
    {
        const Sex sexes[] = {Sex::MALE, Sex::FEMALE};
        for (int i = 0; i < NameListSheet::CAPACITY; ++i)
            list.addLoadedName(characters().family, characters().givenName(i), sexes[i % 2],
                               countingMethodFromCode(1 + i / 2 % 2), false);
    }
};

void BM_QuickSearch(benchmark::State &state)
{
    // The second argument is the DOUNDO setting: with it on, every run first copies the list.
    Settings::getInstance().put(SettingKey::DOUNDO, int(state.range(1)));
    FullList full;
    BenchHost host;
    QuickSearchPanel panel(nullptr, host);
    panel.setCurrentList(&full.model);
    const int tab = int(state.range(0));
    panel.tabs()->setCurrentIndex(tab);
    panel.nameText()->setText(QStringLiteral("雪"));
    choose(panel.nameActionCombo(), u"お気に入りに追加する");
    choose(panel.gridCombo(), u"総格が");
    choose(panel.levelCombo(), u"吉");
    choose(panel.luckActionCombo(), u"お気に入りに追加する");
    panel.valueText()->setText(QStringLiteral("60"));
    choose(panel.valueActionCombo(), u"上にもってくる");
    choose(panel.listOperationCombo(), u"全項目をお気に入りにする");
    for (auto _ : state)
        panel.run();
    state.SetLabel(std::to_string(full.list.size()) + " names");
    Settings::getInstance().resetToDefaults();
}
BENCHMARK(BM_QuickSearch)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"tab", "undo"})
    ->Unit(benchmark::kMillisecond);

void BM_DetailedPage(benchmark::State &state)
{
    auto record = std::make_shared<NameRecord>();
    record->init(characters().family, characters().givenName(77), Sex::FEMALE, CountingMethod::NEW_FORM);
    for (auto _ : state) {
        NameDetailPanel page;
        page.showName(record);
        page.resize(page.sizeHint());
        const QPixmap painted = page.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_DetailedPage)->Unit(benchmark::kMillisecond);

} // namespace
