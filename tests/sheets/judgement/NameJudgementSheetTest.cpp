/*
 * Drives the name judgement sheet dialog through its buttons, its tab bar and synthetic
 * drag-and-drop events. It checks the resulting pages, tab titles, selected tab, feedback messages
 * and browser launches. Each test gets a fresh fixture whose constructor swaps the report
 * exporter's browser launcher for a recorder writing into the fixture's launches, and whose
 * destructor clears it again, so any report the sheet opens is captured instead of started. Most
 * tests first hand the sheet the active list's model and selection, then add names by dropping
 * rows or pressing buttons. In these tests tab 0 holds the help page, so n name pages show as n +
 * 1 tabs.
 */
#include "sheets/judgement/CaptionButton.h"
#include "sheets/judgement/JudgementTabbedPane.h"
#include "sheets/judgement/NameDetailPanel.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/list/NameRowTransferable.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "report/ResultReportExporter.h"
#include "support/FakeFeedback.h"
#include "support/WidgetTestSupport.h"
#include "ui/ScreenMetrics.h"

#include "JudgementFixture.h"
#include "core/report/ReportFixture.h"

#include <QDropEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The information text the sheet gives when an add would take it past its page limit. The
// full-sheet and favourites tests compare against it word for word.
const QString LIMIT_MESSAGE = QStringLiteral(
    "詳細吉凶シートに登録できるお名前の最大件数は100件となっています。\n"
    "そのため登録を中止しました。必要ない名前を削除することで登録できるようになります。");

// The dialog under test plus the list, host and feedback it talks to, with helpers that read the
// tab bar and send clicks and drops the way a user would.
class NameJudgementSheetTest : public ::testing::Test
{
protected:
    // Handing the recorder the launches vector before any test body runs means every report the
    // sheet opens is appended there instead of opening a browser.
    NameJudgementSheetTest()
    {
        AppServices::reportExporter().setBrowserLauncher(std::make_unique<ReportFixture::RecordingLauncher>(launches));
    }
    ~NameJudgementSheetTest() override
    {
        // No browser starts after the test, and nothing records into the launches the fixture takes with it.
        AppServices::reportExporter().setBrowserLauncher(nullptr);
    }

    // Reads every tab's text in tab order, so a comparison checks which names are shown and also
    // their order, with the help page first.
    QStringList tabTitles() const
    {
        QStringList titles;
        for (int tab = 0; tab < sheet.pageTabs()->count(); ++tab)
            titles.append(sheet.pageTabs()->tabText(tab));
        return titles;
    }
    int selectedTab() const { return sheet.pageTabs()->currentIndex(); }
    // Clicks the real button widget, so the dialog's own click wiring is exercised instead of its
    // slots being called directly.
    void press(NameJudgementSheetDialog::Button button) { QTest::mouseClick(sheet.button(button), Qt::LeftButton); }

    // Drops name rows on the sheet's first button one after the other, as a table's drags would.
    // Shift makes a move the proposed action, as it does for a drag between item views.
    bool drop(const std::vector<NameRecordPtr> &records, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Starts true, so an empty record list counts as accepted. One refused drop makes the
        // result false while later records are still dropped.
        bool accepted = true;
        for (const NameRecordPtr &record : records) {
            // A payload with no source view carrying one record. It lives for this iteration only,
            // which spans both events that point at it.
            NameRowTransferable payload(nullptr, record);
            QWidget *target = sheet.button(NameJudgementSheetDialog::DROP);
            // A point inside the button, so both events reach the button itself.
            const QPointF at(5, 5);
            QDragEnterEvent enter(at.toPoint(), offered, &payload, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &enter);
            // A refused enter ends the whole call at once, as a real drag would never reach the
            // drop, and the records after it are never offered.
            if (!enter.isAccepted())
                return false;
            // Only the drop carries the caller's modifiers; the enter always has none. With Shift
            // the proposed action is a move, so the tests can see whether the sheet overrides it.
            QDropEvent dropped(at, offered, &payload, Qt::LeftButton, modifiers);
            QCoreApplication::sendEvent(target, &dropped);
            // Overwritten on each pass, so after several records only the last drop's action is
            // kept.
            lastDropAction = dropped.dropAction();
            accepted = accepted && dropped.isAccepted();
        }
        return accepted;
    }

