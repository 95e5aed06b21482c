#include "input/naming/NamingSheet.h"
#include "input/search/NameSearchJob.h"
#include "input/search/CooperativeRun.h"
#include "input/search/SearchExecuteAction.h"
#include "input/support/InputTestHost.h"
#include "judgement/FortuneTables.h"
#include "settings/Settings.h"
#include "support/FakeFeedback.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One open name list as the list windows hold it: the list, its model shown in a table, its job.
struct OpenList
{
    explicit OpenList(int names = 0)
    {
        const KanjiEntry *ta = KanjiDictionary::shared().findByCharacter(u'田');
        FamilyNameEntry family;
        family.add(ta);
        family.setReading(QStringLiteral("た"));
        for (int i = 0; i < names; ++i)
            list.addLoadedName(family, NameEntry{ta}, Sex::MALE, CountingMethod::NEW_FORM, false);
        view.setModel(&model);
    }
    NameListSheet list;
    NameListTableModel model{list};
    NameSearchJob job{model, KanjiDictionary::shared(), NameDictionary::shared()};
    QTableView view;
};

int boxCount(const FakeFeedback &feedback)
{
    int boxes = 0;
    for (const char *operation : {"showError", "showInformation", "showPlain", "confirmYesNo", "confirmYesNoCancel"})
        boxes += int(feedback.callsOf(QString::fromLatin1(operation)).size());
    return boxes;
}

class SearchFromNamingSheet : public ::testing::Test
{
public:
    static void SetUpTestSuite() { loadShippedDictionaries(); }

    SearchFromNamingSheet()
    {
        // The list command of the main window: a new list becomes the sheet's current list.
        host.openList = [this] {
            lists.push_back(std::make_unique<OpenList>(namesInNewLists));
            sheet.setCurrentList(&lists.back()->model, &lists.back()->job);
            return &lists.back()->job;
        };
        sheet.show();
    }

    // Types into a field as a user does: select what is there and compose the new text over it.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        if (text.isEmpty())
            return;
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QCoreApplication::sendEvent(field, &committed);
    }
    void typeFamily(const QString &name, const QString &reading)
    {
        type(sheet.familyNameInput()->getFamilyNameField()->textField(), name);
        type(sheet.familyNameInput()->getReadingField()->textField(), reading);
    }
    void pressSearch() { QTest::mouseClick(sheet.searchButton(), Qt::LeftButton); }
    NameListSheet &current() { return lists.back()->list; }

    FakeFeedback feedback;
    InputTestHost host;
    NamingSheet sheet{host, &host.window, KanjiDictionary::shared(), NameDictionary::shared()};
    std::vector<std::unique_ptr<OpenList>> lists;
    int namesInNewLists = 0;
};

// The levels the criterion "すべて吉以上" asks for, read from the fortune tables themselves.
bool allGridsGoodOrBetter(const FiveGridCalculator &c)
{
    using G = FiveGridCalculator;
    const int heaven = c.grid(G::HEAVEN), person = c.grid(G::PERSON), earth = c.grid(G::EARTH);
    const int levels[] = {FortuneTables::numberLevel(person, c.sex()),
                          FortuneTables::numberLevel(earth, c.sex()),
                          FortuneTables::numberLevel(c.grid(G::OUTER), c.sex()),
                          FortuneTables::numberLevel(c.grid(G::TOTAL), c.sex()),
                          FortuneTables::heavenPersonLevel(heaven, person, earth),
                          FortuneTables::personEarthLevel(person, earth, heaven)};
    return std::all_of(std::begin(levels), std::end(levels), [](int level) { return level >= 8; });
}

