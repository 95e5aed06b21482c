/*
 * Checks KanjiDictionary against small record sets built in memory by DictionaryFixture. It covers
 * which record a character or identifier resolves to, how user entries merge a character's
 * readings, and what stroke queries return for each mode, counting method and readings flag. It
 * also covers how text is judged against a character class, the static list filters, and how
 * loading copes with truncation, unusual identifiers and progress reporting. The fixture loads
 * twelve sample records before each test. Load tests build their own dictionary with a
 * FakeFeedback alive to record progress values and status messages.
 */
#include "dictionary/KanjiDictionary.h"

#include "support/DictionaryFixture.h"
#include "support/FakeFeedback.h"

#include <gtest/gtest.h>
#include <span>

namespace {

using DictionaryFixture::record;

// Renders entries as space-separated character:reading pairs in list order, so one string
// comparison checks both membership and order; trimmed drops the final space, and an empty span
// gives an empty string.
QString characters(std::span<const KanjiEntry *const> entries)
{
    QString text;
    for (const KanjiEntry *entry : entries)
        text += entry->getCharacter() + u':' + entry->getReading() + u' ';
    return text.trimmed();
}

// Queries return a null list when nothing matches; it renders as an empty string so it can be
// compared like an empty result.
QString characters(const KanjiDictionary::EntryList *entries)
{
    return entries ? characters(*entries) : QString();
}

// A handful of characters: 一 with three readings, 禰 whose first record is not for names,
// 本 (5), 田 (5), 汁 (5 new, 6 old), kana and a symbol.
std::vector<KanjiRecord> sampleRecords()
{
    // Arguments are identifier, character, reading, new-form strokes, old-form strokes and
    // category. File order matters: the first record of a character becomes its primary entry, and
    // 本:ほん from identifier 12 only shows when all readings are asked for. ヶ carries the bare
    // category 5, which the tests expect no mode and no name lookup to accept.
    return {
        record(1, QStringLiteral("一"), QStringLiteral("いち"), 1, 1, KanjiEntry::NATURAL_KANJI),
        record(2, QStringLiteral("本"), QStringLiteral("もと"), 5, 5, KanjiEntry::NAME_KANJI),
        record(3, QStringLiteral("一"), QStringLiteral("ひと"), 1, 1, KanjiEntry::NATURAL_KANJI),
        record(4, QStringLiteral("禰"), QStringLiteral("でい"), 19, 19, KanjiEntry::KNOWN_ONLY),
        record(5, QStringLiteral("禰"), QStringLiteral("ね"), 19, 19, KanjiEntry::NAME_KANJI),
        record(6, QStringLiteral("田"), QStringLiteral("た"), 5, 5, KanjiEntry::NATURAL_KANJI),
        record(7, QStringLiteral("汁"), QStringLiteral("じゅう"), 5, 6, KanjiEntry::NAME_KANJI),
        record(8, QStringLiteral("一"), QStringLiteral("かず"), 1, 1, KanjiEntry::NATURAL_KANJI),
        record(9, QStringLiteral("あ"), QStringLiteral("あ"), 3, 3, KanjiEntry::HIRAGANA),
        record(10, QStringLiteral("ア"), QStringLiteral("ア"), 2, 2, KanjiEntry::KATAKANA),
        record(11, QStringLiteral("ヶ"), QStringLiteral("か"), 3, 3, 5),
        record(12, QStringLiteral("本"), QStringLiteral("ほん"), 5, 5, KanjiEntry::NAME_KANJI),
    };
}

class KanjiDictionaryTest : public ::testing::Test
{
protected:
    // Loading in SetUp gives every test the same twelve records; feedback is declared before
    // dictionary, so it is built first and destroyed last.
    void SetUp() override { DictionaryFixture::loadKanji(dictionary, DictionaryFixture::kanjiBytes(sampleRecords())); }
    FakeFeedback feedback;
    KanjiDictionary dictionary;
};

TEST_F(KanjiDictionaryTest, FirstRecordOfACharacterIsItsPrimaryEntry)
{
    ASSERT_TRUE(dictionary.isLoaded());
    EXPECT_EQ(dictionary.recordCount(), 12);
    EXPECT_EQ(dictionary.findByCharacter(u'一')->getReading(), u"いち");
    EXPECT_EQ(dictionary.findById(3)->getReading(), u"ひと");
    // Identifier 3 is a natural kanji, so the name-dictionary lookup accepts it although it is not
    // 一's primary; 4 is known-only and 11 has no category, so both give null.
    EXPECT_EQ(dictionary.findForNameDictionary(3)->getReading(), u"ひと");
    EXPECT_EQ(dictionary.findForNameDictionary(4), nullptr); // known only, not for names
    EXPECT_EQ(dictionary.findForNameDictionary(11), nullptr);
    EXPECT_EQ(dictionary.findById(11)->getCharacter(), u"ヶ");
    EXPECT_EQ(dictionary.findById(99), nullptr);
    // All records of a character come back in file order (identifiers 1, 3, 8), while ヶ, found by
    // identifier above, lists none.
    EXPECT_EQ(characters(dictionary.entriesForCharacter(u'一')), u"一:いち 一:ひと 一:かず");
    EXPECT_TRUE(dictionary.entriesForCharacter(u'ヶ').empty());
}

TEST_F(KanjiDictionaryTest, UserEntriesGatherEveryReading)
{
    // 一's three records merge into one user entry filed under new-form count 1, carrying the
    // primary's identifier 1 and every reading joined with slashes.
    const auto *users = dictionary.userEntriesByNewStrokes().find(1);
    ASSERT_NE(users, nullptr);
    ASSERT_EQ(users->size(), 1u);
    EXPECT_EQ(users->front()->joinedText(), u"いち/ひと/かず");
    EXPECT_EQ(users->front()->getId(), 1);
    // 禰's first record is not for names: no user entry, but its later record is still a name kanji.
    EXPECT_EQ(dictionary.userEntriesByNewStrokes().find(19), nullptr);
    // With all readings the later name record 禰:ね is listed; without them only primaries count,
    // and 禰's primary is known-only, so the query yields null rather than an empty list.
    EXPECT_EQ(characters(dictionary.queryByStrokes(19, NameDataMode::ALL_NAME_KANJI, CountingMethod::NEW_FORM, true)),
              u"禰:ね");
    EXPECT_EQ(dictionary.queryByStrokes(19, NameDataMode::ALL_NAME_KANJI, CountingMethod::NEW_FORM, false), nullptr);
    // Old-form filing of the user entries.
    ASSERT_NE(dictionary.userEntriesByOldStrokes().find(6), nullptr);
    EXPECT_EQ(dictionary.userEntriesByOldStrokes().find(6)->front()->getCharacter(), u"汁");
}

TEST_F(KanjiDictionaryTest, StrokeQueriesByModeMethodAndReadings)
{
    struct Case
    {
        int strokes;
        NameDataMode mode;
        CountingMethod method;
        bool all;
        const char16_t *expected;
    };
    // At five new-form strokes the primaries 本, 田, 汁 come in file order, and asking for all
    // readings appends 本:ほん. Counting old forms moves 汁 to six, and natural-kanji mode keeps only
    // 田 because 本 and 汁 are name kanji. User selection at one stroke lists all of 一's readings
    // only when all are asked for.
    const Case cases[] = {
        {5, NameDataMode::ALL_NAME_KANJI, CountingMethod::NEW_FORM, false, u"本:もと 田:た 汁:じゅう"},
        {5, NameDataMode::ALL_NAME_KANJI, CountingMethod::NEW_FORM, true, u"本:もと 田:た 汁:じゅう 本:ほん"},
        {5, NameDataMode::ALL_NAME_KANJI, CountingMethod::OLD_FORM, false, u"本:もと 田:た"},
        {6, NameDataMode::ALL_NAME_KANJI, CountingMethod::OLD_FORM, false, u"汁:じゅう"},
        {5, NameDataMode::NATURAL_KANJI, CountingMethod::NEW_FORM, true, u"田:た"},
        {1, NameDataMode::NATURAL_KANJI, CountingMethod::NEW_FORM, false, u"一:いち"},
        {3, NameDataMode::HIRAGANA, CountingMethod::NEW_FORM, false, u"あ:あ"},
        {2, NameDataMode::KATAKANA, CountingMethod::OLD_FORM, true, u"ア:ア"},
        {2, NameDataMode::KANA, CountingMethod::NEW_FORM, false, u"ア:ア"},
        {1, NameDataMode::USER_SELECTION, CountingMethod::NEW_FORM, true, u"一:いち 一:ひと 一:かず"},
        {1, NameDataMode::USER_SELECTION, CountingMethod::NEW_FORM, false, u"一:いち"},
    };
    // The streamed values name the failing case, since the table loop gives no other trace.
    for (const Case &c : cases)
        EXPECT_EQ(characters(dictionary.queryByStrokes(c.strokes, c.mode, c.method, c.all)),
                  QString::fromUtf16(c.expected))
            << c.strokes << " mode " << int(c.mode) << " method " << int(c.method) << " all " << c.all;

    // These three modes give null even at a count that has entries, as does a count no record has.
    for (const NameDataMode mode :
         {NameDataMode::NAME_DICTIONARY, NameDataMode::TYPED_NAME_CHECKED, NameDataMode::TYPED_NAME})
        EXPECT_EQ(dictionary.queryByStrokes(5, mode, CountingMethod::NEW_FORM, true), nullptr) << int(mode);
    EXPECT_EQ(dictionary.queryByStrokes(7, NameDataMode::ALL_NAME_KANJI, CountingMethod::NEW_FORM, true), nullptr);
}

TEST_F(KanjiDictionaryTest, DisabledUserEntriesLeaveTheSelectionAfterARebuild)
{
    // Disables every user entry filed under one stroke, which here is only 一's.
    for (UserKanjiEntry *user : *dictionary.userEntriesByNewStrokes().find(1))
        user->setEnabled(false);
    // The selection is computed at rebuild time, so disabling alone changes nothing until
    // rebuildUserIndex runs.
    EXPECT_NE(dictionary.queryByStrokes(1, NameDataMode::USER_SELECTION, CountingMethod::NEW_FORM, true),
              nullptr); // as last rebuilt
    dictionary.rebuildUserIndex();
    EXPECT_EQ(dictionary.queryByStrokes(1, NameDataMode::USER_SELECTION, CountingMethod::NEW_FORM, true), nullptr);
    // Without all readings, the user selection at five strokes still lists the primaries of the
    // enabled entries 本, 田 and 汁.
    EXPECT_EQ(characters(dictionary.queryByStrokes(5, NameDataMode::USER_SELECTION, CountingMethod::NEW_FORM, false)),
              u"本:もと 田:た 汁:じゅう");
}

TEST_F(KanjiDictionaryTest, StrokeIndexesIterateLargestCountFirst)
{
    std::vector<int> keys;
    // Keys come from the new-form counts of the user entries: 19 is absent because 禰 has none, and
    // iteration runs from 5 down to 1.
    for (const auto &[strokes, users] : dictionary.userEntriesByNewStrokes())
        keys.push_back(strokes);
    EXPECT_EQ(keys, (std::vector<int>{5, 3, 2, 1}));
}

TEST_F(KanjiDictionaryTest, TextInCharacterClass)
{
    // Each character is judged by its primary entry: 本 and 田 are both name characters, but 本 is a
    // name kanji, not a natural one.
    EXPECT_TRUE(dictionary.isTextInCharacterClass(QStringLiteral("本田"), CharacterClass::NAME_CHARACTER));
    EXPECT_FALSE(
        dictionary.isTextInCharacterClass(QStringLiteral("本田"), CharacterClass::NATURAL_KANJI)); // 本 is not natural
    EXPECT_FALSE(dictionary.isTextInCharacterClass(QStringLiteral("禰"),
                                                   CharacterClass::NAME_CHARACTER)); // judged by its primary entry
    EXPECT_FALSE(
        dictionary.isTextInCharacterClass(QStringLiteral("本x"), CharacterClass::ANY_KNOWN)); // unknown character
    // Empty text passes any class because no character can fail; a single unknown character fails
    // even ANY_KNOWN.
    EXPECT_TRUE(dictionary.isTextInCharacterClass(QString(), CharacterClass::HIRAGANA));
    EXPECT_TRUE(dictionary.isTextInCharacterClass(QStringLiteral("あア"), CharacterClass::KANA));
}

TEST_F(KanjiDictionaryTest, ListFilters)
{
    // The filters are static and work on a copied list, here 本:もと 田:た 汁:じゅう 本:ほん.
    const KanjiDictionary::EntryList all = *dictionary.queryByStrokes(5, NameDataMode::ALL_NAME_KANJI,
                                                                      CountingMethod::NEW_FORM, true);
    // A maximum reading length of 2 drops only じゅう, which is three characters long; the cast lets
    // the pointer overload of characters take the returned list.
    EXPECT_EQ(characters(&(const KanjiDictionary::EntryList &)KanjiDictionary::filterByMaxReadingLength(all, 2)),
              u"本:もと 田:た 本:ほん");
    EXPECT_EQ(KanjiDictionary::filterByCharacterCode(all, u'本').size(), 2u);
    EXPECT_EQ(KanjiDictionary::filterByReading(all, QStringLiteral("た")).size(), 1u);
    // The initial filter takes a Latin letter, so H matches only ほん.
    EXPECT_EQ(KanjiDictionary::filterByInitial(all, QStringLiteral("H")).front()->getReading(), u"ほん");
}

TEST(KanjiDictionaryLoad, TruncatedResourceKeepsTheCompleteRecords)
{
    FakeFeedback feedback;
    KanjiDictionary dictionary;
    const QByteArray bytes = DictionaryFixture::kanjiBytes(sampleRecords());
    // Cutting three bytes leaves the last record incomplete; that record is dropped, the eleven
    // before it load, and progress and status still finish at 100.
    DictionaryFixture::loadKanji(dictionary, bytes.left(bytes.size() - 3));
    EXPECT_TRUE(dictionary.isLoaded());
    EXPECT_EQ(dictionary.recordCount(), 11);
    EXPECT_EQ(feedback.progressValues().back(), 100);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).back(), u"辞書ファイルの読込100％完了");
}

