/*
 * Checks NameDictionary, which loads names as runs of kanji identifiers resolved through a
 * KanjiDictionary, each run closed by a negative marker for the sex. It then searches the names by
 * sex, reading initial, stroke limit, counting method, characters and readings. The kanji
 * dictionary is loaded in SetUp before any names, since names are built from its entries. A name's
 * reading is its characters' readings joined, as in 悠真/ゆうま.
 */
#include "dictionary/NameDictionary.h"

#include "dictionary/KanjiDictionary.h"
#include "support/DictionaryFixture.h"
#include "support/FakeFeedback.h"

#include <gtest/gtest.h>

namespace {

using DictionaryFixture::intBytes;
using DictionaryFixture::record;

// Calls value(), so it requires a search result to be present; each name renders as
// characters/reading, in result order.
QStringList texts(const std::optional<NameSearchResultList> &names)
{
    QStringList result;
    for (const NameEntry *name : names.value())
        result.append(name->getCharacters() + u'/' + name->getReading());
    return result;
}

class NameDictionaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DictionaryFixture::loadKanji(
            kanji, DictionaryFixture::kanjiBytes({
                       record(10, QStringLiteral("悠"), QStringLiteral("ゆう"), 11, 11, KanjiEntry::NATURAL_KANJI),
                       record(11, QStringLiteral("真"), QStringLiteral("ま"), 10, 10, KanjiEntry::NATURAL_KANJI),
                       record(12, QStringLiteral("翔"), QStringLiteral("しょう"), 12, 12, KanjiEntry::NATURAL_KANJI),
                       record(13, QStringLiteral("太"), QStringLiteral("た"), 4, 4, KanjiEntry::NATURAL_KANJI),
                       record(14, QStringLiteral("花"), QStringLiteral("か"), 7, 10, KanjiEntry::NATURAL_KANJI),
                       record(15, QStringLiteral("子"), QStringLiteral("こ"), 3, 3, KanjiEntry::NATURAL_KANJI),
                       record(16, QStringLiteral("鬼"), QStringLiteral("き"), 10, 10, KanjiEntry::KNOWN_ONLY),
                       record(17, QStringLiteral("き"), QStringLiteral("き"), 4, 4, KanjiEntry::HIRAGANA),
                       record(18, QStringLiteral("翔"), QStringLiteral("と"), 12, 12, KanjiEntry::NATURAL_KANJI),
                   }));
    }

    void loadNames(std::initializer_list<int> values) { DictionaryFixture::loadNames(names, kanji, intBytes(values)); }

    FakeFeedback feedback;
    KanjiDictionary kanji;
    NameDictionary names;
};

TEST_F(NameDictionaryTest, MarkersEndNamesAndSayForWhom)
{
    // -2 files a name for boys, -1 for girls, and -3 and -4 for both; dropped runs do not disturb
    // the names that follow.
    loadNames({10, 11, -2,                 // 悠真, boys
               14, 15, -1,                 // 花子, girls
               12, -4,                     // 翔, both
               17, -3,                     // き, both
               10, 16, -2,                 // contains a character not for names: dropped
               13, -2,                     // loads normally after the dropped one
               -1,                         // no characters: no name
               99, 15, -1,                 // unknown identifier: dropped
               13, 13, 13, 13, 13, 13, -2, // six characters: longer than any given name, dropped
               10, 11});                   // after the last marker: no name
    ASSERT_TRUE(names.isLoaded());
    EXPECT_EQ(texts(names.searchNames(Sex::MALE, {}, 0, CountingMethod::NEW_FORM)),
              QStringList({QStringLiteral("悠真/ゆうま"), QStringLiteral("翔/しょう"), QStringLiteral("き/き"),
                           QStringLiteral("太/た")}));
    EXPECT_EQ(texts(names.searchNames(Sex::FEMALE, {}, 0, CountingMethod::NEW_FORM)),
              QStringList({QStringLiteral("花子/かこ"), QStringLiteral("翔/しょう"), QStringLiteral("き/き")}));
    // A name for both sexes is one object shared by the two lists, so the pointers compare equal.
    EXPECT_EQ(names.boysNames()[1], names.girlsNames()[1]); // one object in both lists
    // With no sex given, the search here returns four names.
    EXPECT_EQ(texts(names.searchNames(Sex::UNSPECIFIED, {}, 0, CountingMethod::NEW_FORM)).size(), 4);
}

