/*
 * Exercises the save and save-as commands through the list-commands fixture: a new list going
 * straight to the file chooser, the extension setting, the overwrite and empty-list questions,
 * failed writes, and saves that closing a window or the program starts. Answers to questions are
 * queued in feedback.answers, and the chooser is answered by a ChooserAnswer alive in a scope
 * around the command. Results are read back by loading the written file again, and from the status
 * line, the list's file and the recent files.
 */
#include "support/ListCommandsFixture.h"

#include "listfile/NameListFileLoader.h"
#include "listfile/NameListFileWriter.h"

#include <QFile>
#include <QMdiArea>
#include <QPointer>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so comparisons still work when nothing
    // was written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int namesIn(const QString &path)
{
    // Loading the file through the loader with the shared kanji dictionary counts what a later
    // open would see, not just the bytes written.
    NameListSheet list;
    NameListFileLoader::loadFile(list, path, KanjiDictionary::shared());
    return list.size();
}

using SaveTest = ListCommandsTest;

TEST_F(SaveTest, ANewListGoesStraightToTheChooserAndIsSavedWithTheExtension)
{
    newListWith(3);
    {
        // The scope ends the chooser answer before the checks below; answered() tells how many
        // times the chooser came up.
        const ChooserAnswer chosen(path(QStringLiteral("候補")));
        EXPECT_TRUE(commands().saveListSheet());
        EXPECT_EQ(chosen.answered(), 1);
    }
    // A list with no file yet goes to the chooser without the overwrite question.
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("confirmYesNoCancel")).empty());
    // The name typed without an extension is saved with .vrl added.
    const QString saved = path(QStringLiteral("候補.vrl"));
    EXPECT_EQ(namesIn(saved), 3);
    EXPECT_EQ(current()->file(), saved);
    EXPECT_EQ(statusLabel(), QStringLiteral("おなまえリストシートを%1に保存しました").arg(saved));
    EXPECT_EQ(commands().recentFiles().paths(), QStringList{saved});
}

// Whatever the list was called before, its window now holds the file and is titled as the window that
// opening the file shows.
TEST_F(SaveTest, SavingUnderANameTitlesTheWindowAsOpeningThatFileWould)
{
    // Reopening the saved file below needs the dictionaries loaded, as opening fails while they
    // are still loading.
    loadDictionaries();
    newListWith(2);
    NameListSheetBundle *saved = current();
    // One name is typed without an extension and one with it, so both routes to the final file
    // name are titled alike.
    for (const QString &typed : {QStringLiteral("候補"), QStringLiteral("second.vrl")}) {
        SCOPED_TRACE(typed.toStdString());
        {
            const ChooserAnswer answer(path(typed));
            ASSERT_TRUE(commands().saveListSheetAs());
        }
        // Opening the file the saved list now points at gives a second window, which is the one to
        // compare titles with.
        ASSERT_TRUE(commands().openListSheet(saved->file()));
        NameListSheetBundle *reopened = current();
        ASSERT_NE(reopened, saved);
        EXPECT_EQ(saved->frame()->windowTitle(), reopened->frame()->windowTitle());
        EXPECT_NE(saved->frame()->windowTitle(), QStringLiteral("おなまえリスト1"));
        // With WA_DeleteOnClose the reopened window is destroyed on close, and settle lets that
        // deletion run before the saved list is made active again for the next round.
        reopened->frame()->setAttribute(Qt::WA_DeleteOnClose);
        reopened->frame()->close();
        settle();
        window.getDesktopPane()->setActiveSubWindow(saved->frame());
        ASSERT_EQ(current(), saved);
    }
}

TEST_F(SaveTest, TheExtensionFollowsTheSetting)
{
    struct Case
    {
        int setting;
        QString typed;
        QString saved;
    };
    // With the setting on, an upper-case .VRL is kept as typed and any other extension gets .vrl
    // added after it; with the setting off the name is used as typed.
    const Case cases[] = {{1, QStringLiteral("a.VRL"), QStringLiteral("a.VRL")},
                          {1, QStringLiteral("b.txt"), QStringLiteral("b.txt.vrl")},
                          {0, QStringLiteral("c"), QStringLiteral("c")}};
    newListWith(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        setSetting(SettingKey::AUTO_NAME_EXTENSION, c.setting);
        {
            const ChooserAnswer answer(path(c.typed));
            EXPECT_TRUE(commands().saveListSheetAs());
        }
        EXPECT_EQ(current()->file(), path(c.saved));
        EXPECT_TRUE(QFile::exists(path(c.saved)));
    }
}

