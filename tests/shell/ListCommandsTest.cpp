/*
 * Covers the main window's list commands apart from saving: numbering of new lists, the current
 * list following the active window, the status panel counts, the close question, opening by
 * chooser, by recent-file menu items and as files given at start, the folder and name the chooser
 * offers, opening while dictionaries are still loading, and the limits on making a print page. The
 * fixture's feedback records every question, message and status text, so the tests compare what a
 * user would see. The close question and the print limits each run one body over a table of cases.
 */
#include "support/ListCommandsFixture.h"
#include "shell/MainMenuBar.h"
#include "input/naming/NamingSheet.h"
#include "support/CaseNames.h"

#include "sheets/panels/NameListStatusPanel.h"
#include "listfile/NameListFileWriter.h"

#include <QDataStream>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <cstdio>
#include <cstdlib>
#include <gmock/gmock.h>

namespace {

QStringList titlesOf(QMdiArea *area)
{
    QStringList titles;
    // Titles come in the order of the area's sub-window list, which the tests treat as creation
    // order.
    for (const QMdiSubWindow *window : area->subWindowList())
        titles.append(window->windowTitle());
    return titles;
}

TEST_F(ListCommandsTest, NewListsAreNumberedAndNumbersAreNotReused)
{
    for (int i = 0; i < 3; ++i)
        window.action(Command::New)->trigger();
    EXPECT_EQ(titlesOf(window.getDesktopPane()),
              (QStringList{QStringLiteral("おなまえリスト1"), QStringLiteral("おなまえリスト2"),
                           QStringLiteral("おなまえリスト3")}));
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).last(),
              QStringLiteral("おなまえリスト3を新規作成しました"));

    // After the second window is closed and its deletion settled, the next new list is numbered 4,
    // not 2.
    window.getDesktopPane()->subWindowList().at(1)->close();
    settle();
    window.action(Command::New)->trigger();
    EXPECT_EQ(titlesOf(window.getDesktopPane()),
              (QStringList{QStringLiteral("おなまえリスト1"), QStringLiteral("おなまえリスト3"),
                           QStringLiteral("おなまえリスト4")}));
}

// A search started with no list asks for one: it opens as the new-list command opens it, and its job is the one
// the naming sheet follows; a list that does not come to the front (the main window hidden) is none.
TEST_F(ListCommandsTest, ASearchWithoutAListOpensANewListAndFillsItsJob)
{
    // createSheets makes the naming sheet whose search job is checked below.
    window.createSheets();
    NameSearchJob *job = window.openListForSearch();
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(job, current()->searchJob());
    EXPECT_EQ(window.namingSheet()->searchJob(), job);
    EXPECT_EQ(titlesOf(window.getDesktopPane()), QStringList{QStringLiteral("おなまえリスト1")});
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).last(),
              QStringLiteral("おなまえリスト1を新規作成しました"));

    // With the main window hidden no job comes back, yet a second list window is still made.
    window.hide();
    EXPECT_EQ(window.openListForSearch(), nullptr);
    EXPECT_EQ(window.getDesktopPane()->subWindowList().size(), 2);
}

TEST_F(ListCommandsTest, TheCurrentListFollowsTheActiveWindow)
{
    // QSignalSpy keeps arguments as QVariant, which needs the pointer type registered.
    qRegisterMetaType<NameListSheetBundle *>();
    QSignalSpy changes(&window, &MainWindow::currentListChanged);
    NameListSheetFrame *first = commands().newListSheet();
    NameListSheetFrame *second = commands().newListSheet();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(current(), NameListSheetBundle::of(second));
    window.getDesktopPane()->setActiveSubWindow(first);
    EXPECT_EQ(current(), NameListSheetBundle::of(first));

    // Each close takes the current list, so two closes empty the area and the last signal carries
    // null.
    window.action(Command::ListSheetClose)->trigger();
    window.action(Command::ListSheetClose)->trigger();
    settle();
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(changes.last().at(0).value<NameListSheetBundle *>(), nullptr);
    // With no window left, closing does nothing.
    window.action(Command::ListSheetClose)->trigger();
}

