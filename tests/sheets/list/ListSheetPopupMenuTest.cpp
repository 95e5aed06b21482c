/*
 * Tests the list sheet's popup menu, built over an active list, a two-character kanji dictionary,
 * an exclusion file and a report exporter whose launcher only records what it would start. The
 * four fixed submenus exist from construction. prepareFor(row) adds one submenu per character of
 * that row's given name after them, and each character item acts on the names holding that
 * character. The tests reach items by their shown text, so renaming an item makes trigger fail the
 * test. Name items either change the list and report to the status line through the feedback fake,
 * or emit signals that spies count.
 */
#include "sheets/list/ListSheetPopupMenu.h"
#include "env/AppEnvironment.h"
#include "report/OnlineDictionaryAddress.h"
#include "report/ResultReportExporter.h"
#include "report/UserKanjiExclusionFile.h"
#include "support/DictionaryFixture.h"
#include "support/FakeFeedback.h"
#include "support/TestHome.h"

#include "core/report/ReportFixture.h"
#include "sheets/judgement/JudgementFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Collects the top-level item texts in menu order; a submenu shows up here as its title.
QStringList titles(const QMenu &menu)
{
    QStringList shown;
    for (const QAction *action : menu.actions())
        shown.append(action->text());
    return shown;
}

// Returns a marker instead of an empty array when the file cannot be opened, so a read failure is
// not mistaken for an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ListSheetPopupMenuTest : public ::testing::Test
{
protected:
    // Loads two kanji into the dictionary: 浩, queried by the tests at 10 strokes, and 之 at 3
    // strokes. The exclusion tests then check that one can leave the user selection while the
    // other stays.
    ListSheetPopupMenuTest()
    {
        using DictionaryFixture::record;
        DictionaryFixture::loadKanji(
            dictionary, DictionaryFixture::kanjiBytes({
                            record(3, QStringLiteral("浩"), QStringLiteral("ひろ"), 10, 11, KanjiEntry::NATURAL_KANJI),
                            record(4, QStringLiteral("之"), QStringLiteral("し"), 3, 4, KanjiEntry::NAME_KANJI),
                        }));
    }

    // Asks for the user-selection kanji of one stroke count by new-form counting. A null result
    // means no kanji of that count, and it reads as absent.
    bool userSelectionHas(const QString &character, int strokes) const
    {
        const auto *entries = dictionary.queryByStrokes(strokes, NameDataMode::USER_SELECTION, CountingMethod::NEW_FORM,
                                                        false);
        return entries && std::any_of(entries->begin(), entries->end(), [&](const KanjiEntry *e) {
                   return e->getCharacter() == character;
               });
    }
    // Fires only the first item whose text matches exactly. FAIL ends this void helper and marks
    // the test failed, so a wrong text is reported rather than silently doing nothing.
    void trigger(QMenu *shown, const QString &text)
    {
        for (QAction *action : shown->actions())
            if (action->text() == text)
                return action->trigger();
        FAIL() << "no item " << text.toStdString();
    }
    // Looks only at the fixture menu's top level and returns null when no title matches.
    QMenu *submenu(const QString &title) const
    {
        for (QAction *action : menu.actions())
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }

    // Members are built in declaration order, so each one here comes after everything it uses. The
    // exclusion file needs the dictionary, the exporter needs launches and pages, and the menu
    // needs all of them.
    TestHome home;
    FakeFeedback feedback;
    RecordingSheetHost host;
    const ListFixture::Characters c;
    JudgementFixture::ActiveList active{c};
    KanjiDictionary dictionary;
    QTemporaryDir pages;
    std::vector<ReportFixture::Launch> launches;
    UserKanjiExclusionFile exclusions{dictionary};
    // The recording launcher appends each launch to launches instead of starting a program; pages
    // gives the exporter a temporary directory.
    ResultReportExporter browser{std::make_unique<ReportFixture::RecordingLauncher>(launches), pages.path()};
    ListSheetPopupMenu menu{&active.model, &active.selection, {host, exclusions, browser}};
};

} // namespace

