#include "support/WidgetTestSupport.h"
#include "support/ListCommandsFixture.h"
#include "shell/MainMenuBar.h"
#include "input/kanji/KanjiDictionarySheet.h"
#include "sheets/judgement/NameDetailPanel.h"
#include "sheets/judgement/JudgementTabbedPane.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/judgement/SimpleJudgementSheet.h"
#include "sheets/judgement/SimpleTextBoxes.h"
#include "sheets/list/ListSheetPopupMenu.h"
#include "sheets/list/QuickSearchPanel.h"
#include "sheets/list/StyledComboBox.h"
#include "ui/FixedSizeButton.h"
#include "model/KanjiSheetView.h"
#include "model/UserDictionaryTableModel.h"
#include "report/UserKanjiExclusionFile.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

class ListInFront : public ListCommandsTest
{
protected:
    ~ListInFront() override { Settings::getInstance().resetToDefaults(); }

    // A list of names whose given name is the one character.
    NameListSheetBundle *newListOf(char16_t givenCharacter)
    {
        NameListSheetBundle *bundle = newListWith(0);
        const KanjiDictionary &kanji = KanjiDictionary::shared();
        FamilyNameEntry family;
        family.add(kanji.findByCharacter(u'田'));
        family.add(kanji.findByCharacter(u'中'));
        family.setReading(QStringLiteral("たなか"));
        bundle->sheet().addLoadedName(family, NameEntry{kanji.findByCharacter(givenCharacter)}, Sex::MALE,
                                      CountingMethod::NEW_FORM, false);
        bundle->model()->reportAllRowsChanged();
        return bundle;
    }

    // The list's popup menu as a right click on its first name opens it.
    static ListSheetPopupMenu *popupMenuOnFirstName(NameListSheetBundle &bundle)
    {
        NameListTable *table = bundle.table();
        const QPoint at = table->visualRect(bundle.model()->index(0, 1)).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(table->viewport(), &click);
        return table->findChild<ListSheetPopupMenu *>();
    }

    SimpleJudgementSheet *simpleSheet() const
    {
        return qobject_cast<SimpleJudgementSheet *>(window.sheet(SheetId::SimpleJudgement));
    }
    KanjiDictionarySheet *kanjiSheet() const
    {
        return qobject_cast<KanjiDictionarySheet *>(window.sheet(SheetId::KanjiDictionary));
    }
};

Qt::CheckState tickOf(const UserDictionaryTableModel &model, const QString &character)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.entryAt(row)->getCharacter() == character)
            return Qt::CheckState(model.index(row, UserDictionaryTableModel::ENABLED).data(Qt::CheckStateRole).toInt());
    ADD_FAILURE() << "no row of " << character.toStdString();
    return Qt::PartiallyChecked;
}

} // namespace

// 実行 and 戻す work on the list in front when they are pressed. A pressed button that is disabled for
// the run hands the focus on; it must not land in the other list's table and bring that list forward.
TEST_F(ListInFront, TheQuickSearchWorksOnTheListInFrontAndKeepsItInFront)
{
    setSetting(SettingKey::DOUNDO, 1);
    NameListSheetBundle *behind = newListWith(5);
    NameListSheetBundle *front = newListWith(3, 1);
    ASSERT_EQ(current(), front);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The other list's table held the focus last, so it is next in line when a focused control is disabled.
    behind->table()->setFocus();
    front->table()->setFocus();
    ASSERT_EQ(current(), front);

    QuickSearchPanel *search = window.quickSearch();
    search->tabs()->setCurrentIndex(QuickSearchPanel::OTHER_TAB);
    chooseText(search->listOperationCombo(), QStringLiteral("お気に入りでない名前を削除"));
    QTest::mouseClick(search->runButton(), Qt::LeftButton);
    EXPECT_EQ(front->sheet().size(), 1);
    EXPECT_EQ(behind->sheet().size(), 5);
    EXPECT_EQ(current(), front);
    EXPECT_EQ(window.getDesktopPane()->activeSubWindow(), front->frame());

    QTest::mouseClick(search->undoButton(), Qt::LeftButton);
    EXPECT_EQ(front->sheet().size(), 3);
    EXPECT_EQ(behind->sheet().size(), 5);
    EXPECT_EQ(current(), front);
}