TEST_F(NameDictionaryTest, SearchesFilterInOrder)
{
    // Loaded names: 悠真, 翔太, 翔 and 太悠真 for boys, 花子 for girls, and 翔太 again with 翔 read と through
    // identifier 18.
    loadNames({10, 11, -2, 12, 13, -2, 12, -2, 13, 10, 11, -2, 14, 15, -1, 18, 13, -2});
    // 悠真 21, 翔太 16, 翔 12, 太悠真 25, 翔太(と) 16 strokes.
    EXPECT_EQ(texts(names.searchNames(Sex::MALE, QStringLiteral("S"), 0, CountingMethod::NEW_FORM)),
              QStringList({QStringLiteral("翔太/しょうた"), QStringLiteral("翔/しょう")}));
    // The stroke count is an upper bound: 21 keeps all but 太悠真 (25), 20 also drops 悠真 (21), and 0
    // sets no limit.
    EXPECT_EQ(texts(names.searchNames(Sex::MALE, {}, 21, CountingMethod::NEW_FORM)).size(), 4);
    EXPECT_EQ(texts(names.searchNames(Sex::MALE, {}, 20, CountingMethod::NEW_FORM)).size(), 3);

    // Codes are matched by position and zero slots are ignored, so 翔 first matches 翔太, 翔 and 翔太
    // read とた.
    NameDictionary::CharacterCodes codes{};
    codes[0] = u'翔';
    EXPECT_EQ(texts(names.searchNamesByCharacters(codes, Sex::MALE, {}, 0, CountingMethod::NEW_FORM)).size(), 3);
    codes[1] = u'太';
    // Adding 太 in second place together with initial T leaves only the と reading.
    EXPECT_EQ(texts(names.searchNamesByCharacters(codes, Sex::MALE, QStringLiteral("T"), 0, CountingMethod::NEW_FORM)),
              QStringList({QStringLiteral("翔太/とた")}));

    NameDictionary::Readings readings;
    // Readings are positional too: ま as the third reading matches 太悠真 but not 悠真, whose ま is
    // second.
    readings[2] = QStringLiteral("ま");
    EXPECT_EQ(texts(names.searchNamesByReadings(readings, Sex::MALE, {}, 0, CountingMethod::NEW_FORM)),
              QStringList({QStringLiteral("太悠真/たゆうま")}));
    // Clearing slot 2 before setting slot 0 limits the combined search to 翔, 太 and しょう.
    readings[2].clear();
    readings[0] = QStringLiteral("しょう");
    EXPECT_EQ(
        texts(names.searchNamesByCharactersAndReadings(codes, readings, Sex::MALE, {}, 0, CountingMethod::NEW_FORM)),
        QStringList({QStringLiteral("翔太/しょうた")}));
    // 花子 has 10 strokes in new forms and 13 in old forms.
    EXPECT_EQ(texts(names.searchNames(Sex::FEMALE, {}, 12, CountingMethod::NEW_FORM)).size(), 1);
    // Under old forms 花 counts 10, so 花子 reaches 13 and exceeds 12.
    EXPECT_EQ(texts(names.searchNames(Sex::FEMALE, {}, 12, CountingMethod::OLD_FORM)).size(), 0);
}

TEST_F(NameDictionaryTest, NothingBeforeLoading)
{
    // Before loading, a search returns no value rather than an empty list.
    EXPECT_FALSE(names.searchNames(Sex::MALE, {}, 0, CountingMethod::NEW_FORM).has_value());
    EXPECT_FALSE(names.isLoaded());
}

TEST_F(NameDictionaryTest, ProgressEvery4388KeptNames)
{
    QByteArray bytes;
    for (int i = 0; i < 4388 * 2 + 5; ++i)
        bytes += intBytes({13, -2});
    bytes += intBytes({16, -2}); // dropped names do not count
    // Clearing drops the calls made while SetUp loaded the kanji dictionary, so only the name
    // load's reports are checked.
    feedback.calls.clear();
    DictionaryFixture::loadNames(names, kanji, bytes);
    EXPECT_EQ(feedback.progressValues(), (std::vector<int>{0, 5, 100}));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("setProgressNow")).size(), 3u);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).back(), u"名前辞書ファイルの読込100％完了");
    // The trailing name with 鬼, which is known only, is dropped, leaving 8781 boys' names.
    EXPECT_EQ(names.boysNames().size(), 4388u * 2 + 5);
}

} // namespace
