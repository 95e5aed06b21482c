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

QStringList titles(const QMenu &menu)
{
    QStringList shown;
    for (const QAction *action : menu.actions())
        shown.append(action->text());
    return shown;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ListSheetPopupMenuTest : public ::testing::Test
{
protected:
    ListSheetPopupMenuTest()
    {
        using DictionaryFixture::record;
        DictionaryFixture::loadKanji(
            dictionary, DictionaryFixture::kanjiBytes({
                            record(3, QStringLiteral("浩"), QStringLiteral("ひろ"), 10, 11, KanjiEntry::NATURAL_KANJI),
                            record(4, QStringLiteral("之"), QStringLiteral("し"), 3, 4, KanjiEntry::NAME_KANJI),
                        }));
    }

    bool userSelectionHas(const QString &character, int strokes) const
    {
        const auto *entries = dictionary.queryByStrokes(strokes, NameDataMode::USER_SELECTION, CountingMethod::NEW_FORM,
                                                        false);
        return entries && std::any_of(entries->begin(), entries->end(), [&](const KanjiEntry *e) {
                   return e->getCharacter() == character;
               });
    }
    void trigger(QMenu *shown, const QString &text)
    {
        for (QAction *action : shown->actions())
            if (action->text() == text)
                return action->trigger();
        FAIL() << "no item " << text.toStdString();
    }
    QMenu *submenu(const QString &title) const
    {
        for (QAction *action : menu.actions())
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }

    TestHome home;
    FakeFeedback feedback;
    RecordingSheetHost host;
    const ListFixture::Characters c;
    JudgementFixture::ActiveList active{c};
    KanjiDictionary dictionary;
    QTemporaryDir pages;
    std::vector<ReportFixture::Launch> launches;
    UserKanjiExclusionFile exclusions{dictionary};
    ResultReportExporter browser{std::make_unique<ReportFixture::RecordingLauncher>(launches), pages.path()};
    ListSheetPopupMenu menu{&active.model, &active.selection, {host, exclusions, browser}};
};

} // namespace

TEST_F(ListSheetPopupMenuTest, TheFixedSubmenus)
{
    EXPECT_EQ(titles(menu), (QStringList{u"現在選択中の名前を"_qs, u"おなまえリストシートの名前の並び換え"_qs,
                                         u"おなまえリストシートの名前の操作"_qs, u"シートの表示切替"_qs}));
    EXPECT_EQ(titles(*submenu(u"現在選択中の名前を"_qs)),
              (QStringList{u"削除する"_qs, u"お気に入りの状態を反転"_qs, u"姓名判断シートに追加"_qs}));
    const QStringList sorts = titles(*submenu(u"おなまえリストシートの名前の並び換え"_qs));
    EXPECT_EQ(sorts.size(), 16);
    EXPECT_EQ(sorts.first(), u"チェック順"_qs);
    EXPECT_EQ(sorts.last(), u"イニシャル順"_qs);
    EXPECT_EQ(titles(*submenu(u"おなまえリストシートの名前の操作"_qs)).last(), u"お気に入りの名前を詳細表示"_qs);
    EXPECT_EQ(titles(*submenu(u"シートの表示切替"_qs)).last(), u"漢字辞書カスタマイズシート"_qs);
    EXPECT_EQ(menu.getPopupRow(), -1);
}

TEST_F(ListSheetPopupMenuTest, OneSubmenuPerCharacterOfTheGivenName)
{
    EXPECT_FALSE(menu.showFor(QPoint(10, 10)));
    NameListSheet names;
    ListFixture::append(names, c.tanaka, {{&c.hiro}, {&c.kou, &c.shi, &c.mi}, {&c.yuki, &c.mi}});
    NameListTableModel model(names);
    QItemSelectionModel selection(&model);
    ListSheetPopupMenu popup(&model, &selection, {host, exclusions, browser});
    const int counts[] = {1, 3, 2};
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(popup.prepareFor(row));
        EXPECT_EQ(popup.characterMenuCount(), counts[row]);
        EXPECT_EQ(titles(popup).size(), 4 + counts[row]);
        EXPECT_EQ(popup.getPopupRow(), row);
    }
    EXPECT_EQ(popup.characterMenu(0)->title(), u"「雪」"_qs);
    EXPECT_EQ(popup.characterMenu(1)->title(), u"「美」"_qs);
    EXPECT_EQ(
        titles(*popup.characterMenu(1)),
        (QStringList{u"を持つ名前を上にもってくる"_qs, u"を持つ名前をお気に入りに追加して上にもってくる"_qs,
                     u"を持つ名前を削除"_qs, u"を持つ名前をお気に入りに追加"_qs, u"を持つ名前をお気に入りからはずす"_qs,
                     u"を漢字辞書に追加する"_qs, u"を漢字辞書から削除する"_qs, u"をオンライン辞書で調べる"_qs}));
}