TEST_F(ListSheetPopupMenuTest, TheFixedSubmenus)
{
    EXPECT_EQ(titles(menu),
              (QStringList{QStringLiteral("現在選択中の名前を"), QStringLiteral("おなまえリストシートの名前の並び換え"),
                           QStringLiteral("おなまえリストシートの名前の操作"), QStringLiteral("シートの表示切替")}));
    EXPECT_EQ(titles(*submenu(QStringLiteral("現在選択中の名前を"))),
              (QStringList{QStringLiteral("削除する"), QStringLiteral("お気に入りの状態を反転"),
                           QStringLiteral("姓名判断シートに追加")}));
    const QStringList sorts = titles(*submenu(QStringLiteral("おなまえリストシートの名前の並び換え")));
    EXPECT_EQ(sorts.size(), 16);
    EXPECT_EQ(sorts.first(), QStringLiteral("チェック順"));
    EXPECT_EQ(sorts.last(), QStringLiteral("イニシャル順"));
    EXPECT_EQ(titles(*submenu(QStringLiteral("おなまえリストシートの名前の操作"))).last(),
              QStringLiteral("お気に入りの名前を詳細表示"));
    EXPECT_EQ(titles(*submenu(QStringLiteral("シートの表示切替"))).last(),
              QStringLiteral("漢字辞書カスタマイズシート"));
    // No row has been prepared yet, so the popup row reads -1.
    EXPECT_EQ(menu.getPopupRow(), -1);
}

TEST_F(ListSheetPopupMenuTest, OneSubmenuPerCharacterOfTheGivenName)
{
    // Nothing has been prepared on the fixture menu, and showFor reports false.
    EXPECT_FALSE(menu.showFor(QPoint(10, 10)));
    NameListSheet names;
    // Three names of 1, 3 and 2 characters, so prepareFor gives that many character submenus for
    // rows 0, 1 and 2.
    ListFixture::append(names, c.tanaka, {{&c.hiro}, {&c.kou, &c.shi, &c.mi}, {&c.yuki, &c.mi}});
    NameListTableModel model(names);
    QItemSelectionModel selection(&model);
    ListSheetPopupMenu popup(&model, &selection, {host, exclusions, browser});
    const int counts[] = {1, 3, 2};
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(popup.prepareFor(row));
        EXPECT_EQ(popup.characterMenuCount(), counts[row]);
        // The four fixed submenus stay at the top, and each prepareFor replaces the character
        // submenus of the row before. For example, row 1 gives 4 + 3 = 7 items, not 7 plus the one
        // left from row 0.
        EXPECT_EQ(titles(popup).size(), 4 + counts[row]);
        EXPECT_EQ(popup.getPopupRow(), row);
    }
    EXPECT_EQ(popup.characterMenu(0)->title(), QStringLiteral("「雪」"));
    EXPECT_EQ(popup.characterMenu(1)->title(), QStringLiteral("「美」"));
    // Each item text starts with を because the character itself is shown only in the submenu
    // title.
    EXPECT_EQ(titles(*popup.characterMenu(1)),
              (QStringList{QStringLiteral("を持つ名前を上にもってくる"),
                           QStringLiteral("を持つ名前をお気に入りに追加して上にもってくる"),
                           QStringLiteral("を持つ名前を削除"), QStringLiteral("を持つ名前をお気に入りに追加"),
                           QStringLiteral("を持つ名前をお気に入りからはずす"), QStringLiteral("を漢字辞書に追加する"),
                           QStringLiteral("を漢字辞書から削除する"), QStringLiteral("をオンライン辞書で調べる")}));
}

TEST_F(ListSheetPopupMenuTest, CharacterItemsMarkTheNamesWithThatCharacter)
{
    ASSERT_TRUE(menu.prepareFor(3)); // 美
    trigger(menu.characterMenu(0), QStringLiteral("を持つ名前をお気に入りに追加して上にもってくる"));
    EXPECT_EQ(ListFixture::givenNames(active.list).first(), QStringLiteral("美"));
    EXPECT_EQ(ListFixture::favouriteNames(active.list), QStringList{QStringLiteral("美")});
    // 美 has only character index 0. Index 1 lies past the end of the name, so the call changes
    // nothing and the list keeps all four names.
    menu.runCharacterAction(1, 2); // beyond the one-character name: nothing
    EXPECT_EQ(active.list.size(), 4);
}

