/*
 * Checks UserKanjiExclusionFile, which saves the disabled user kanji as a single DELETE_KANJILIST
 * line, loads that line back and applies it to the dictionary's user entries. The Kanji fixture
 * loads five entries into a fresh dictionary; its helpers find a user entry, list the disabled
 * characters and list what a user-selection search finds. The tests show that flags change the
 * search only once saved, that loading keeps the list without applying it, and that a failed read,
 * write or full disk leaves both the file and the search index as they were.
 */
#include "report/UserKanjiExclusionFile.h"

#include "support/DictionaryFixture.h"
#include "support/FakeFeedback.h"
#include "support/FullDisk.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Name kanji of 13, 7 and 7 strokes (in this filing order), a second reading of 花, and a character
// that is not for names.
struct Kanji
{
    // Members are built in declaration order: home first, then dictionary, then file, which takes
    // the dictionary.
    TestHome home;
    KanjiDictionary dictionary;
    UserKanjiExclusionFile file{dictionary};

    Kanji()
    {
        using DictionaryFixture::record;
        // 花 appears twice with different readings; 乙 is KNOWN_ONLY and so is not a name kanji.
        DictionaryFixture::loadKanji(
            dictionary, DictionaryFixture::kanjiBytes({
                            record(1, QStringLiteral("楓"), QStringLiteral("かえで"), 13, 13, KanjiEntry::NAME_KANJI),
                            record(2, QStringLiteral("花"), QStringLiteral("はな"), 7, 8, KanjiEntry::NATURAL_KANJI),
                            record(3, QStringLiteral("杏"), QStringLiteral("あん"), 7, 7, KanjiEntry::NAME_KANJI),
                            record(4, QStringLiteral("花"), QStringLiteral("か"), 7, 8, KanjiEntry::NATURAL_KANJI),
                            record(5, QStringLiteral("乙"), QStringLiteral("おつ"), 1, 1, KanjiEntry::KNOWN_ONLY),
                        }));
    }

    // User entries are grouped by new-form stroke count; this returns the first entry whose
    // character matches, or nullptr when none does.
    UserKanjiEntry *user(const QString &character) const
    {
        for (const auto &[strokes, entries] : dictionary.userEntriesByNewStrokes())
            for (UserKanjiEntry *entry : entries)
                if (entry->getCharacter() == character)
                    return entry;
        return nullptr;
    }

    QString disabled() const
    {
        QString characters;
        // Checked in the fixed order 楓, 花, 杏, so the result follows that order rather than the
        // order they were disabled in. disabled() dereferences user() without a check, so only
        // these three may be asked.
        for (const QString &c : {QStringLiteral("楓"), QStringLiteral("花"), QStringLiteral("杏")})
            if (!user(c)->isEnabled())
                characters += c;
        return characters;
    }

    // The characters a search over the user's selection finds at that count.
    QStringList searchable(int strokes) const
    {
        QStringList characters;
        // A null result from the query leaves the list empty.
        if (const auto *entries = dictionary.queryByStrokes(strokes, NameDataMode::USER_SELECTION,
                                                            CountingMethod::NEW_FORM, false))
            for (const KanjiEntry *entry : *entries)
                characters.append(entry->getCharacter());
        return characters;
    }
};

} // namespace

TEST(UserKanjiExclusionFile, WritesTheDisabledCharactersByStrokeCount)
{
    Kanji k;
    k.user(QStringLiteral("楓"))->setEnabled(false);
    k.user(QStringLiteral("花"))->setEnabled(false);
    k.file.saveUserDictionary();
    // The saved line lists characters by ascending stroke count, so 花 (7) comes before 楓 (13).
    EXPECT_EQ(readFile(UserKanjiExclusionFile::filePath()), QByteArray("DELETE_KANJILIST,String,花楓\n"));
    EXPECT_EQ(k.searchable(7), QStringList{QStringLiteral("杏")});

    // With true, the listed characters are enabled again; the saved value is then empty.
    k.file.applyDeleteList(QStringLiteral("楓花"), true);
    k.file.saveUserDictionary();
    EXPECT_EQ(readFile(UserKanjiExclusionFile::filePath()), QByteArray("DELETE_KANJILIST,String,\n"));
    EXPECT_EQ(k.searchable(7).size(), 2);
}

TEST(UserKanjiExclusionFile, SavedExclusionsComeBack)
{
    Kanji k;
    k.file.applyDeleteList(QStringLiteral("杏楓"), false);
    k.file.saveUserDictionary();
    // The characters are re-enabled after the save, so only the file still holds the list.
    k.file.applyDeleteList(QStringLiteral("杏楓"), true);

    k.file.loadUserDictionary();
    ASSERT_TRUE(k.file.deleteKanjiList());
    EXPECT_EQ(*k.file.deleteKanjiList(), QStringLiteral("杏楓"));
    // Loading only stores the list; it flags nothing.
    EXPECT_EQ(k.disabled(), QString()) << "loading alone changes no flag";
    k.file.applyDeleteList(k.file.deleteKanjiList(), false);
    // Applying the loaded list disables both characters; disabled() reports them in its own fixed
    // order.
    EXPECT_EQ(k.disabled(), QStringLiteral("楓杏"));
}