TEST_F(ListSheetPopupMenuTest, CharacterItemsMarkTheNamesWithThatCharacter)
{
    ASSERT_TRUE(menu.prepareFor(3)); // 美
    trigger(menu.characterMenu(0), u"を持つ名前をお気に入りに追加して上にもってくる"_qs);
    EXPECT_EQ(ListFixture::givenNames(active.list).first(), u"美"_qs);
    EXPECT_EQ(ListFixture::favouriteNames(active.list), QStringList{u"美"_qs});
    menu.runCharacterAction(1, 2); // beyond the one-character name: nothing
    EXPECT_EQ(active.list.size(), 4);
}

TEST_F(ListSheetPopupMenuTest, ExcludingACharacterWritesTheFileAndTakesItOutOfTheSearchAtOnce)
{
    ASSERT_TRUE(userSelectionHas(u"浩"_qs, 10));
    ASSERT_TRUE(menu.prepareFor(2)); // 浩之
    trigger(menu.characterMenu(0), u"を漢字辞書から削除する"_qs);
    EXPECT_FALSE(userSelectionHas(u"浩"_qs, 10));
    EXPECT_TRUE(userSelectionHas(u"之"_qs, 3));
    EXPECT_TRUE(
        readFile(UserKanjiExclusionFile::filePath()).contains(QStringLiteral("DELETE_KANJILIST,String,浩").toUtf8()));
    trigger(menu.characterMenu(0), u"を漢字辞書に追加する"_qs);
    EXPECT_TRUE(userSelectionHas(u"浩"_qs, 10));
    EXPECT_FALSE(readFile(UserKanjiExclusionFile::filePath()).contains(QStringLiteral("浩").toUtf8()));
}

TEST_F(ListSheetPopupMenuTest, OnlineLookupOpensTheEncodedAddressWithoutAShell)
{
    ASSERT_TRUE(menu.prepareFor(2));
    trigger(menu.characterMenu(1), u"をオンライン辞書で調べる"_qs);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].arguments.last(), AppEnvironment::dictionaryQuery() + u"MT=%C7%B7"_qs);
    EXPECT_NE(launches[0].program, u"sh"_qs);
}

TEST_F(ListSheetPopupMenuTest, NameItemsAndListOperations)
{
    QSignalSpy added(&menu, &ListSheetPopupMenu::addToNameJudgementRequested);
    QSignalSpy shown(&menu, &ListSheetPopupMenu::favouritesReportRequested);
    active.select(1);
    trigger(submenu(u"現在選択中の名前を"_qs), u"お気に入りの状態を反転"_qs);
    EXPECT_EQ(ListFixture::favouriteNames(active.list), QStringList{u"雪"_qs});
    EXPECT_EQ(feedback.messagesOf(u"setStatusText"_qs).last(), u"雪(ゆき)をお気に入りに追加しました"_qs);
    trigger(submenu(u"現在選択中の名前を"_qs), u"姓名判断シートに追加"_qs);
    trigger(submenu(u"おなまえリストシートの名前の操作"_qs), u"お気に入りの名前を詳細表示"_qs);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(shown.count(), 1);
    trigger(submenu(u"おなまえリストシートの名前の操作"_qs), u"お気に入りでない名前を削除"_qs);
    EXPECT_EQ(ListFixture::givenNames(active.list), QStringList{u"雪"_qs});
    active.select(0);
    trigger(submenu(u"現在選択中の名前を"_qs), u"削除する"_qs);
    EXPECT_EQ(active.list.size(), 0);
    EXPECT_EQ(feedback.messagesOf(u"setStatusText"_qs).last(), u"雪(ゆき)を削除しました"_qs);
}

TEST_F(ListSheetPopupMenuTest, SortAndSheetItems)
{
    trigger(submenu(u"おなまえリストシートの名前の並び換え"_qs), u"名順(読み)"_qs);
    EXPECT_EQ(ListFixture::readings(active.list), (QStringList{u"こうし"_qs, u"ひろ"_qs, u"み"_qs, u"ゆき"_qs}));
    QSignalSpy triggered(host.action(Command::DetailJudgeDialog), &QAction::triggered);
    trigger(submenu(u"シートの表示切替"_qs), u"姓名判断シート"_qs);
    EXPECT_EQ(triggered.count(), 1);
}