// Excluding a kanji must change the dictionary's user selection at once, not only after the
// exclusion file is read again.
TEST_F(ListSheetPopupMenuTest, ExcludingACharacterWritesTheFileAndTakesItOutOfTheSearchAtOnce)
{
    ASSERT_TRUE(userSelectionHas(QStringLiteral("浩"), 10));
    ASSERT_TRUE(menu.prepareFor(2)); // 浩之
    trigger(menu.characterMenu(0), QStringLiteral("を漢字辞書から削除する"));
    EXPECT_FALSE(userSelectionHas(QStringLiteral("浩"), 10));
    EXPECT_TRUE(userSelectionHas(QStringLiteral("之"), 3));
    // The exclusion is kept as one DELETE_KANJILIST line per character in the file.
    EXPECT_TRUE(
        readFile(UserKanjiExclusionFile::filePath()).contains(QStringLiteral("DELETE_KANJILIST,String,浩").toUtf8()));
    // Adding the kanji back takes it out of the file altogether, so no line mentions 浩 afterwards.
    trigger(menu.characterMenu(0), QStringLiteral("を漢字辞書に追加する"));
    EXPECT_TRUE(userSelectionHas(QStringLiteral("浩"), 10));
    EXPECT_FALSE(readFile(UserKanjiExclusionFile::filePath()).contains(QStringLiteral("浩").toUtf8()));
}

TEST_F(ListSheetPopupMenuTest, OnlineLookupOpensTheEncodedAddressWithoutAShell)
{
    ASSERT_TRUE(menu.prepareFor(2));
    trigger(menu.characterMenu(1), QStringLiteral("をオンライン辞書で調べる"));
    ASSERT_EQ(launches.size(), 1u);
    // Index 1 of 浩之 is 之. The address ends in the percent-encoded form of that character, passed
    // as the last argument of the recorded launch.
    EXPECT_EQ(launches[0].arguments.last(), AppEnvironment::dictionaryQuery() + QStringLiteral("MT=%C7%B7"));
    // The address goes to the launched program as an argument, not through a shell command line.
    EXPECT_NE(launches[0].program, QStringLiteral("sh"));
}

TEST_F(ListSheetPopupMenuTest, NameItemsAndListOperations)
{
    QSignalSpy added(&menu, &ListSheetPopupMenu::addToNameJudgementRequested);
    QSignalSpy shown(&menu, &ListSheetPopupMenu::favouritesReportRequested);
    active.select(1);
    trigger(submenu(QStringLiteral("現在選択中の名前を")), QStringLiteral("お気に入りの状態を反転"));
    EXPECT_EQ(ListFixture::favouriteNames(active.list), QStringList{QStringLiteral("雪")});
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).last(),
              QStringLiteral("雪(ゆき)をお気に入りに追加しました"));
    trigger(submenu(QStringLiteral("現在選択中の名前を")), QStringLiteral("姓名判断シートに追加"));
    trigger(submenu(QStringLiteral("おなまえリストシートの名前の操作")), QStringLiteral("お気に入りの名前を詳細表示"));
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(shown.count(), 1);
    // Of the names left, only 雪 was made a favourite above, so it alone stays.
    trigger(submenu(QStringLiteral("おなまえリストシートの名前の操作")), QStringLiteral("お気に入りでない名前を削除"));
    EXPECT_EQ(ListFixture::givenNames(active.list), QStringList{QStringLiteral("雪")});
    active.select(0);
    trigger(submenu(QStringLiteral("現在選択中の名前を")), QStringLiteral("削除する"));
    EXPECT_EQ(active.list.size(), 0);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).last(), QStringLiteral("雪(ゆき)を削除しました"));
}

TEST_F(ListSheetPopupMenuTest, SortAndSheetItems)
{
    // Sorting by reading orders the names こうし, ひろ, み, ゆき.
    trigger(submenu(QStringLiteral("おなまえリストシートの名前の並び換え")), QStringLiteral("名順(読み)"));
    EXPECT_EQ(ListFixture::readings(active.list), (QStringList{QStringLiteral("こうし"), QStringLiteral("ひろ"),
                                                               QStringLiteral("み"), QStringLiteral("ゆき")}));
    // A sheet item triggers the host's own command action, which the spy counts.
    QSignalSpy triggered(host.action(Command::DetailJudgeDialog), &QAction::triggered);
    trigger(submenu(QStringLiteral("シートの表示切替")), QStringLiteral("姓名判断シート"));
    EXPECT_EQ(triggered.count(), 1);
}