TEST_F(ListCommandsTest, TheStatusPanelCountsTheCurrentList)
{
    NameListSheetBundle *bundle = newListWith(7, 3);
    NameListStatusPanel *panel = window.listStatusPanel();
    // Counts are right-aligned in six characters, so 7 reads as five spaces and a 7.
    EXPECT_EQ(panel->totalText(), QStringLiteral("     7"));
    EXPECT_EQ(panel->checkedText(), QStringLiteral("     3"));
    bundle->table()->changeSelection(4);
    EXPECT_EQ(panel->selectedText(), QStringLiteral("     5"));
    window.action(Command::NameDelete)->trigger();
    EXPECT_EQ(panel->totalText(), QStringLiteral("     3"));
}

TEST_F(ListCommandsTest, TheListEditMenuRunsTheListOperationsOnTheCurrentList)
{
    NameListSheetBundle *bundle = newListWith(5, 1);
    // Both operations act on every name of the current list, so all 5 become favourites and then
    // none are.
    window.mainMenu().listOperationItem(NameListSheet::FAVOURITE_ALL)->trigger();
    EXPECT_EQ(bundle->sheet().getFavourites().size(), 5u);
    window.mainMenu().listOperationItem(NameListSheet::UNFAVOURITE_ALL)->trigger();
    EXPECT_TRUE(bundle->sheet().getFavourites().empty());
}

// The close question.
struct CloseCase
{
    const char *name;
    int confirmClose;
    int names;
    // When set, this is the one answer queued for the question.
    std::optional<int> answer; // none: no question is asked
    // Whether the window is destroyed after the close.
    bool closes;
    // The first status text expected, or an empty string when none should appear.
    QString status;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << c.name;
}

// Runs one test body for each CloseCase with the list-commands fixture.
class CloseQuestion : public ListCommandsTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(CloseQuestion, DecidesWhetherTheWindowCloses)
{
    const CloseCase &c = GetParam();
    setSetting(SettingKey::CONFIRM_CLOSE, c.confirmClose);
    QPointer<NameListSheetFrame> frame = newListWith(c.names)->frame();
    // An answer is queued only for the cases that expect a question.
    if (c.answer)
        feedback.answers = {*c.answer};
    // Clearing the recorded calls drops the status text from creating the list, so only the
    // close's own messages are checked.
    feedback.calls.clear();
    window.action(Command::ListSheetClose)->trigger();
    settle();

