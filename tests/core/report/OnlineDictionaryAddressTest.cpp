/*
 * Checks that a character is turned into EUC-JP bytes, form-encoded and appended to the dictionary
 * query as MT=…, and that text EUC-JP cannot hold gets no address.
 */
#include "report/OnlineDictionaryAddress.h"

#include "env/AppEnvironment.h"

#include <gtest/gtest.h>

TEST(OnlineDictionaryAddress, TheCharacterTravelsAsPercentEncodedEucJp)
{
    // The prefix ends in '&', so the MT= parameter is appended directly with no separator added.
    EXPECT_TRUE(AppEnvironment::dictionaryQuery().endsWith(QLatin1Char('&')));
    const struct
    {
        const char16_t *character;
        const char *query;
    } cases[] = {{u"漢", "MT=%B4%C1"}, {u"あ", "MT=%A4%A2"}, {u"ア", "MT=%A5%A2"}, {u"翔", "MT=%E6%C6"}};
    for (const auto &t : cases)
        EXPECT_EQ(onlineDictionaryAddress(QString::fromUtf16(t.character)),
                  AppEnvironment::dictionaryQuery() + QString::fromLatin1(t.query))
            << t.query;
}

TEST(OnlineDictionaryAddress, TheFormEncodingKeepsLettersAndEscapesTheRest)
{
    // Letters, digits and . - * _ pass through, a space becomes '+', and every other byte becomes
    // % with two uppercase hex digits.
    EXPECT_EQ(formEncodeEucJp(QStringLiteral("aZ09.-*_ &=%/")), QStringLiteral("aZ09.-*_+%26%3D%25%2F"));
}

TEST(OnlineDictionaryAddress, ACharacterWithoutAnEucJpFormHasNoAddress)
{
    // Both lie outside the character sets of EUC-JP.
    EXPECT_EQ(onlineDictionaryAddress(QString::fromUtf16(u"𠮷")), std::nullopt);
    EXPECT_EQ(onlineDictionaryAddress(QStringLiteral("😀")), std::nullopt);
    // An empty string has no address either.
    EXPECT_EQ(onlineDictionaryAddress(QString()), std::nullopt);
}
