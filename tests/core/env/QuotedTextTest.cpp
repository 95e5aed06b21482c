/*
 * Checks how QuotedText::shortened limits a text to QuotedText::LIMIT characters. Texts of that
 * length or shorter come back unchanged. Longer ones keep their first LIMIT characters and gain
 * one ellipsis. A character here is what the reader sees as one: a surrogate pair or a base letter
 * with its combining mark counts once and is never split.
 */
#include "env/QuotedText.h"

#include <gtest/gtest.h>

namespace {

// U+2026, one character, so a shortened text is at most LIMIT + 1 characters long.
const QString ELLIPSIS(QChar(0x2026));

TEST(QuotedTextTest, TextsUpToTheLimitStayAsTheyAre)
{
    // The empty text, a short one, and exactly LIMIT characters of both a wide and an ASCII
    // letter: the boundary itself must not be cut.
    for (const QString &text :
         {QString(), QStringLiteral("山田"), QString(QuotedText::LIMIT, u'聖'), QString(QuotedText::LIMIT, u'a')})
        EXPECT_EQ(QuotedText::shortened(text), text);
}

TEST(QuotedTextTest, LongerTextsKeepTheirFirstCharactersAndEndInAnEllipsis)
{
    // One character past the limit is enough to cut.
    const QString tooLong = QString(QuotedText::LIMIT, u'聖') + u'子';
    EXPECT_EQ(QuotedText::shortened(tooLong), QString(QuotedText::LIMIT, u'聖') + ELLIPSIS);
    // A far longer text is cut to the same length as one just past the limit.
    EXPECT_EQ(QuotedText::shortened(QString(10000, u'a')), QString(QuotedText::LIMIT, u'a') + ELLIPSIS);
}

TEST(QuotedTextTest, ACharacterIsNeverCutInHalf)
{
    // 𠮷 takes two UTF-16 units, が written as か with a combining mark too: each counts as one character.
    const QString surrogatePair = QString::fromUtf16(u"𠮷");
    const QString combined = QString::fromUtf16(u"か\u3099");
    for (const QString &character : {surrogatePair, combined}) {
        SCOPED_TRACE(character.toStdString());
        // Exactly LIMIT such characters stay whole even though their UTF-16 length is larger than
        // LIMIT, so the count is not by code units.
        EXPECT_EQ(QuotedText::shortened(character.repeated(QuotedText::LIMIT)), character.repeated(QuotedText::LIMIT));
        EXPECT_EQ(QuotedText::shortened(character.repeated(QuotedText::LIMIT + 1)),
                  character.repeated(QuotedText::LIMIT) + ELLIPSIS);
        // Cut in the middle of a character.
        EXPECT_EQ(QuotedText::shortened(QStringLiteral("a") + character.repeated(QuotedText::LIMIT)),
                  QStringLiteral("a") + character.repeated(QuotedText::LIMIT - 1) + ELLIPSIS);
    }
}

} // namespace