    // Adds n pages through addDroppedRecords, skipping the drag events. Each pass judges a new
    // record of the same name, and distinct records each get their own page, so n calls give n
    // pages.
    void addPages(int n)
    {
        for (int i = 0; i < n; ++i)
            sheet.addDroppedRecords({JudgementFixture::judged(c.tanaka, {&c.hiro})});
    }

    // Declared before the sheet, so it is built before the sheet and destroyed after it.
    std::vector<ReportFixture::Launch> launches;
    FakeFeedback feedback;
    RecordingSheetHost host;
    // The characters the judged records and the active list are made from. It is declared before
    // active, which is built from it.
    const ListFixture::Characters c;
    JudgementFixture::ActiveList active{c};
    // Built after the host it is given, so the host exists for the sheet's whole life.
    NameJudgementSheetDialog sheet{nullptr, host};
    // Stays IgnoreAction until drop() delivers a drop.
    Qt::DropAction lastDropAction = Qt::IgnoreAction;
};

} // namespace

// A sheet holds only the help page until names are added. With one tab, NEXT and PREVIOUS both
// wrap back onto tab 0.
TEST_F(NameJudgementSheetTest, AFreshSheetHoldsOnlyTheHelpPage)
{
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("姓名判断シート"));
    EXPECT_EQ(tabTitles(), QStringList{QStringLiteral("ヘルプ")});
    EXPECT_EQ(selectedTab(), 0);
    EXPECT_EQ(sheet.page(0), sheet.helpPage());
    press(NameJudgementSheetDialog::NEXT);
    press(NameJudgementSheetDialog::PREVIOUS);
    EXPECT_EQ(selectedTab(), 0);
    // Expected captions in Button value order from 0 to BUTTON_COUNT - 1. A reordered enum fails
    // here as well as a changed caption.
    const QStringList captions = {QStringLiteral("名前追加"),
                                  QStringLiteral("お気に入りの名前を追加"),
                                  QStringLiteral("選択項目追加"),
                                  QStringLiteral("すべての名前をブラウザ表示"),
                                  QStringLiteral("選択中の名前をブラウザ表示"),
                                  QStringLiteral("すべての名前削除"),
                                  QStringLiteral("選択中の名前削除"),
                                  QStringLiteral("＜＜前"),
                                  QStringLiteral("次＞＞"),
                                  QStringLiteral("ヘルプ"),
                                  QStringLiteral("閉じる")};
    for (int i = 0; i < NameJudgementSheetDialog::BUTTON_COUNT; ++i)
        EXPECT_EQ(sheet.button(NameJudgementSheetDialog::Button(i))->caption(), captions[i]);
}

// Showing the sheet first gives the buttons their laid-out widths, which the fit check below
// depends on.
TEST_F(NameJudgementSheetTest, LongCaptionsGoOntoTwoLinesBetweenWordsAndEveryLineFits)
{
    sheet.show();
    // The three captions expected to wrap, each split into exactly two shown lines. For example,
    // すべての名前をブラウザ表示 becomes すべての名前を and ブラウザ表示.
    const std::pair<NameJudgementSheetDialog::Button, QStringList> twoLines[] = {
        {NameJudgementSheetDialog::ADD_FAVOURITES, {QStringLiteral("お気に入りの"), QStringLiteral("名前を追加")}},
        {NameJudgementSheetDialog::ALL_IN_BROWSER, {QStringLiteral("すべての名前を"), QStringLiteral("ブラウザ表示")}},
        {NameJudgementSheetDialog::SELECTED_IN_BROWSER,
         {QStringLiteral("選択中の名前を"), QStringLiteral("ブラウザ表示")}},
    };
    for (const auto &[which, lines] : twoLines)
        EXPECT_EQ(sheet.button(which)->shownLines(), lines);
    // Every caption may use at most two lines, and each line must be at least 8 pixels narrower
    // than its button when measured in the button's own font.
    for (int i = 0; i < NameJudgementSheetDialog::BUTTON_COUNT; ++i) {
        const CaptionButton *button = sheet.button(NameJudgementSheetDialog::Button(i));
        SCOPED_TRACE(button->caption().toStdString());
        const QFontMetrics metrics(button->font());
        EXPECT_LE(button->shownLines().size(), 2);
        for (const QString &line : button->shownLines())
            EXPECT_LE(metrics.horizontalAdvance(line), button->width() - 8);
    }
}