// Identifiers beyond the usual range and repeated ones, and texts left empty.
TEST(KanjiDictionaryLoad, UnusualIdentifiersAndEmptyTexts)
{
    FakeFeedback feedback;
    KanjiDictionary dictionary;
    // Identifiers -3 and 1 << 20 lie outside the sample's range, identifier 7 appears twice, and
    // one reading and one character are null.
    DictionaryFixture::loadKanji(
        dictionary, DictionaryFixture::kanjiBytes({
                        record(-3, QStringLiteral("一"), QStringLiteral("いち"), 1, 1, KanjiEntry::NATURAL_KANJI),
                        record(1 << 20, QStringLiteral("本"), QStringLiteral("もと"), 5, 5, KanjiEntry::NAME_KANJI),
                        record(7, QStringLiteral("田"), QStringLiteral("た"), 5, 5, KanjiEntry::KNOWN_ONLY),
                        record(7, QStringLiteral("田"), QString(), 5, 5, KanjiEntry::NAME_KANJI),
                        record(8, QString(), QStringLiteral("なし"), 2, 2, KanjiEntry::NAME_KANJI),
                    }));
    ASSERT_EQ(dictionary.recordCount(), 5);
    EXPECT_EQ(dictionary.findById(-3)->getReading(), u"いち");
    EXPECT_EQ(dictionary.findForNameDictionary(1 << 20)->getCharacter(), u"本");
    EXPECT_EQ(dictionary.findById((1 << 20) + 1), nullptr);
    // The last record with an identifier is the one found by it; the first of a character is its primary.
    const KanjiEntry *repeated = dictionary.findById(7);
    EXPECT_TRUE(repeated->getReading().isNull());
    EXPECT_EQ(repeated->getInitial(), u"?");
    EXPECT_EQ(dictionary.findForNameDictionary(7), repeated);
    EXPECT_EQ(dictionary.findByCharacter(u'田')->getReading(), u"た");
    EXPECT_EQ(characters(dictionary.entriesForCharacter(u'田')), u"田:た 田:");
    // A record without a character is filed under code 0.
    EXPECT_TRUE(dictionary.findById(8)->getCharacter().isNull());
    // A null character is filed under code 0, so looking up 0 finds that record.
    EXPECT_EQ(dictionary.findByCharacter(0), dictionary.findById(8));
}