    const auto questions = feedback.callsOf(QStringLiteral("confirmYesNoCancel"));
    ASSERT_EQ(questions.size(), c.answer ? 1u : 0u);
    if (c.answer) {
        EXPECT_EQ(questions[0].text, QStringLiteral("おなまえリスト1を保存しますか？"));
        EXPECT_EQ(questions[0].title, QStringLiteral("おなまえリストシートの終了の確認"));
    }
    // The QPointer is null exactly when the close destroyed the window.
    EXPECT_EQ(frame.isNull(), c.closes);
    const QStringList status = feedback.messagesOf(QStringLiteral("setStatusText"));
    EXPECT_EQ(status.isEmpty() ? QString() : status.first(), c.status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ListSheetCloseConfirmer, CloseQuestion,
    ::testing::Values(
        CloseCase{"SettingOffNeverAsks", 0, 2, std::nullopt, true, QString()},
        CloseCase{"AnEmptyListNeverAsks", 1, 0, std::nullopt, true, QString()},
        CloseCase{"NoCloses", 1, 2, ApplicationFeedback::NO, true, QStringLiteral("おなまえリストシートおなまえリスト1を終了しました")},
        CloseCase{"CancelKeepsTheWindow", 1, 2, ApplicationFeedback::CANCEL, false,
                  QStringLiteral("おなまえリストシートおなまえリスト1の終了がキャンセルされました")}),
    PrintedCaseName());
// clang-format on

// Opening files.
class OpenTest : public ListCommandsTest
{
protected:
    QString savedList(const QString &name, int count)
    {
        // The list is written directly with the file writer and its window closed, so the file
        // exists while no window, status text or chooser call comes from making it.
        NameListSheetBundle *bundle = newListWith(count);
        const QString file = path(name);
        EXPECT_TRUE(NameListFileWriter(KanjiDictionary::shared()).save(bundle->sheet(), file));
        bundle->frame()->close();
        settle();
        return file;
    }
};

TEST_F(OpenTest, AFileOpensInAWindowNamedAfterIt)
{
    const QString file = savedList(QStringLiteral("候補.vrl"), 4);
    EXPECT_TRUE(commands().openListSheet(file));
    ASSERT_NE(current(), nullptr);
    // A window opened from a file is titled with the file's name instead of a number.
    EXPECT_EQ(current()->frame()->windowTitle(), QStringLiteral("候補.vrl"));
    EXPECT_EQ(current()->sheet().size(), 4);
    EXPECT_EQ(current()->file(), file);
    EXPECT_EQ(statusLabel(), QStringLiteral("候補.vrlを開けました。"));
}

TEST_F(OpenTest, TheOpenCommandAsksForTheFileAndReportsACancel)
{
    const QString file = savedList(QStringLiteral("a.vrl"), 2);
    {
        const ChooserAnswer answer(file);
        window.action(Command::Open)->trigger();
    }
    EXPECT_EQ(current()->sheet().size(), 2);

    {
        // An empty chooser answer is a cancel, which the status line reports.
        const ChooserAnswer answer((QString()));
        window.action(Command::Open)->trigger();
    }
    EXPECT_EQ(statusLabel(), QStringLiteral("おなまえリストシートの読み出しがキャンセルされました。"));
}

TEST_F(ListCommandsTest, TheChooserStartsBesideTheListsFileElseWhereAFileWasLastChosenElseAtHome)
{
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("a")) && QDir(home.path()).mkpath(QStringLiteral("b")));
    // Runs the chooser from the command and answers it; the folder it came up in.
    auto shownIn = [&](Command command, const QString &answer) {
        const ChooserAnswer chosen(answer);
        window.action(command)->trigger();
        EXPECT_EQ(chosen.answered(), 1);
        return chosen.shownIn();
    };

    NameListSheetBundle *first = newListWith(1);
    // Nothing has been chosen yet and the list has no file, so the chooser starts at the user's
    // home.
    EXPECT_EQ(shownIn(Command::SaveAs, path(QStringLiteral("a/first"))), AppEnvironment::userHome());
    EXPECT_EQ(first->file(), path(QStringLiteral("a/first.vrl")));
    // A new list has no file: the folder last chosen in.
    newListWith(1);
    // The empty answer cancels; the new list has no file, so the chooser starts in a, the folder
    // last chosen in.
    EXPECT_EQ(shownIn(Command::SaveAs, QString()), path(QStringLiteral("a")));
    // The chooser still starts in a, and answering into b makes b the folder last chosen in.
    EXPECT_EQ(shownIn(Command::SaveAs, path(QStringLiteral("b/second"))), path(QStringLiteral("a")));
    EXPECT_EQ(shownIn(Command::Open, QString()), path(QStringLiteral("b")));
    // The first list's own folder comes before the one last chosen in, for saving and for opening.
    window.getDesktopPane()->setActiveSubWindow(first->frame());
    ASSERT_EQ(current(), first);
    EXPECT_EQ(shownIn(Command::SaveAs, QString()), path(QStringLiteral("a")));
    EXPECT_EQ(shownIn(Command::Open, QString()), path(QStringLiteral("a")));
    // A folder that is gone is passed over.
    ASSERT_TRUE(QDir(path(QStringLiteral("a"))).removeRecursively());
    EXPECT_EQ(shownIn(Command::Open, QString()), path(QStringLiteral("b")));
}