// Dropping a name adds page 1 and selects it. Only the help page carries the sample stamp and grey
// text; a name page has no stamp and black text.
TEST_F(NameJudgementSheetTest, TheHelpPageIsStampedAsASampleAndANamePageIsNot)
{
    sheet.setCurrentList(&active.model, &active.selection);
    drop({active.list.getRecord(0)});
    const NameDetailPanel *help = sheet.helpPage();
    const NameDetailPanel *name = sheet.page(1);
    EXPECT_EQ(help->sampleStamp(), QStringLiteral("見本"));
    EXPECT_EQ(help->textColour(), QColor(128, 128, 128));
    EXPECT_EQ(name->sampleStamp(), QString());
    EXPECT_EQ(name->textColour(), QColor(Qt::black));
    EXPECT_EQ(selectedTab(), 1);
}

// Hovering is simulated with an enter event. The hint goes to the host, and only its latest hint
// is checked.
TEST_F(NameJudgementSheetTest, HoveringAButtonShowsItsHint)
{
    sendEnter(sheet.button(NameJudgementSheetDialog::CLOSE));
    ASSERT_FALSE(host.hints.isEmpty());
    EXPECT_TRUE(host.hints.last().contains(QStringLiteral("姓名判断シートを閉じます")));
}

// Records 0 and 1 give the tabs help, 浩 and 雪. From tab 2, NEXT wraps to the help page and
// PREVIOUS wraps back to tab 2; HELP jumps straight to tab 0.
TEST_F(NameJudgementSheetTest, NextAndPreviousWrapThroughTheHelpPage)
{
    sheet.setCurrentList(&active.model, &active.selection);
    drop({active.list.getRecord(0)});
    drop({active.list.getRecord(1)});
    EXPECT_EQ(tabTitles(), (QStringList{QStringLiteral("ヘルプ"), QStringLiteral("浩"), QStringLiteral("雪")}));
    sheet.pageTabs()->setCurrentIndex(1);
    press(NameJudgementSheetDialog::NEXT);
    EXPECT_EQ(selectedTab(), 2);
    press(NameJudgementSheetDialog::NEXT);
    EXPECT_EQ(selectedTab(), 0);
    press(NameJudgementSheetDialog::PREVIOUS);
    EXPECT_EQ(selectedTab(), 2);
    press(NameJudgementSheetDialog::HELP);
    EXPECT_EQ(selectedTab(), 0);
}

TEST_F(NameJudgementSheetTest, DroppingTheSameRecordTwiceAddsOnePage)
{
    sheet.setCurrentList(&active.model, &active.selection);
    const NameRecordPtr first = active.list.getRecord(0);
    // Reported as a copy even when a move was proposed: an item view's own drag removes the rows it
    // moved, and the rows must stay in their list.
    EXPECT_TRUE(drop({first}, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier));
    EXPECT_EQ(lastDropAction, Qt::CopyAction);
    // The fixture list still holds all four of its records, so nothing was taken out of it by the
    // drop.
    EXPECT_EQ(active.list.size(), 4);
    drop({active.list.getRecord(1)});
    // A repeated drop of record 0 while the help tab is selected adds no page and leaves the
    // selected tab alone. The record stays on its first page, tab 1.
    sheet.pageTabs()->setCurrentIndex(0);
    EXPECT_TRUE(drop({first}));
    EXPECT_EQ(sheet.pageTabs()->count(), 3);
    EXPECT_EQ(selectedTab(), 0);
    EXPECT_EQ(sheet.page(1)->getRecord(), first);
}

