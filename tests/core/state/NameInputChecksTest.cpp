/*
 * Checks NameInputChecks against a small shared dictionary. checkFamilyName returns separate
 * messages for the family name and its reading. combined() joins them and passed() says both are
 * empty. checkKanjiPositions returns one string holding every error from the five kanji inputs,
 * with an empty string meaning no error. The tests cover missing, wrong-class, over-long and
 * out-of-enum inputs. A long pasted text is quoted shortened inside an otherwise full message.
 */
#include "state/NameInputChecks.h"

#include "dictionary/KanjiDictionary.h"
#include "support/DictionaryFixture.h"

#include <gtest/gtest.h>

namespace {

using NameInputChecks::checkFamilyName;
using NameInputChecks::checkKanjiPositions;
using SearchKind = NameDataChoices::SearchKind;

const KanjiDictionary &dictionary()
{
    // A function-local static, filled on the first call only. The isLoaded guard makes every later
    // test reuse it. The records hold four kanji, three hiragana and one katakana; their numeric
    // fields are passed as they stand.
    static KanjiDictionary loaded;
    if (!loaded.isLoaded()) {
        using DictionaryFixture::record;
        DictionaryFixture::loadKanji(loaded, DictionaryFixture::kanjiBytes({
                                                 record(1, QStringLiteral("山"), QStringLiteral("やま"), 3, 3, 2),
                                                 record(2, QStringLiteral("田"), QStringLiteral("た"), 5, 5, 2),
                                                 record(3, QStringLiteral("聖"), QStringLiteral("せい"), 13, 13, 2),
                                                 record(4, QStringLiteral("子"), QStringLiteral("こ"), 3, 3, 2),
                                                 record(5, QStringLiteral("や"), QStringLiteral("や"), 3, 3, 4),
                                                 record(6, QStringLiteral("ま"), QStringLiteral("ま"), 4, 4, 4),
                                                 record(7, QStringLiteral("だ"), QStringLiteral("だ"), 5, 5, 4),
                                                 record(8, QStringLiteral("ヤ"), QStringLiteral("や"), 2, 2, 3),
                                             }));
    }
    return loaded;
}

TEST(NameInputChecksTest, TheFamilyNameIsCheckedBeforeItsReading)
{
    struct Case
    {
        const char16_t *name;
        const char16_t *reading;
        const char16_t *combined;
    };
    // clang-format off
    const Case cases[] = {
        {u"", u"", u"姓が入力されていません\n"},
        {u"山田", u"", u"\n姓の読みが入力されていません"},
        {u"山田a", u"やまだ", u"\n姓(山田a)の中に不正な文字が含まれています。半角文字が使用されていないか確認してください。\n"},
        {u"山田", u"ヤまだ", u"\n\n姓の読み(ヤまだ)の中に不正な文字が含まれています。ひらがなが入力されているか確認してください。"},
        {u"山田 ", u"やまだ", u"\n姓(山田 )の中に不正な文字が含まれています。半角文字が使用されていないか確認してください。\n"},
        {u"", u"ヤ", u"姓が入力されていません\n"},
        {u"山田", u"やまだ", u"\n"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString() + " " + QString::fromUtf16(c.reading).toStdString());
        const auto errors = checkFamilyName(dictionary(), QString::fromUtf16(c.name), QString::fromUtf16(c.reading));
        EXPECT_EQ(errors.combined(), QString::fromUtf16(c.combined)) << QString::fromUtf16(c.name).toStdString();
        // combined() is the family-name message, a "\n", then the reading message. The reading is
        // judged only once the name passes, so "" with "ヤ" reports just the missing name. passed()
        // holds exactly when combined() is "\n", as for 山田 with やまだ. A trailing space or a
        // half-width letter in the name fails.
        EXPECT_EQ(errors.passed(), QString::fromUtf16(c.combined) == u"\n");
    }
}

// Errors from several positions pile up in one string, each led by "\n". With mask 31, "聖子" in the
// first input and "x" in the second give both messages. The first message counts the characters
// found (2) and quotes them.
TEST(NameInputChecksTest, KanjiPositionsAreCheckedAsFarAsTheLengthReaches)
{
    struct Case
    {
        std::array<const char16_t *, 5> texts;
        CharacterClass characterClass;
        SearchKind searchKind;
        int mask;
        const char16_t *error;
    };
    // clang-format off
    const Case cases[] = {
        // Three characters: the fourth position is not looked at.
        {{u"", u"", u"", u"聖子", u""}, CharacterClass::NAME_CHARACTER, SearchKind::Combination, 4, u""},
        {{u"聖子", u"", u"", u"", u""}, CharacterClass::NAME_CHARACTER, SearchKind::Combination, 31,
         u"\n漢字指定1文字目に2文字「聖子」が入力されています。\n1文字づつ入力してください。"},
        {{u"聖子", u"x", u"", u"", u""}, CharacterClass::NAME_CHARACTER, SearchKind::Combination, 31,
         u"\n漢字指定1文字目に2文字「聖子」が入力されています。\n1文字づつ入力してください。\n漢字指定2文字目の漢字「x」はお子様の名付けに使用できる漢字ではありません。"},
        {{u"聖", u"", u"", u"", u""}, CharacterClass::HIRAGANA, SearchKind::Combination, 2, u"\n漢字指定1文字目の漢字「聖」はひらがなではありません。"},
        {{u"x", u"", u"", u"", u""}, CharacterClass::ANY_KNOWN, SearchKind::TypedName, 2, u"\n漢字指定1文字目の漢字「x」はではありません。"},
        {{u"聖", u"", u"子", u"", u""}, CharacterClass::NAME_CHARACTER, SearchKind::TypedName, 2, u"名前が完全に入力されていません。2番目の漢字を入力してください。"},
        {{u"", u"", u"", u"", u""}, CharacterClass::NAME_CHARACTER, SearchKind::TypedName, 2, u"姓名判断対象の名前が入力されていません。"},
        {{u"聖", u"子", u"", u"", u""}, CharacterClass::NAME_CHARACTER, SearchKind::TypedName, 2, u""},
        {{u"聖", u"", u"", u"", u""}, CharacterClass::NAME_CHARACTER, SearchKind(3), 2, u"漢字入力チェックルーチンでエラーが発生しました。"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "class " << int(c.characterClass) << " kind " << int(c.searchKind) << " mask " << c.mask);
        // Turns the five UTF-16 literals into the QString array the check takes; empty literals
        // become empty strings.
        std::array<QString, 5> texts;
        for (std::size_t n = 0; n < texts.size(); ++n)
            texts[n] = QString::fromUtf16(c.texts[n]);
        // The TypedName cases check completeness. A gap before a filled input names the missing
        // position (2), and all five empty means no name at all. SearchKind(3) lies outside the
        // enum's named values and yields the routine's own error message.
        EXPECT_EQ(checkKanjiPositions(dictionary(), texts, c.characterClass, c.searchKind, c.mask),
                  QString::fromUtf16(c.error));
    }
}

TEST(NameInputChecksTest, LongInputIsQuotedShortenedInsideTheWholeMessage)
{
    // 10000 characters stand for pasted text; the shortened quote keeps the first 80 and adds the
    // U+2026 ellipsis.
    const QString pasted(10000, u'聖');
    const QString quoted = QString(80, u'聖') + QChar(0x2026);
    // The trailing 'a' makes the name invalid, so the long text is quoted in the family-name
    // message.
    const auto family = checkFamilyName(dictionary(), pasted + u'a', QStringLiteral("やまだ"));
    EXPECT_EQ(
        family.familyName,
        QStringLiteral("\n姓(") + quoted
            + QStringLiteral(")の中に不正な文字が含まれています。半角文字が使用されていないか確認してください。"));
    // A valid name with 10000 katakana characters fails the hiragana check, so the reading message
    // is the one quoted shortened.
    const auto reading = checkFamilyName(dictionary(), QStringLiteral("山田"), QString(10000, u'ヤ'));
    EXPECT_EQ(reading.reading,
              QStringLiteral("\n姓の読み(") + QString(80, u'ヤ') + QChar(0x2026)
                  + QStringLiteral(")の中に不正な文字が含まれています。ひらがなが入力されているか確認してください。"));
    // The count is that of the whole input.
    EXPECT_EQ(checkKanjiPositions(dictionary(), {pasted, QStringLiteral("子"), {}, {}, {}},
                                  CharacterClass::NAME_CHARACTER, SearchKind::Combination, 31),
              QStringLiteral("\n漢字指定1文字目に10000文字「") + quoted
                  + QStringLiteral("」が入力されています。\n1文字づつ入力してください。"));
}

} // namespace