// The chooser comes up with the list's own file name for saving and with an empty name for opening,
// whatever was typed into its name field the time before, a whole path included.
TEST_F(ListCommandsTest, TheChooserOffersTheListsOwnFileNameOrAnEmptyName)
{
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("lists/deep")));
    NameListSheetBundle *first = newListWith(1);
    NameListSheetBundle *second = newListWith(1);
    NameListSheetBundle *third = newListWith(1);
    // clang-format off
    const struct
    {
        NameListSheetBundle *list;
        Command command;
        QString answer;
        // How the answer is typed into the chooser: a name inside its folder or a whole path.
        ChooserAnswer::Typing typing;
        // The file name the chooser must show when it comes up.
        QString nameShown;
    } steps[] = {
        {first, Command::SaveAs, path(QStringLiteral("lists/first")), ChooserAnswer::NAME_IN_ITS_FOLDER, QString()},
        {second, Command::SaveAs, path(QStringLiteral("lists/deep/a")), ChooserAnswer::WHOLE_PATH, QString()},
        {first, Command::SaveAs, QString(), ChooserAnswer::NAME_IN_ITS_FOLDER, QStringLiteral("first.vrl")},
        {third, Command::SaveAs, QString(), ChooserAnswer::NAME_IN_ITS_FOLDER, QString()},
        {second, Command::Open, QString(), ChooserAnswer::NAME_IN_ITS_FOLDER, QString()},
        {second, Command::SaveAs, QString(), ChooserAnswer::NAME_IN_ITS_FOLDER, QStringLiteral("a.vrl")},
        {first, Command::Open, QString(), ChooserAnswer::NAME_IN_ITS_FOLDER, QString()},
    };
    // clang-format on
    for (const auto &step : steps) {
        SCOPED_TRACE(step.list->frame()->windowTitle().toStdString()
                     + (step.command == Command::Open ? " open" : " save"));
        window.getDesktopPane()->setActiveSubWindow(step.list->frame());
        ASSERT_EQ(current(), step.list);
        // Steps run in order and share the chooser's memory of what was typed; a later save by the
        // second list is offered only a.vrl even though a whole path was typed for it before.
        const ChooserAnswer chosen(step.answer, step.typing);
        window.action(step.command)->trigger();
        ASSERT_EQ(chosen.answered(), 1);
        EXPECT_EQ(chosen.nameShown(), step.nameShown);
    }
    EXPECT_EQ(first->file(), path(QStringLiteral("lists/first.vrl")));
    EXPECT_EQ(second->file(), path(QStringLiteral("lists/deep/a.vrl")));
}

