#include "report/OnlineDictionaryAddress.h"

#include "env/AppEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(OnlineDictionaryAddressTest, TheCharacterFollowsTheQueryInTheFormEncodingOverEucJp)
{
    const QString query = AppEnvironment::dictionaryQuery();
    EXPECT_TRUE(query.endsWith(QLatin1Char('&')));
    EXPECT_EQ(onlineDictionaryAddress(QStringLiteral("漢")), query + QStringLiteral("MT=%B4%C1"));
    EXPECT_EQ(onlineDictionaryAddress(QStringLiteral("あ")), query + QStringLiteral("MT=%A4%A2"));
}

TEST(OnlineDictionaryAddressTest, TheFormEncodingKeepsLettersAndEscapesTheRest)
{
    EXPECT_EQ(formEncodeEucJp(QStringLiteral("aZ09.-*_ &=%/")), QStringLiteral("aZ09.-*_+%26%3D%25%2F"));
}

TEST(OnlineDictionaryAddressTest, ACharacterWithoutAnEucJpFormGivesNoAddress)
{
    // 𠮷 lies outside the character sets of EUC-JP.
    EXPECT_EQ(onlineDictionaryAddress(QString::fromUtf16(u"𠮷")), std::nullopt);
}

} // namespace