TEST_F(SaveTest, AnExistingFileIsAskedAboutUnderItsFinalName)
{
    newListWith(2);
    // The file already there is the one the typed name becomes after the extension is added.
    QFile old(path(QStringLiteral("候補.vrl")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    feedback.answers = {ApplicationFeedback::NO};
    {
        const ChooserAnswer answer(path(QStringLiteral("候補")));
        EXPECT_FALSE(commands().saveListSheetAs());
    }
    ASSERT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).size(), 1u);
    // The question names the final path with its extension, not the name typed.
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo"))[0].text,
              QStringLiteral("選択されたファイル%1は既に存在します。上書き保存しますか？")
                  .arg(path(QStringLiteral("候補.vrl"))));
    // Answering No leaves the old bytes in place and reports the save as cancelled.
    EXPECT_EQ(contentOf(path(QStringLiteral("候補.vrl"))), QByteArray("old"));
    EXPECT_EQ(statusLabel(), QStringLiteral("おなまえリストシートの保存がキャンセルされました"));

    feedback.answers = {ApplicationFeedback::YES};
    {
        const ChooserAnswer answer(path(QStringLiteral("候補")));
        EXPECT_TRUE(commands().saveListSheetAs());
    }
    EXPECT_EQ(namesIn(path(QStringLiteral("候補.vrl"))), 2);
}

TEST_F(SaveTest, SavingAnOpenedListAsksAboutOverwritingFirst)
{
    newListWith(2);
    const QString file = path(QStringLiteral("a.vrl"));
    {
        const ChooserAnswer answer(file);
        ASSERT_TRUE(commands().saveListSheet());
    }
    // Removing a row makes the list differ from its file, so the count read back shows whether the
    // second save wrote it (2 names become 1).
    current()->model()->removeRow(0);

    // Yes writes to the list's file without a chooser.
    feedback.answers = {ApplicationFeedback::YES};
    {
        // An empty answer would cancel the chooser; answered() staying 0 shows the chooser never
        // came up.
        const ChooserAnswer noChooser((QString()));
        EXPECT_TRUE(commands().saveListSheet());
        settle();
        EXPECT_EQ(noChooser.answered(), 0);
    }
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNoCancel")).back().text,
              QStringLiteral("選択されたファイル%1は既に存在します。上書き保存しますか？").arg(file));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNoCancel")).back().title, QStringLiteral("上書き保存の確認"));
    EXPECT_EQ(namesIn(file), 1);

    // No opens the chooser; cancel there keeps the list's file.
    feedback.answers = {ApplicationFeedback::NO};
    {
        // Here the chooser does come up, once, and cancelling it keeps the list's file unchanged.
        const ChooserAnswer cancel((QString()));
        EXPECT_FALSE(commands().saveListSheet());
        EXPECT_EQ(cancel.answered(), 1);
    }
    EXPECT_EQ(current()->file(), file);
    EXPECT_EQ(statusLabel(), QStringLiteral("おなまえリストシートの保存がキャンセルされました"));

    // Cancel does nothing at all.
    feedback.answers = {ApplicationFeedback::CANCEL};
    {
        const ChooserAnswer none((QString()));
        EXPECT_FALSE(commands().saveListSheet());
        settle();
        EXPECT_EQ(none.answered(), 0);
    }
}

TEST_F(SaveTest, AnEmptyListIsSavedOnlyAfterAYes)
{
    // A new list has no names, so saving first asks whether to save it at all.
    commands().newListSheet();
    feedback.answers = {ApplicationFeedback::NO};
    EXPECT_FALSE(commands().saveListSheet());
    ASSERT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo"))[0].text,
              QStringLiteral("おなまえリストシートには1件も名前データが存在しませんが保存しますか？"));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo"))[0].title,
              QStringLiteral("おなまえリストシート保存確認"));

    feedback.answers = {ApplicationFeedback::YES};
    {
        // After the Yes, the empty list goes to the chooser like any new list and gets the
        // extension.
        const ChooserAnswer answer(path(QStringLiteral("empty")));
        EXPECT_TRUE(commands().saveListSheet());
    }
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("empty.vrl"))));
}