TEST_F(OpenTest, AFileThatCannotBeReadOpensNoWindowAndKeepsTheNumbering)
{
    // With the dictionaries loaded, the failure comes from the file's content rather than from
    // dictionaries still loading.
    loadDictionaries();
    QFile broken(path(QStringLiteral("broken.vrl")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a list");
    broken.close();
    EXPECT_FALSE(commands().openListSheet(broken.fileName()));
    EXPECT_TRUE(window.getDesktopPane()->subWindowList().isEmpty());
    EXPECT_EQ(statusLabel(), QStringLiteral("broken.vrlを開けませんでした。"));
    EXPECT_TRUE(commands().recentFiles().paths().isEmpty());
    // The failed open used up no number, so the next new list is still 1.
    commands().newListSheet();
    EXPECT_EQ(current()->frame()->windowTitle(), QStringLiteral("おなまえリスト1"));
}

TEST_F(OpenTest, RecentFilesPutTheLatestFirstWithoutDuplicates)
{
    const QString a = savedList(QStringLiteral("a.vrl"), 1);
    const QString b = savedList(QStringLiteral("b.vrl"), 1);
    // There are five recent-file items, all empty and disabled before anything is opened.
    const auto &items = window.mainMenu().recentFileItems();
    EXPECT_EQ(items.size(), 5u);
    for (const QAction *item : items) {
        EXPECT_TRUE(item->text().isEmpty());
        EXPECT_FALSE(item->isEnabled());
    }
    commands().openListSheet(a);
    commands().openListSheet(b);
    // Opening a again moves it to the front instead of listing it twice.
    commands().openListSheet(a);
    EXPECT_EQ(commands().recentFiles().paths(), (QStringList{a, b}));
    EXPECT_EQ(items[0]->text(), a);
    EXPECT_EQ(items[1]->text(), b);
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled());

    // Choosing an item opens that file and moves it to the front.
    items[1]->trigger();
    EXPECT_EQ(current()->file(), b);
    EXPECT_EQ(commands().recentFiles().paths(), (QStringList{b, a}));
}

TEST_F(OpenTest, ARecentFileThatIsGoneIsExplained)
{
    const QString gone = path(QStringLiteral("gone.vrl"));
    // The listed path has no file behind it, so choosing the item explains that and opens no
    // window.
    commands().recentFiles().setPaths({gone});
    window.mainMenu().recentFileItems()[0]->trigger();
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showInformation")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showInformation"))[0].text,
              QStringLiteral("%1は存在しません。削除されたか名前が変更された可能性が高いです。").arg(gone));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showInformation"))[0].title, QStringLiteral("確認"));
    EXPECT_TRUE(window.getDesktopPane()->subWindowList().isEmpty());
}

// The files the program is started with.
class GivenFilesTest : public OpenTest
{
protected:
    GivenFilesTest()
    {
        // Registering a plain tool widget as the start window lets the tests see whether opening a
        // file hides it.
        loadDictionaries();
        window.registerSheet(SheetId::StartWindow, startWindow);
    }

    QString writtenFile(const QString &name, const QByteArray &bytes)
    {
        // The bytes are written as given, so files that are not valid lists can be made.
        FullDisk::writeFile(path(name), bytes);
        return path(name);
    }

    // What one open shows the user: the boxes and status texts in order, the status line, the list windows, the
    // recent files and the start window. The lists it opened are closed afterwards.
    QStringList seenOpening(const std::function<void()> &open)
    {
        // Calls and recent files are cleared and the start window is shown, so each open starts
        // from the same state.
        feedback.calls.clear();
        commands().recentFiles().setPaths({});
        startWindow->show();
        open();
        QStringList seen;
        for (const FakeFeedback::Call &call : feedback.calls)
            seen.append(call.operation + u'|' + call.text + u'|' + call.title);
        seen.append(QStringLiteral("status line: ") + statusLabel());
        seen.append(QStringLiteral("windows: ") + titlesOf(window.getDesktopPane()).join(u", "));
        seen.append(QStringLiteral("recent files: ") + commands().recentFiles().paths().join(u", "));
        seen.append(startWindow->isVisible() ? QStringLiteral("start window shown")
                                             : QStringLiteral("start window hidden"));
        // All windows are closed so the next opening starts with none.
        window.getDesktopPane()->closeAllSubWindows();
        settle();
        return seen;
    }

    QWidget *startWindow = new QWidget(&window, Qt::Tool);
};