// Without a current list, a drop is still accepted but no page is added.
TEST_F(NameJudgementSheetTest, ADropWithoutAnActiveListIsTakenButAddsNothing)
{
    EXPECT_TRUE(drop({active.list.getRecord(0)}));
    EXPECT_EQ(sheet.pageTabs()->count(), 1);
    sheet.setCurrentList(&active.model, &active.selection);
    // A null record is accepted as a drop and ignored, so the tab count stays at one.
    EXPECT_TRUE(drop({nullptr}));
    EXPECT_EQ(sheet.pageTabs()->count(), 1);
    // Plain text that happens to hold a name is not a name row, so the sheet refuses it at the
    // enter event.
    QMimeData other;
    other.setText(QStringLiteral("浩"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sheet.button(NameJudgementSheetDialog::DROP), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// The drop target is also a button, but clicking it neither adds the selected row nor gives any
// feedback.
TEST_F(NameJudgementSheetTest, ClickingTheDropButtonDoesNothing)
{
    sheet.setCurrentList(&active.model, &active.selection);
    active.select(0);
    press(NameJudgementSheetDialog::DROP);
    EXPECT_EQ(sheet.pageTabs()->count(), 1);
    EXPECT_TRUE(feedback.calls.empty());
}

// With nothing selected, ADD_SELECTED shows an error. When rows 2 and 1 are both selected, only
// the lowest, row 1 (雪), is added. Pressing again while the help tab is selected adds nothing and
// selects the page already holding it.
TEST_F(NameJudgementSheetTest, AddSelectedAddsTheLowestSelectedRowOrSelectsItsPage)
{
    sheet.setCurrentList(&active.model, &active.selection);
    press(NameJudgementSheetDialog::ADD_SELECTED);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")),
              QStringList{QStringLiteral(
                  "おなまえリストシートで現在選択されている名前は存在しません。\nそのため姓名判断を表示できません。")});
    active.select(2);
    // Adds row 1 to the selection made by select(2), so two rows are selected and the lowest index
    // decides.
    active.selection.select(active.model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    press(NameJudgementSheetDialog::ADD_SELECTED);
    EXPECT_EQ(tabTitles(), (QStringList{QStringLiteral("ヘルプ"), QStringLiteral("雪")}));
    sheet.pageTabs()->setCurrentIndex(0);
    press(NameJudgementSheetDialog::ADD_SELECTED);
    EXPECT_EQ(sheet.pageTabs()->count(), 2);
    EXPECT_EQ(selectedTab(), 1);
}

// Without a current list, these commands give no message and launch no browser.
TEST_F(NameJudgementSheetTest, CommandsWithoutAnActiveListDoNothing)
{
    press(NameJudgementSheetDialog::ADD_SELECTED);
    press(NameJudgementSheetDialog::ADD_FAVOURITES);
    sheet.showFavouritesInBrowser();
    EXPECT_TRUE(feedback.calls.empty());
    EXPECT_TRUE(launches.empty());
}

// Two distinct records with the same name each get a page: repeats are judged by record, not by
// name.
TEST_F(NameJudgementSheetTest, RecordsWithTheSameNameEachGetAPage)
{
    sheet.setCurrentList(&active.model, &active.selection);
    drop({JudgementFixture::judged(c.tanaka, {&c.hiro}), JudgementFixture::judged(c.tanaka, {&c.hiro})});
    EXPECT_EQ(tabTitles(), (QStringList{QStringLiteral("ヘルプ"), QStringLiteral("浩"), QStringLiteral("浩")}));
}

// 100 name pages plus help make 101 tabs. ADD_SELECTED is then refused with the limit message.
// Deleting the selected page makes room, and the next add lands on tab 100.
TEST_F(NameJudgementSheetTest, AFullSheetRefusesUntilAPageIsDeleted)
{
    sheet.setCurrentList(&active.model, &active.selection);
    addPages(100);
    ASSERT_EQ(sheet.pageTabs()->count(), 101);
    active.select(0);
    press(NameJudgementSheetDialog::ADD_SELECTED);
    EXPECT_EQ(sheet.pageTabs()->count(), 101);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showInformation")), QStringList{LIMIT_MESSAGE});
    press(NameJudgementSheetDialog::DELETE_SELECTED);
    ASSERT_EQ(sheet.pageTabs()->count(), 100);
    press(NameJudgementSheetDialog::ADD_SELECTED);
    EXPECT_EQ(sheet.pageTabs()->count(), 101);
    EXPECT_EQ(sheet.page(100)->getRecord(), active.list.getRecord(0));
}

// The first press finds no favourites in the active list and shows an error. Then 80 pages are
// added and a list with 30 favourites is made current. That leaves room for 20, so favourites 0 to
// 19 are added, the limit message appears once, and index 19 ends up selected on tab 100.
TEST_F(NameJudgementSheetTest, FavouritesFillTheSheetToItsLimitAndSelectTheLastAdded)
{
    sheet.setCurrentList(&active.model, &active.selection);
    press(NameJudgementSheetDialog::ADD_FAVOURITES);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")),
              QStringList{QStringLiteral(
                  "おなまえリストシートにはお気に入りの名前が存在しません。\nそのため姓名判断を表示できません。")});
    NameListSheet favourites;
    for (int i = 0; i < 30; ++i)
        favourites.insertNameAt(JudgementFixture::judged(c.tanaka, {&c.yuki}), favourites.size());
    for (const NameRecordPtr &record : favourites)
        record->setFavourite(true);
    NameListTableModel model(favourites);
    QItemSelectionModel selection(&model);
    sheet.setCurrentList(&model, &selection);
    addPages(80);
    // Clears the earlier error, so only the second press's messages are compared.
    feedback.calls.clear();
    press(NameJudgementSheetDialog::ADD_FAVOURITES);
    EXPECT_EQ(sheet.pageTabs()->count(), 101);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showInformation")), QStringList{LIMIT_MESSAGE});
    EXPECT_EQ(selectedTab(), 100);
    EXPECT_EQ(sheet.page(100)->getRecord(), favourites.getRecord(19));
}

// Deleting while the help page is selected gives an error titled エラー. With tab 3 selected,
// DELETE_SELECTED removes that page and selects tab 2. DELETE_ALL from tab 1 leaves only the help
// page, selected.
TEST_F(NameJudgementSheetTest, DeletingPages)
{
    press(NameJudgementSheetDialog::DELETE_SELECTED);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")),
              QStringList{QStringLiteral("ヘルプは削除できません。")});
    EXPECT_EQ(feedback.calls.back().title, QStringLiteral("エラー"));
    sheet.setCurrentList(&active.model, &active.selection);
    drop({active.list.getRecord(0), active.list.getRecord(1), active.list.getRecord(2)});
    ASSERT_EQ(selectedTab(), 3);
    press(NameJudgementSheetDialog::DELETE_SELECTED);
    EXPECT_EQ(tabTitles(), (QStringList{QStringLiteral("ヘルプ"), QStringLiteral("浩"), QStringLiteral("雪")}));
    EXPECT_EQ(selectedTab(), 2);
    sheet.pageTabs()->setCurrentIndex(1);
    press(NameJudgementSheetDialog::DELETE_ALL);
    EXPECT_EQ(tabTitles(), QStringList{QStringLiteral("ヘルプ")});
    EXPECT_EQ(selectedTab(), 0);
    EXPECT_EQ(sheet.page(0), sheet.helpPage());
}

// On an empty sheet, both browser commands give an information message and launch nothing. With 浩
// and 雪 added and tab 2 selected, the all report holds both names and the selected report holds
// only 雪. Each report's path is the last argument of its launch.
TEST_F(NameJudgementSheetTest, BrowserOutput)
{
    press(NameJudgementSheetDialog::ALL_IN_BROWSER);
    press(NameJudgementSheetDialog::SELECTED_IN_BROWSER);
    EXPECT_EQ(
        feedback.messagesOf(QStringLiteral("showInformation")),
        (QStringList{
            QStringLiteral(
                "詳細情報シートには1件も名前が登録されていません。\nそのためすべての名前をブラウザ表示するのをキャンセルしました。"),
            QStringLiteral(
                "選択中のシートはヘルプシートのためブラウザに表示できません。\n名前が表示されているシートを選択してください。")}));
    EXPECT_TRUE(launches.empty());

    sheet.setCurrentList(&active.model, &active.selection);
    drop({active.list.getRecord(0), active.list.getRecord(1)});
    press(NameJudgementSheetDialog::ALL_IN_BROWSER);
    press(NameJudgementSheetDialog::SELECTED_IN_BROWSER);
    ASSERT_EQ(launches.size(), 2u);
    const QString all = ReportFixture::readText(launches[0].arguments.last());
    const QString selected = ReportFixture::readText(launches[1].arguments.last());
    EXPECT_TRUE(all.contains(QStringLiteral("浩")) && all.contains(QStringLiteral("雪")));
    EXPECT_TRUE(selected.contains(QStringLiteral("雪")));
    EXPECT_FALSE(selected.contains(QStringLiteral("浩")));
}

// With record 1 (雪) marked as a favourite, the favourites report is written and launched, the
// sheet itself is shown, and the host is given the AddToNameJudgement tip.
TEST_F(NameJudgementSheetTest, FavouritesInTheBrowserShowTheSheet)
{
    sheet.setCurrentList(&active.model, &active.selection);
    active.list.getRecord(1)->setFavourite(true);
    sheet.showFavouritesInBrowser();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_TRUE(ReportFixture::readText(launches[0].arguments.last()).contains(QStringLiteral("雪")));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(host.tips, QList<Tip>{Tip::AddToNameJudgement});
}

// The close button and Escape each hide the sheet once. Each hide reaches the host both as a
// hidden sheet and as a visibility change, so two hides give two entries in each list.
TEST_F(NameJudgementSheetTest, CloseAndEscapeHideTheSheetWithItsTip)
{
    sheet.show();
    press(NameJudgementSheetDialog::CLOSE);
    EXPECT_FALSE(sheet.isVisible());
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    // The host shows the tip the sheet leaves.
    EXPECT_EQ(host.hiddenSheets, (QList<SheetId>{SheetId::NameJudgement, SheetId::NameJudgement}));
    EXPECT_EQ(host.visibilityChanges, (QList<SheetId>{SheetId::NameJudgement, SheetId::NameJudgement}));
}

// The list is destroyed while its model and selection are still the sheet's current ones.
// ADD_SELECTED then does nothing and gives no message, and the record taken from page 1 can still
// be read.
TEST_F(NameJudgementSheetTest, AClosedListLeavesTheSheetWithoutOne)
{
    auto list = std::make_unique<JudgementFixture::ActiveList>(c);
    sheet.setCurrentList(&list->model, &list->selection);
    drop({list->list.getRecord(0)});
    const NameRecordPtr kept = sheet.page(1)->getRecord();
    list.reset();
    press(NameJudgementSheetDialog::ADD_SELECTED);
    EXPECT_TRUE(feedback.calls.empty());
    EXPECT_EQ(kept->getGivenName(), QStringLiteral("浩"));
}

// For each screen size the metrics are set before the dialog is built, and the dialog must come
// out at 80 % of the screen. For example, 1024 x 768 gives 819 x 614 after rounding. A name page
// must also fit without a horizontal scroll bar.
TEST(NameJudgementSheet, APageFitsTheSheetsWidthOnCommonScreens)
{
    FakeFeedback feedback;
    RecordingSheetHost host;
    const ListFixture::Characters c;
    JudgementFixture::ActiveList active(c);
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1200)}) {
        ScreenMetrics::setScreenSize(screen);
        NameJudgementSheetDialog sheet(nullptr, host);
        sheet.setCurrentList(&active.model, &active.selection);
        sheet.addDroppedRecords({active.list.getRecord(2)});
        sheet.show();
        // Lets the shown dialog lay out its pages before the scroll range and size are read.
        QCoreApplication::processEvents();
        const auto *frame = qobject_cast<QScrollArea *>(sheet.pageTabs()->currentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0) << screen.width();
        EXPECT_EQ(sheet.size(), screen * 0.8) << screen.width();
    }
    // Puts the screen size back to the first one tried, so later tests see that size.
    ScreenMetrics::setScreenSize({1024, 768});
}