TEST_F(SaveTest, WithoutAListBothSavesShowTheError)
{
    EXPECT_FALSE(commands().saveListSheet());
    EXPECT_FALSE(commands().saveListSheetAs());
    const QStringList errors = feedback.messagesOf(QStringLiteral("showError"));
    // Both commands report the same error, hence two copies of one message.
    EXPECT_EQ(errors,
              QStringList(2, QStringLiteral("編集中のおなまえリストシートが存在しないため保存できませんでした。")));
}

TEST_F(SaveTest, AFailedWriteKeepsTheFileTheRecentFilesAndTheListsFile)
{
    // 400 names make the file large enough that half its size cuts the next write short.
    newListWith(400);
    const QString file = path(QStringLiteral("full.vrl"));
    {
        const ChooserAnswer answer(file);
        ASSERT_TRUE(commands().saveListSheet());
    }
    const QByteArray before = contentOf(file);
    const QStringList recent = commands().recentFiles().paths();
    // Setting a different recent-files list shows whether the failed save adds its file back.
    commands().recentFiles().setPaths({QStringLiteral("/other.vrl")});

    // The lambda runs with the file size capped at half the saved file; it returns 0 when every
    // check holds and a distinct number for the first one that fails.
    const std::optional<int> outcome = FullDisk::runWithFileSizeLimit(off_t(before.size() / 2), [&] {
        // Yes answers the overwrite question for a list that already has its file.
        feedback.answers = {ApplicationFeedback::YES};
        NameListSheetBundle *bundle = current();
        bundle->setFile(file);
        if (commands().saveListSheet())
            return 1;
        if (statusLabel() != QStringLiteral("おなまえリストシートを%1に保存できませんでした").arg(file))
            return 2;
        if (contentOf(file) != before)
            return 3;
        if (commands().recentFiles().paths() != QStringList{QStringLiteral("/other.vrl")})
            return 4;
        return 0;
    });
    EXPECT_EQ(outcome, 0);
    // The recent files taken after the first, successful save hold just that file.
    EXPECT_EQ(recent, QStringList{file});
}

TEST_F(SaveTest, YesAtTheCloseQuestionSavesTheClosingWindowsOwnList)
{
    // The list to close is made first and a second list then becomes current, so the save must
    // follow the closing window, not the current list.
    NameListSheetBundle *closing = newListWith(3);
    QPointer<NameListSheetFrame> frame = closing->frame();
    newListWith(1);
    ASSERT_NE(current(), closing);

    feedback.answers = {ApplicationFeedback::YES};
    {
        const ChooserAnswer answer(path(QStringLiteral("closing")));
        // Closing asks whether to save; Yes, with no file yet, takes the list to the chooser
        // answered with closing.
        frame->close();
    }
    settle();
    // Three names in the file prove it holds the closing window's list, not the current one with a
    // single name.
    EXPECT_EQ(namesIn(path(QStringLiteral("closing.vrl"))), 3);
    // The QPointer turning null shows the window was destroyed once the save succeeded.
    EXPECT_TRUE(frame.isNull());
}

TEST_F(SaveTest, ACancelledSaveAtCloseKeepsTheWindowAndTheProgram)
{
    QPointer<NameListSheetFrame> frame = newListWith(3)->frame();
    feedback.answers = {ApplicationFeedback::YES};
    {
        const ChooserAnswer cancel((QString()));
        // Yes to saving and then a cancelled chooser stops the program's exit, and exitApplication
        // reports false.
        EXPECT_FALSE(window.exitApplication());
        EXPECT_EQ(cancel.answered(), 1);
    }
    settle();
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(SaveTest, AFailedSaveAtCloseKeepsTheWindow)
{
    QPointer<NameListSheetFrame> frame = newListWith(3)->frame();
    // A folder stands where the list file would go, so the write fails.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("full.vrl")));
    // Two Yes answers are queued, one for the question at close and one for a question about the
    // chosen name, which the folder already takes.
    feedback.answers = {ApplicationFeedback::YES, ApplicationFeedback::YES};
    {
        const ChooserAnswer chosen(path(QStringLiteral("full")));
        frame->close();
        EXPECT_EQ(chosen.answered(), 1);
    }
    settle();
    // The failed write shows one error and leaves the window open, with the failure on the status
    // line.
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")).size(), 1);
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(statusLabel(),
              QStringLiteral("おなまえリストシートを%1に保存できませんでした").arg(path(QStringLiteral("full.vrl"))));
}

} // namespace