TEST_F(GivenFilesTest, OpenAsTheOpenCommandOpensTheSameFileChosen)
{
    // Closing windows then asks nothing, so seenOpening can close its lists without queued
    // answers.
    setSetting(SettingKey::CONFIRM_CLOSE, 0);
    // A list of this version, one of an older version, which a notice announces, and a file of another program.
    QByteArray olderHeader;
    QDataStream header(&olderHeader, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    // The older-version file holds only two little-endian 32-bit values and nothing after them.
    header << qint32(0x12345678) << qint32(1 << 16);
    const QStringList files{savedList(QStringLiteral("候補.vrl"), 3),
                            writtenFile(QStringLiteral("old.vrl"), olderHeader),
                            writtenFile(QStringLiteral("notes.vrl"), "not a list")};
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QStringList chosen = seenOpening([&] {
            const ChooserAnswer answer(file);
            window.action(Command::Open)->trigger();
            EXPECT_EQ(answer.answered(), 1);
        });
        // The same file opened as a given file must show exactly what choosing it in the chooser
        // showed.
        const QStringList given = seenOpening([&] { commands().openGivenFiles({file}); });
        EXPECT_EQ(given, chosen);
    }
}

TEST_F(GivenFilesTest, OneThatIsNotThereIsExplainedAsARecentFileIsAndTheOthersStillOpen)
{
    const QString gone = path(QStringLiteral("gone.vrl"));
    const QString list = savedList(QStringLiteral("a.vrl"), 2);
    startWindow->show();
    // The missing first file is explained, and the second still opens and hides the start window.
    commands().openGivenFiles({gone, list});
    EXPECT_EQ(
        feedback.messagesOf(QStringLiteral("showInformation")),
        QStringList{QStringLiteral("%1は存在しません。削除されたか名前が変更された可能性が高いです。").arg(gone)});
    EXPECT_EQ(titlesOf(window.getDesktopPane()), QStringList{QStringLiteral("a.vrl")});
    EXPECT_EQ(current()->file(), list);
    EXPECT_FALSE(startWindow->isVisible());
}

// The dictionaries load once a process and stay loaded, and any test before this one may have loaded them: it runs
// in a process of its own, started afresh for it, in which no dictionary was loaded yet. That process tells what it
// saw on its standard error, which this one checks.
TEST_F(OpenTest, EachDictionaryStillLoadingHasItsOwnMessage)
{
    // Runs in the child process and collects what it sees, one line per finding, in the order of
    // the expected list below.
    const auto openWhileLoading = [this] {
        const auto yesNo = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
        QStringList seen{QStringLiteral("loaded at first: ") + yesNo(KanjiDictionary::shared().isLoaded())
                         + yesNo(NameDictionary::shared().isLoaded())};
        QFile any(path(QStringLiteral("any.vrl")));
        seen.append(QStringLiteral("file written: ") + yesNo(any.open(QIODevice::WriteOnly)));
        any.close();
        // The file is empty, but the open fails before the content matters, since the kanji
        // dictionary is not loaded yet.
        seen.append(QStringLiteral("opened before the kanji: ") + yesNo(commands().openListSheet(any.fileName())));
        // With only the kanji dictionary loaded, the second open fails on the name dictionary,
        // adding the second message.
        KanjiDictionary::shared().load();
        seen.append(QStringLiteral("opened before the names: ") + yesNo(commands().openListSheet(any.fileName())));
        seen += feedback.messagesOf(QStringLiteral("showError"));
        seen.append(QStringLiteral("windows: ") + QString::number(window.getDesktopPane()->subWindowList().size()));
        // Newlines around the block let the parent match it as one substring among any other
        // output on standard error.
        std::fputs((QStringLiteral("\n") + seen.join(u'\n') + QStringLiteral("\n")).toUtf8().constData(), stderr);
        // The application is torn down by the process that started this one.
        std::_Exit(0);
    };
    const QStringList expected{QStringLiteral("loaded at first: nono"),
                               QStringLiteral("file written: yes"),
                               QStringLiteral("opened before the kanji: no"),
                               QStringLiteral("opened before the names: no"),
                               QStringLiteral("漢字辞書の読込が終了するまでしばらくお待ちください。"),
                               QStringLiteral("名前辞書の読込が終了するまでしばらくお待ちください。"),
                               QStringLiteral("windows: 0")};
    // The threadsafe style re-executes the test binary and runs only this test there, which gives
    // the child its fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        openWhileLoading(), ::testing::ExitedWithCode(0),
        ::testing::HasSubstr((QStringLiteral("\n") + expected.join(u'\n') + QStringLiteral("\n")).toStdString()));
}

