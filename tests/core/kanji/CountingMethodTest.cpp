#include "kanji/CountingMethod.h"

#include <gtest/gtest.h>

namespace {

TEST(CountingMethod, OnlyCodeTwoCountsInTheOldFormAndEachMethodNamesItself)
{
    const struct
    {
        int code;
        const char16_t *name;
    } cases[] = {
        {1, u"新体字"},
        {2, u"本体字"},
        // Codes of no method, from a damaged file or a stray caller, are judged in today's form.
        {0, u"新体字"},
        {3, u"新体字"},
        {-2, u"新体字"},
        {81, u"新体字"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countingMethodName(countingMethodFromCode(c.code)), QString::fromUtf16(c.name)) << c.code;
}

} // namespace