TEST(UserKanjiExclusionFile, ApplyingPassesOverUnknownCharactersAndRepeats)
{
    Kanji k;
    // 乙 and x are passed over, and the second 花 changes nothing further.
    k.file.applyDeleteList(QStringLiteral("花乙x花"), false);
    EXPECT_EQ(k.disabled(), QStringLiteral("花"));
    // An absent list changes no flag.
    k.file.applyDeleteList(std::nullopt, true);
    EXPECT_EQ(k.disabled(), QStringLiteral("花"));
    EXPECT_EQ(k.searchable(7).size(), 2) << "the index changes only when saved";
}

TEST(UserKanjiExclusionFile, WhatLoadingLeaves)
{
    struct Case
    {
        const char *name;
        std::optional<QByteArray> file;
        std::optional<QString> list;
        int errors;
    };
    // A missing file and a malformed number give an empty string. An empty value and a file
    // without the key give no list at all. A CRLF ending is stripped from the value.
    const Case cases[] = {
        {"no file", std::nullopt, QString(), 0},
        {"empty value", QByteArray("DELETE_KANJILIST,String,\n"), std::nullopt, 0},
        {"other keys only", QByteArray("OTHER,Integer,1\n"), std::nullopt, 0},
        {"text", QByteArray("DELETE_KANJILIST,String,花\r\n"), QStringLiteral("花"), 0},
        {"malformed number", QByteArray("DELETE_KANJILIST,String,花\nX,Integer,one\n"), QString(), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Kanji k;
        if (c.file)
            FullDisk::writeFile(UserKanjiExclusionFile::filePath(), *c.file);
        FakeFeedback feedback;
        k.file.loadUserDictionary();
        EXPECT_EQ(k.file.deleteKanjiList(), c.list) << c.name;
        ASSERT_EQ(int(feedback.callsOf(QStringLiteral("showError")).size()), c.errors) << c.name;
        if (c.errors) {
            EXPECT_EQ(feedback.calls[0].text, QStringLiteral("設定保存ファイルの読込に失敗しました。"));
            EXPECT_EQ(feedback.calls[0].title, QStringLiteral("設定保存ファイル読込エラー"));
        }
    }
}

// A file that failed to read must survive a later save untouched, even though the new selection
// already holds in this run.
TEST(UserKanjiExclusionFile, AFileThatFailedToReadIsNeverRewritten)
{
    Kanji k;
    const QByteArray unreadable("DELETE_KANJILIST,String,花\nX,Integer,one\n");
    FullDisk::writeFile(UserKanjiExclusionFile::filePath(), unreadable);
    FakeFeedback feedback;
    k.file.applySavedExclusions();
    k.file.applyDeleteList(QStringLiteral("楓"), false);
    k.file.saveUserDictionary();
    EXPECT_EQ(readFile(UserKanjiExclusionFile::filePath()), unreadable);
    EXPECT_TRUE(k.searchable(13).isEmpty()) << "the selection still applies to this run";

    // Once the file reads again, saving writes it.
    FullDisk::writeFile(UserKanjiExclusionFile::filePath(), "DELETE_KANJILIST,String,花\n");
    // Only 楓 is disabled now, because loading did not apply the file's 花, so the save writes 楓
    // alone.
    k.file.loadUserDictionary();
    k.file.saveUserDictionary();
    EXPECT_EQ(readFile(UserKanjiExclusionFile::filePath()), QByteArray("DELETE_KANJILIST,String,楓\n"));
}

TEST(UserKanjiExclusionFile, StartUpAppliesTheSavedListWithoutWriting)
{
    Kanji k;
    const QByteArray saved("OTHER,Integer,1\nDELETE_KANJILIST,String,花\n");
    FullDisk::writeFile(UserKanjiExclusionFile::filePath(), saved);
    // Reads and applies the saved list at start-up; the file keeps its bytes, including the OTHER
    // line.
    k.file.applySavedExclusions();
    EXPECT_EQ(k.disabled(), QStringLiteral("花"));
    EXPECT_EQ(k.searchable(7), QStringList{QStringLiteral("杏")});
    EXPECT_EQ(readFile(UserKanjiExclusionFile::filePath()), saved);
}

TEST(UserKanjiExclusionFile, FailedWriteKeepsTheFileAndTheIndex)
{
    Kanji k;
    // A plain file where the per-user folder should be: nothing can be created inside it.
    const QString folder = k.home.userFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    FullDisk::writeFile(folder, "not a folder");
    k.file.applyDeleteList(QStringLiteral("花"), false);
    k.file.saveUserDictionary();
    EXPECT_EQ(readFile(folder), QByteArray("not a folder"));
    // Both 7-stroke characters are still found, because the failed save did not rebuild the index.
    EXPECT_EQ(k.searchable(7).size(), 2);
}

TEST(UserKanjiExclusionFile, FullDiskKeepsThePreviousFileAndTheIndex)
{
    Kanji k;
    const QByteArray previous("DELETE_KANJILIST,String,杏\n");
    FullDisk::writeFile(UserKanjiExclusionFile::filePath(), previous);
    k.file.applySavedExclusions();
    ASSERT_EQ(k.searchable(7), QStringList{QStringLiteral("花")});
    k.file.applyDeleteList(QStringLiteral("花"), false);
    // The new file is some thirty bytes; 8 fit. The child answers what its search finds afterwards.
    const auto searchable = FullDisk::runWithFileSizeLimit(8, [&] {
        k.file.saveUserDictionary();
        return int(k.searchable(7).size());
    });
    EXPECT_EQ(searchable, 1) << "the indexes are not rebuilt after a failed save";
    EXPECT_EQ(readFile(UserKanjiExclusionFile::filePath()), previous);
}