TEST_F(SearchFromNamingSheet, TheWholeRoadFillsTheListWithNamesThatMeetTheCriterion)
{
    typeFamily(QStringLiteral("田中"), QStringLiteral("たなか"));
    QTest::mouseClick(sheet.sexSelector()->buttons()[1], Qt::LeftButton); // 男
    sheet.nameDataSelector()->comboBox()->setCurrentIndex(2);             // 不適切な漢字を除いた組合せ
    sheet.kanjiLengthSelector()->comboBox()->setCurrentIndex(1);          // 2文字
    sheet.readingLengthSelector()->comboBox()->setCurrentIndex(8);        // 任意の長さ
    sheet.luckSelector()->comboBox()->setCurrentIndex(0);                 // すべて吉以上
    QTest::mouseClick(sheet.strokeMethodSelector()->buttons()[0], Qt::LeftButton); // 新体字
    // More names pass than a list holds: the user keeps the first ones.
    feedback.defaultAnswer = ApplicationFeedback::YES;
    pressSearch();

    ASSERT_EQ(lists.size(), 1u);
    const NameListSheet &list = current();
    ASSERT_GT(list.size(), 0);
    EXPECT_EQ(lists[0]->model.rowCount(), list.size());
    for (int row = 0; row < list.size(); ++row) {
        const NameRecord &record = *list.getRecord(row);
        const FiveGridCalculator &c = record.calculator();
        ASSERT_EQ(record.getFamilyName(), QStringLiteral("田中"));
        ASSERT_EQ(record.getGivenName().size(), 2) << record.getGivenName().toStdString();
        ASSERT_TRUE(c.sex().sameAs(Sex::MALE));
        ASSERT_EQ(c.strokeMethod(), CountingMethod::NEW_FORM);
        ASSERT_TRUE(allGridsGoodOrBetter(c)) << record.getGivenName().toStdString();
    }
    const QStringList statuses = feedback.messagesOf(QStringLiteral("setStatusText"));
    EXPECT_EQ(statuses.back(), QStringLiteral("検索完了%1件該当がありました").arg(list.size()));
    // Names were found: no advice after the capacity question, one of the three tips on what to do with them.
    EXPECT_EQ(boxCount(feedback), 1);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo"))[0].title, QStringLiteral("検索の上限通知"));
    ASSERT_EQ(host.tips.size(), 1u);
    const Tip listTips[] = {Tip::ListColours, Tip::SortByHeader, Tip::ListKeys};
    EXPECT_NE(std::find(std::begin(listTips), std::end(listTips), host.tips[0]), std::end(listTips));
    EXPECT_TRUE(sheet.searchButton()->isEnabled());
    EXPECT_FALSE(sheet.stopButton()->isEnabled());
}

TEST_F(SearchFromNamingSheet, RefusedInputShowsTheSheetsMessageBeforeAnyListOpens)
{
    typeFamily(QString(), QStringLiteral("たなか"));
    pressSearch();
    EXPECT_TRUE(lists.empty());
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].text, QStringLiteral("姓が入力されていません\n"));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].title, QStringLiteral("検索実行エラー0"));

    // The family name is quoted as typed, markup and all; the box shows it as plain text.
    typeFamily(QStringLiteral("<b>田</b>"), QStringLiteral("た"));
    pressSearch();
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("showError"))[1].text.contains(QStringLiteral("姓(<b>田</b>)")));
    EXPECT_TRUE(lists.empty());
}

TEST_F(SearchFromNamingSheet, StopEndsALongSearchWithOneBoxAndOtherClicksAreSwallowed)
{
    typeFamily(QStringLiteral("田中"), QStringLiteral("たなか"));
    sheet.nameDataSelector()->setSelectedIndex(1);    // 全漢字の組合せ
    sheet.kanjiLengthSelector()->setSelectedIndex(5); // 任意の長さ
    sheet.luckSelector()->setSelectedIndex(11);       // すべて凶ではない
    sheet.readingPanel()->setTexts({"ん", "ん", "ん", "ん", "ん"});
    // The machine is slow at the first progress report, so the run lasts long enough to be stopped.
    bool slowed = false;
    feedback.onCall = [&](const FakeFeedback::Call &call) {
        if (call.operation == u"setProgressNow" && !slowed) {
            slowed = true;
            QThread::msleep(CooperativeRun::PROCESS_INTERVAL_MS + 20);
        }
    };
    int duringRun = 0;
    // Runs inside the search, when the progress report lets pending events through.
    QTimer::singleShot(0, &sheet, [&] {
        ++duringRun;
        EXPECT_FALSE(sheet.searchButton()->isEnabled());
        EXPECT_TRUE(sheet.searchAction()->isRunning());
        QTest::mouseClick(sheet.closeButton(), Qt::LeftButton);
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QTest::mouseClick(sheet.stopButton(), Qt::LeftButton);
    });
    pressSearch();
    ASSERT_EQ(duringRun, 1) << "the search ended before events were processed";
    QCoreApplication::processEvents();

    EXPECT_EQ(boxCount(feedback), 1);
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showInformation")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showInformation"))[0].text, QStringLiteral("検索を中止しました"));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showInformation"))[0].title, QStringLiteral("検索中止"));
    EXPECT_EQ(current().size(), 0);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(host.tips.empty());
    EXPECT_TRUE(sheet.searchButton()->isEnabled());
    EXPECT_FALSE(sheet.stopButton()->isEnabled());
    EXPECT_EQ(lists[0]->job.hitCount(), 0);

    // The sheet works as before: a short search fills the same list.
    sheet.readingPanel()->setTexts({"", "", "", "", ""});
    sheet.kanjiLengthSelector()->setSelectedIndex(0);
    sheet.readingLengthSelector()->setSelectedIndex(8);
    sheet.luckSelector()->setSelectedIndex(3);
    pressSearch();
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_GT(current().size(), 0);
    EXPECT_GT(lists[0]->job.hitCount(), 0);
    QTest::mouseClick(sheet.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
}

