// The quick name search over a full list of 50,000 names, one run per tab with an action that keeps
// the list's size, with and without the undo copy, and the opening of one detailed judgement page,
// built, filled and painted.
#include "sheets/judgement/NameDetailPanel.h"
#include "sheets/list/QuickSearchPanel.h"
#include "sheets/list/StyledComboBox.h"
#include "model/NameListTableModel.h"
#include "settings/Settings.h"

#include <QLineEdit>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Characters
{
    std::vector<KanjiEntry> entries{
        {1, 10, 11, QStringLiteral("ひろ"), QStringLiteral("浩"), KanjiEntry::NATURAL_KANJI},
        {2, 3, 4, QStringLiteral("し"), QStringLiteral("之"), KanjiEntry::NAME_KANJI},
        {3, 11, 11, QStringLiteral("ゆき"), QStringLiteral("雪"), KanjiEntry::NATURAL_KANJI},
        {4, 9, 9, QStringLiteral("み"), QStringLiteral("美"), KanjiEntry::NATURAL_KANJI},
        {5, 4, 4, QStringLiteral("た"), QStringLiteral("太"), KanjiEntry::NATURAL_KANJI},
        {6, 12, 12, QStringLiteral("しょう"), QStringLiteral("翔"), KanjiEntry::NATURAL_KANJI},
        {7, 8, 8, QStringLiteral("な"), QStringLiteral("奈"), KanjiEntry::NAME_KANJI},
        {8, 5, 5, QStringLiteral("ひろ"), QStringLiteral("広"), KanjiEntry::NATURAL_KANJI},
    };
    FamilyNameEntry family;

    Characters()
    {
        family.add(&entries[0]);
        family.add(&entries[4]);
        family.setReading(QStringLiteral("ひろた"));
    }
};

const Characters &characters()
{
    static const Characters shared;
    return shared;
}

NameEntry givenName(int i)
{
    NameEntry given;
    for (int digits = i, length = 1 + i % 3; length > 0; --length, digits /= 8)
        given.add(&characters().entries[std::size_t(digits % 8)]);
    return given;
}

struct FullList
{
    NameListSheet list;
    NameListTableModel model{list};

    FullList()
    {
        const Sex sexes[] = {Sex::MALE, Sex::FEMALE};
        for (int i = 0; i < NameListSheet::CAPACITY; ++i)
            list.addLoadedName(characters().family, givenName(i), sexes[i % 2], countingMethodFromCode(1 + i / 2 % 2), false);
    }
};

void choose(StyledComboBox *combo, const char16_t *label)
{
    combo->setCurrentIndex(combo->findText(QString::fromUtf16(label)));
}

void BM_QuickSearch(benchmark::State &state)
{
    // The second argument is the DOUNDO setting: with it on, every run first copies the list.
    Settings::getInstance().put(SettingKey::DOUNDO, int(state.range(1)));
    FullList full;
    QuickSearchPanel panel;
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
BENCHMARK(BM_QuickSearch)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->ArgNames({"tab", "undo"})->Unit(benchmark::kMillisecond);

void BM_DetailedPage(benchmark::State &state)
{
    auto record = std::make_shared<NameRecord>();
    record->init(characters().family, givenName(77), Sex::FEMALE, CountingMethod::NEW_FORM);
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