// A user entry takes the later readings usable in names of exactly its character and new-form count,
// each reading once.
TEST(KanjiDictionaryLoad, UserEntriesTakeOnlyReadingsOfTheSameCharacterAndCount)
{
    FakeFeedback feedback;
    KanjiDictionary dictionary;
    // Only record 8 joins 一's user entry. Record 2 repeats いち, 3 has another count, 4 another
    // text, 5 is known-only and 7 has no category. Hiragana 8 is accepted, which gives いち/かず.
    DictionaryFixture::loadKanji(
        dictionary,
        DictionaryFixture::kanjiBytes({
            record(1, QStringLiteral("一"), QStringLiteral("いち"), 1, 1, KanjiEntry::NATURAL_KANJI),
            record(2, QStringLiteral("一"), QStringLiteral("いち"), 1, 1, KanjiEntry::NAME_KANJI),   // its own reading
            record(3, QStringLiteral("一"), QStringLiteral("ひと"), 2, 2, KanjiEntry::NAME_KANJI),   // another count
            record(4, QStringLiteral("一々"), QStringLiteral("かず"), 1, 1, KanjiEntry::NAME_KANJI), // another text
            record(5, QStringLiteral("一"), QStringLiteral("はじめ"), 1, 1, KanjiEntry::KNOWN_ONLY), // not for names
            record(7, QStringLiteral("一"), QStringLiteral("ひとつ"), 1, 1, 5),                      // no category
            record(8, QStringLiteral("一"), QStringLiteral("かず"), 1, 1, KanjiEntry::HIRAGANA),
        }));
    const auto *users = dictionary.userEntriesByNewStrokes().find(1);
    ASSERT_NE(users, nullptr);
    ASSERT_EQ(users->size(), 1u);
    EXPECT_EQ(users->front()->joinedText(), u"いち/かず");
    // Record 3's count of 2 does not start a user entry of its own, as it is not 一's first record.
    EXPECT_EQ(dictionary.userEntriesByNewStrokes().find(2), nullptr);
}