// However a list closes, the simple judgement sheet lets go of its name: nothing of a closed list stays
// on show, ticked as a favourite, with buttons that would act on it.
TEST_F(ListInFront, ClosingAListEmptiesTheSimpleJudgementSheet)
{
    window.createSheets();
    SimpleJudgementSheet *simple = simpleSheet();
    ASSERT_NE(simple, nullptr);
    simple->show();
    const struct
    {
        const char *way;
        std::function<void()> close;
    } ways[] = {
        {"the close command", [this] { window.action(Command::ListSheetClose)->trigger(); }},
        {"the window's close box", [this] { current()->frame()->close(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        NameListSheetBundle *bundle = newListWith(2, 1);
        bundle->table()->changeSelection(0);
        ASSERT_EQ(simple->characterBox(2)->text(), QStringLiteral("浩"));
        ASSERT_TRUE(simple->favouriteCheckBox()->isChecked());
        // No to saving before the close.
        feedback.answers = {ApplicationFeedback::NO};
        way.close();
        settle();
        ASSERT_TRUE(window.getDesktopPane()->subWindowList().isEmpty());
        EXPECT_EQ(simple->characterBox(2)->text(), QStringLiteral("□"));
        EXPECT_FALSE(simple->favouriteCheckBox()->isChecked());
        EXPECT_EQ(simple->summaryLabel()->text(), QString());
        EXPECT_EQ(simple->captionBox(0)->boxText(), QStringLiteral("天\n格\n??"));
    }
}

// Taking a character out of the user's kanji selection from a list's popup menu, or back in, shows at once in
// the open kanji dictionary sheet, so a later click there starts from the tick the user sees.
TEST_F(ListInFront, ThePopupMenusKanjiSelectionShowsInTheOpenKanjiDictionarySheet)
{
    loadDictionaries();
    window.createSheets();
    KanjiSheetView &view = AppServices::kanjiSheetView();
    view.setSelectedStrokes(3); // 子
    window.showSheet(SheetId::KanjiDictionary);
    ASSERT_TRUE(kanjiSheet()->isVisible());
    UserDictionaryTableModel *shown = kanjiSheet()->tableModel();
    ASSERT_EQ(tickOf(*shown, QStringLiteral("子")), Qt::Checked);

    NameListSheetBundle *bundle = newListOf(u'子');
    ListSheetPopupMenu *menu = popupMenuOnFirstName(*bundle);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->characterMenu(0)->title(), QStringLiteral("「子」"));
    const auto item = [&](const QString &text) {
        for (QAction *each : menu->characterMenu(0)->actions())
            if (each->text() == text)
                return each;
        return static_cast<QAction *>(nullptr);
    };
    menu->hide();
    // clang-format off
    const struct { QString item; Qt::CheckState tick; } steps[] = {
        {QStringLiteral("を漢字辞書から削除する"), Qt::Unchecked}, {QStringLiteral("を漢字辞書に追加する"), Qt::Checked}};
    // clang-format on
    for (const auto &step : steps) {
        SCOPED_TRACE(step.item.toStdString());
        QAction *action = item(step.item);
        ASSERT_NE(action, nullptr);
        QSignalSpy reset(shown, &QAbstractItemModel::modelReset);
        QSignalSpy changed(shown, &QAbstractItemModel::dataChanged);
        action->trigger();
        EXPECT_EQ(tickOf(*shown, QStringLiteral("子")), step.tick);
        EXPECT_GT(reset.count() + changed.count(), 0) << "the sheet's table was not told";
    }
    kanjiSheet()->close();
    view.setSelectedStrokes(1);
    QFile::remove(UserKanjiExclusionFile::filePath());
}

// The popup menu's judgement items act on the main window's name judgement sheet: 姓名判断シートに追加 puts the
// name the menu was opened on on a page of its own, お気に入りの名前を詳細表示 opens the list's favourites in the
// browser.
TEST_F(ListInFront, ThePopupMenusJudgementItemsReachTheNameJudgementSheet)
{
    loadDictionaries();
    window.createSheets();
    NameListSheetBundle *bundle = newListOf(u'子');
    bundle->sheet().setFavouriteAt(true, 0);
    ListSheetPopupMenu *menu = popupMenuOnFirstName(*bundle);
    ASSERT_NE(menu, nullptr);
    menu->hide();
    const auto item = [&](const QString &submenu, const QString &text) {
        for (QAction *entry : menu->actions())
            if (entry->text() == submenu)
                for (QAction *each : entry->menu()->actions())
                    if (each->text() == text)
                        return each;
        return static_cast<QAction *>(nullptr);
    };
    QAction *add = item(QStringLiteral("現在選択中の名前を"), QStringLiteral("姓名判断シートに追加"));
    QAction *report = item(QStringLiteral("おなまえリストシートの名前の操作"),
                           QStringLiteral("お気に入りの名前を詳細表示"));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(report, nullptr);
    auto *judgement = qobject_cast<NameJudgementSheetDialog *>(window.sheet(SheetId::NameJudgement));

    add->trigger();
    ASSERT_EQ(judgement->pageTabs()->count(), 2);
    EXPECT_EQ(judgement->page(1)->getRecord(), bundle->sheet().getRecord(0));
    report->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith(QStringLiteral("check"))) << opened[0].toStdString();
    judgement->hide();
}

// はい to editing the kanji selection now opens the kanji dictionary sheet; one already open stays open.
TEST_F(ListInFront, ShowingTheKanjiDictionarySheetKeepsAnOpenSheetOpen)
{
    loadDictionaries();
    window.createSheets();
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        window.showSheet(SheetId::KanjiDictionary);
        EXPECT_TRUE(kanjiSheet()->isVisible());
        EXPECT_TRUE(window.mainMenu().sheetItem(SheetId::KanjiDictionary)->isChecked());
    }
    kanjiSheet()->close();
}
