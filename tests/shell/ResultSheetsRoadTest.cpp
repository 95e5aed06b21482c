// The road from a search to a saved list through the result sheets: the names a search finds are
// sorted from the popup menu, one is dropped on the name judgement sheet, the quick search keeps the
// one-character names and undoes that, and the list saved and read again holds the same names in the
// same order.
#include "input/search/NameSearchJob.h"
#include "sheets/judgement/CaptionButton.h"
#include "sheets/judgement/GridBracketStrip.h"
#include "sheets/judgement/JudgementTabbedPane.h"
#include "sheets/judgement/NameDetailPanel.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/list/ListSheetPopupMenu.h"
#include "sheets/list/NameRowTransferable.h"
#include "sheets/list/QuickSearchPanel.h"
#include "sheets/list/StyledComboBox.h"
#include "ui/FixedSizeButton.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "listfile/NameListFileLoader.h"
#include "listfile/NameListFileWriter.h"
#include "services/AppServices.h"
#include "settings/Settings.h"
#include "support/WidgetTestSupport.h"
#include "support/FakeFeedback.h"

#include "sheets/judgement/JudgementFixture.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds the given names and their readings in list order. Comparing two Names compares both lists
// element by element, so order counts.
struct Names
{
    QStringList characters, readings;
    bool operator==(const Names &) const = default;
};

// Walks the sheet's records in order and collects each record's given name and reading.
Names namesOf(const NameListSheet &list)
{
    Names names;
    for (const NameRecordPtr &record : list) {
        names.characters.append(record->getGivenName());
        names.readings.append(record->getGivenReading());
    }
    return names;
}

// Looks one level deep: it finds the submenu entry by its text, then the action by its text inside
// it. It returns null when either is missing, which the caller asserts against.
QAction *item(QMenu &menu, const QString &submenu, const QString &text)
{
    for (QAction *entry : menu.actions())
        if (entry->text() == submenu)
            for (QAction *inner : entry->menu()->actions())
                if (inner->text() == text)
                    return inner;
    return nullptr;
}

} // namespace