TEST(KanjiDictionaryLoad, ProgressEvery972RecordsHeldAt100)
{
    FakeFeedback feedback;
    std::vector<KanjiRecord> records;
    // 972 × 23 = 22356 records with distinct characters from U+4E00 on and stroke counts cycling
    // through 1 to 20.
    for (int i = 0; i < 972 * 23; ++i)
        records.push_back(record(i, QString(QChar(0x4E00 + i)), QStringLiteral("あ"), 1 + i % 20, 1 + i % 20, 1));
    KanjiDictionary dictionary;
    DictionaryFixture::loadKanji(dictionary, DictionaryFixture::kanjiBytes(records));
    const std::vector<int> progress = feedback.progressValues();
    ASSERT_EQ(progress.size(), 24u); // before the 972nd, 1944th, ... record, then the end
    // Each report adds 5 %, so report k reads 5k: 5 at the first, 100 at the twentieth, and later
    // ones capped.
    EXPECT_EQ(progress[0], 0);
    EXPECT_EQ(progress[1], 5);
    EXPECT_EQ(progress[20], 100);
    EXPECT_EQ(progress[22], 100); // 110 % held at 100
    // A status text accompanies each progress value; the second one reads 5 %.
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText"))[1], u"辞書ファイルの読込5％完了");
}

} // namespace