// The names of one stroke sequence can take long to build; the stop must be taken in the middle of
// them, not only at the next progress report.
TEST_F(SearchFromNamingSheet, StopIsTakenWhileTheNamesBetweenTwoReportsAreBuilt)
{
    typeFamily(QStringLiteral("田中"), QStringLiteral("たなか"));
    sheet.nameDataSelector()->setSelectedIndex(1);      // 全漢字の組合せ
    sheet.kanjiLengthSelector()->setSelectedIndex(1);   // 2文字
    sheet.readingLengthSelector()->setSelectedIndex(8); // 任意の長さ
    sheet.luckSelector()->setSelectedIndex(5);          // 1つは吉以上: names for nearly every sequence
    sheet.allReadingsSelector()->setSelectedIndex(0);   // する
    // The stop is pressed just after the first progress report, and the machine stalls there, as it
    // does while it builds a long run of names, so the click is due before the second report.
    int reportsBeforeStop = -1;
    bool stalled = false;
    feedback.onCall = [&](const FakeFeedback::Call &call) {
        if (call.operation != u"setStatusText" || stalled)
            return;
        stalled = true;
        QTimer::singleShot(0, &sheet, [&] {
            reportsBeforeStop = int(feedback.callsOf(QStringLiteral("setProgressNow")).size());
            QTest::mouseClick(sheet.stopButton(), Qt::LeftButton);
        });
        QThread::msleep(CooperativeRun::PROCESS_INTERVAL_MS + 20);
    };
    pressSearch();

    ASSERT_TRUE(stalled);
    EXPECT_EQ(reportsBeforeStop, 1) << "the click waited for a progress report";
    EXPECT_EQ(feedback.callsOf(QStringLiteral("setProgressNow")).size(), 1u);
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showInformation")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showInformation"))[0].text, QStringLiteral("検索を中止しました"));
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("confirmYesNo")).empty());
    EXPECT_EQ(current().size(), 0);
    EXPECT_EQ(lists[0]->job.hitCount(), 0);
    EXPECT_TRUE(sheet.searchButton()->isEnabled());
}

TEST_F(SearchFromNamingSheet, AListThatFillsUpOffersANewListOnceAndRunsTheSameJudgementThere)
{
    typeFamily(QStringLiteral("田中"), QStringLiteral("たなか"));
    sheet.nameDataSelector()->setSelectedIndex(7); // 名前を指定して姓名判断
    sheet.kanjiPanel()->setTexts({"翔", "太"});
    // Every reading of the name: more names than the one place left in each list.
    sheet.allReadingsSelector()->setSelectedIndex(0); // する
    namesInNewLists = NameListSheet::CAPACITY - 1;
    // No to keeping what a full list found, yes to a new list, and no again in the new one.
    feedback.answers = {ApplicationFeedback::NO, ApplicationFeedback::YES, ApplicationFeedback::NO};
    pressSearch();

    // The first list filled up, so did the new one: the question came once, the second run ended there.
    EXPECT_EQ(lists.size(), 2u);
    const QStringList questions = feedback.messagesOf(QStringLiteral("confirmYesNo"));
    ASSERT_EQ(questions.size(), 3);
    EXPECT_EQ(questions.count(QStringLiteral("新規におなまえリストシートを作成して表示しますか？")), 1);
    const auto errors = feedback.callsOf(QStringLiteral("showError"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].title, QStringLiteral("検索実行エラー5"));
    EXPECT_EQ(errors[1].title, QStringLiteral("検索実行エラー5"));

    // With room in the new list the same name lands there.
    lists.clear();
    sheet.setCurrentList(nullptr, nullptr);
    feedback.calls.clear();
    feedback.answers = {ApplicationFeedback::NO, ApplicationFeedback::YES};
    bool firstList = true;
    host.openList = [&] {
        lists.push_back(std::make_unique<OpenList>(firstList ? NameListSheet::CAPACITY - 1 : 0));
        firstList = false;
        sheet.setCurrentList(&lists.back()->model, &lists.back()->job);
        return &lists.back()->job;
    };
    pressSearch();
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_GT(current().size(), 0);
    for (int row = 0; row < current().size(); ++row)
        EXPECT_EQ(current().getRecord(row)->getGivenName(), QStringLiteral("翔太"));
    EXPECT_EQ(lists[1]->model.rowCount(), current().size());
}