TEST(ResultSheetsRoad, SearchSortJudgeFilterUndoSaveAndReopen)
{
    FakeFeedback feedback;
    KanjiDictionary &kanji = KanjiDictionary::shared();
    kanji.load();
    NameDictionary::shared().load(kanji);
    ASSERT_TRUE(kanji.isLoaded());
    // DOUNDO is set to 1, the value that shows as 含める, before the quick search and its undo are
    // used. resetToDefaults at the end puts it back.
    Settings::getInstance().put(SettingKey::DOUNDO, 1);
    RecordingSheetHost host;

    NameListSheet list;
    NameListTableModel model(list);
    // One selection model is shared by the popup menu and the judgement sheet below.
    QItemSelectionModel selection(&model);
    NameSearchJob job(model, kanji, NameDictionary::shared());
    SearchConditions conditions;
    conditions.familyName = QStringLiteral("田中");
    conditions.familyReading = QStringLiteral("たなか");
    conditions.nameDataMode = SearchConditions::HIRAGANA;
    conditions.luckCriterion = LuckCriterion::THREE_GOOD;
    conditions.lengthMask = 3; // one and two characters
    job.setConditions(conditions);
    // The list is read as soon as run() returns.
    job.run();
    // More than ten names gives the sort and the filter something to reorder and to remove.
    ASSERT_GT(list.size(), 10);

    ListSheetPopupMenu menu(&model, &selection, {host, AppServices::kanjiExclusions(), AppServices::reportExporter()});
    QAction *sortByTotal = item(menu, QStringLiteral("おなまえリストシートの名前の並び換え"),
                                QStringLiteral("総格スコア"));
    ASSERT_NE(sortByTotal, nullptr);
    sortByTotal->trigger();
    // Column 10 is read as integers in EditRole. Either sort direction passes, but the first and
    // last values must differ, so a list of equal scores cannot pass trivially.
    std::vector<int> totals;
    for (int row = 0; row < model.rowCount(); ++row)
        totals.push_back(model.data(model.index(row, 10), Qt::EditRole).toInt());
    EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end()) || std::is_sorted(totals.rbegin(), totals.rend()));
    EXPECT_NE(totals.front(), totals.back());

    // A drop adds a page, so after one drop the tab count is two and the dropped record is on page
    // 1.
    NameJudgementSheetDialog sheet(nullptr, host);
    sheet.setCurrentList(&model, &selection);
    const NameRecordPtr dragged = list.getRecord(0);
    NameRowTransferable payload(nullptr, dragged);
    QWidget *target = sheet.button(NameJudgementSheetDialog::DROP);
    // The enter event is sent before the drop, in the order a real drag delivers them. Both go
    // straight to the DROP button.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    ASSERT_EQ(sheet.pageTabs()->count(), 2);
    const NameDetailPanel *page = sheet.page(1);
    ASSERT_EQ(page->getRecord(), dragged);
    // The grids judged afresh from the name's strokes, as the page should show them.
    FiveGridCalculator fresh;
    // Each family entry's strokes are pushed with the record's own stroke method, and the given
    // strokes are taken as one array, so the computation judges the same strokes as the record.
    for (int i = 0; i < dragged->getFamilyEntries().size(); ++i)
        fresh.familyStrokes().push_back(dragged->getFamilyEntries().getStrokes(i, dragged->getStrokeMethod()));
    fresh.givenStrokes() = dragged->getGivenEntries().getStrokeArray(dragged->getStrokeMethod());
    fresh.setSex(dragged->getSex());
    fresh.compute();
    const QString captions[] = {QStringLiteral("天格"), QStringLiteral("人格"), QStringLiteral("地格"),
                                QStringLiteral("外格"), QStringLiteral("総格")};
    QString shownBrackets;
    // All bracket captions are joined, separated by spaces, into one string that is searched for
    // each grid's caption and number.
    for (const auto &bracket : page->bracketStrip()->brackets())
        shownBrackets += bracket.caption + u' ';
    for (int grid = 0; grid < FiveGridCalculator::GRID_COUNT; ++grid) {
        // The level shown is the grid value modulo 81, so a grid of 83 shows as 2.
        EXPECT_EQ(page->levelNumberText(grid), QString::number(fresh.grid(grid) % 81)) << grid;
        EXPECT_TRUE(shownBrackets.contains(captions[grid] + u' ' + QString::number(fresh.grid(grid))))
            << shownBrackets.toStdString();
    }

    // The sorted order is kept to compare with after the undo and after the file is read back.
    const Names sorted = namesOf(list);
    QuickSearchPanel quick(nullptr, host);
    quick.setCurrentList(&model);
    quick.tabs()->setCurrentIndex(QuickSearchPanel::SCORE_TAB);
    // On the score tab, a value of 2, the condition on kanji length and the delete action together
    // remove every name of two or more kanji, leaving only one-character names.
    quick.valueText()->setText(QStringLiteral("2"));
    chooseText(quick.conditionCombo(), QStringLiteral("文字以上の長さ(漢字)の名前を"));
    chooseText(quick.valueActionCombo(), QStringLiteral("削除する"));
    QTest::mouseClick(quick.runButton(), Qt::LeftButton);
    ASSERT_GT(list.size(), 0);
    ASSERT_LT(list.size(), sorted.characters.size());
    for (const NameRecordPtr &record : list)
        EXPECT_EQ(record->getGivenEntries().size(), 1) << record->getGivenName().toStdString();
    // The model's row count must follow the list, so the table sees the deletion.
    EXPECT_EQ(model.rowCount(), list.size());
    // The undo must bring back the removed names in the sorted order, not just the same set.
    QTest::mouseClick(quick.undoButton(), Qt::LeftButton);
    EXPECT_EQ(namesOf(list), sorted);

    // The temporary folder and the file in it are removed when folder goes out of scope.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("road.vrl"));
    // Saving and loading use the same kanji dictionary, so the records read back can match the
    // saved names and order.
    ASSERT_TRUE(NameListFileWriter(kanji).save(list, path));
    NameListSheet reopened;
    ASSERT_TRUE(NameListFileLoader::loadFile(reopened, path, kanji));
    EXPECT_EQ(namesOf(reopened), sorted);
    Settings::getInstance().resetToDefaults();
}