// Printing.
struct PrintCase
{
    int favourites;
    // When set, the question expected before the page is made.
    std::optional<QString> question; // none: printed without a question
    // When set, the error expected instead of a page.
    std::optional<QString> error;
    // Whether a page is handed on to be opened.
    bool opened;
};

void PrintTo(const PrintCase &c, std::ostream *out)
{
    *out << c.favourites << " favourites";
}

class PrintLimits : public ListCommandsTest, public ::testing::WithParamInterface<PrintCase>
{
};

TEST_P(PrintLimits, DecideWhetherThePageIsMade)
{
    const PrintCase &c = GetParam();
    // A list needs at least one name, even for the case with no favourites.
    newListWith(std::max(c.favourites, 1), c.favourites);
    // Any question is answered Yes, so a case with a question still makes its page.
    feedback.defaultAnswer = ApplicationFeedback::YES;
    window.action(Command::Print)->trigger();
    const QStringList questions = feedback.messagesOf(QStringLiteral("confirmYesNo"));
    EXPECT_EQ(questions.isEmpty() ? std::nullopt : std::optional(questions.first()), c.question);
    const QStringList errors = feedback.messagesOf(QStringLiteral("showError"));
    EXPECT_EQ(errors.isEmpty() ? std::nullopt : std::optional(errors.first()), c.error);
    // opened holds each page handed on for display, so its size shows whether one was made.
    EXPECT_EQ(opened.size(), c.opened ? 1 : 0);
}

QString pagesQuestion(int count, int pages)
{
    // The table pairs 501 names with 10 pages and 10000 with 200.
    return QStringLiteral("現在選択されているおなまえリストシートには名前が%1件登録されています。\n"
                          "ブラウザに表示後印刷を選んだ場合%2ページ以上必要となります。\nファイル作成を継続しますか？")
        .arg(count)
        .arg(pages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ListCommands, PrintLimits,
    ::testing::Values(
        PrintCase{0, std::nullopt,
                  QStringLiteral("現在選択されているおなまえリストシートにはお気に入りが1件も登録されていません。印刷用のファイルの作成を中止しました。"),
                  false},
        PrintCase{1, std::nullopt, std::nullopt, true}, PrintCase{500, std::nullopt, std::nullopt, true},
        PrintCase{501, pagesQuestion(501, 10), std::nullopt, true},
        PrintCase{10000, pagesQuestion(10000, 200), std::nullopt, true},
        PrintCase{10001, std::nullopt,
                  QStringLiteral("現在選択されているおなまえリストシートの件数が10000件を超えているため。ブラウザ用ファイル作成を中止しました。"),
                  false}),
    PrintedCaseName());
// clang-format on

TEST_F(ListCommandsTest, PrintingWithoutAListNamesTheProduct)
{
    // No list is open, so printing stops with an error whose text names the product's saved data.
    window.action(Command::Print)->trigger();
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("showError"))[0].text.contains(AppEnvironment::productTitle()
                                                                               + QStringLiteral("の保存データ")));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].title,
              QStringLiteral("おなまえリストシート印刷ファイル作成エラー"));
}

TEST_F(ListCommandsTest, APageThatCouldNotBeWrittenIsNotOpened)
{
    newListWith(3, 3);
    // A 64-byte file limit makes the page write fail; the lambda returns 1 if a page was still
    // opened and 2 unless exactly one error was shown.
    const std::optional<int> outcome = FullDisk::runWithFileSizeLimit(64, [&] {
        window.action(Command::Print)->trigger();
        if (!opened.isEmpty())
            return 1;
        return feedback.messagesOf(QStringLiteral("showError")).size() == 1 ? 0 : 2;
    });
    EXPECT_EQ(outcome, 0);
}

} // namespace