// はい to editing the user's kanji selection opens the kanji dictionary sheet, as its command does when the
// sheet is hidden; it is not the command itself, which would close a sheet already open.
TEST_F(SearchFromNamingSheet, YesToEditingTheKanjiSelectionOpensTheKanjiDictionarySheet)
{
    typeFamily(QStringLiteral("田中"), QStringLiteral("たなか"));
    // Every user kanji is in the selection, as after start-up without an exclusion file.
    KanjiDictionary::shared().rebuildUserIndex();
    sheet.nameDataSelector()->setSelectedIndex(3); // ユーザが指定した漢字の組合せで作る
    sheet.kanjiLengthSelector()->setSelectedIndex(0);
    sheet.luckSelector()->setSelectedIndex(3);
    namesInNewLists = NameListSheet::CAPACITY - 1;
    int toggles = 0;
    QObject::connect(host.action(Command::UserJisyoDialog), &QAction::triggered, [&] { ++toggles; });
    // No to keeping what a full list found, yes to editing the kanji selection now.
    feedback.answers = {ApplicationFeedback::NO, ApplicationFeedback::YES};
    pressSearch();

    const QStringList questions = feedback.messagesOf(QStringLiteral("confirmYesNo"));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[1].endsWith(QStringLiteral("今すぐ「漢字辞書」を編集しますか？")))
        << questions[1].toStdString();
    EXPECT_EQ(host.shownSheets, std::vector<SheetId>{SheetId::KanjiDictionary});
    EXPECT_EQ(toggles, 0);
}

// The parent learns why nothing can be found, and nothing else: no capacity question, no advice on the
// conditions, no offer of a new list, no tip.
TEST_F(SearchFromNamingSheet, ASearchIntoAFullListSaysTheListIsFullAndNothingElse)
{
    typeFamily(QStringLiteral("田中"), QStringLiteral("たなか"));
    sheet.nameDataSelector()->setSelectedIndex(0); // 名前辞書
    sheet.luckSelector()->setSelectedIndex(0);
    sheet.kanjiPanel()->setTexts({"翔"});
    namesInNewLists = NameListSheet::CAPACITY;
    pressSearch();

    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(current().size(), NameListSheet::CAPACITY);
    EXPECT_EQ(boxCount(feedback), 1);
    const auto errors = feedback.callsOf(QStringLiteral("showError"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, QStringLiteral("おなまえリストがいっぱいです"));
    EXPECT_TRUE(
        errors[0].text.endsWith(QStringLiteral("新しいおなまえリストを作るか、名前を削除してから検索してください。")))
        << errors[0].text.toStdString();
    EXPECT_TRUE(host.tips.empty());
}

TEST_F(SearchFromNamingSheet, ARunThatAddsNothingShowsItsAdviceAndNoTip)
{
    typeFamily(QStringLiteral("田中"), QStringLiteral("たなか"));
    sheet.nameDataSelector()->setSelectedIndex(4); // 全ひらがなから作る
    sheet.kanjiLengthSelector()->setSelectedIndex(0);
    sheet.luckSelector()->setSelectedIndex(0);
    sheet.kanjiPanel()->setTexts({"ゑ"});
    pressSearch();
    EXPECT_EQ(current().size(), 0);
    EXPECT_TRUE(host.tips.empty());
    const auto infos = feedback.callsOf(QStringLiteral("showInformation"));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].title, QStringLiteral("条件変更アドバイス"));
    EXPECT_TRUE(infos[0].text.contains(QStringLiteral("■「名前の長さ」の設定を長くする")));
}

TEST_F(SearchFromNamingSheet, WithAutomaticClosingTheSheetStepsAsideAfterARunWithNames)
{
    Settings::getInstance().put(SettingKey::AUTO_INPUT_DIALOG, 1);
    typeFamily(QStringLiteral("田中"), QStringLiteral("たなか"));
    sheet.nameDataSelector()->setSelectedIndex(7);
    sheet.kanjiPanel()->setTexts({"翔", "太"});
    pressSearch();
    Settings::getInstance().put(SettingKey::AUTO_INPUT_DIALOG, 0);
    EXPECT_GT(current().size(), 0);
    EXPECT_FALSE(sheet.isVisible());
    // The sheet's own tip is the host's to show; the search adds the list's.
    EXPECT_EQ(host.hiddenSheets, std::vector<SheetId>{SheetId::NamingSheet});
    EXPECT_EQ(host.tips.size(), 1u);
    EXPECT_EQ(host.visibilityChanges, std::vector<SheetId>{SheetId::NamingSheet});
}

} // namespace
