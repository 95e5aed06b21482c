/*
 * Checks how Sex and TriStateMark turn stored integer codes into values and display texts.
 * Sex::valueOf keeps 1, 0 and −1 and folds any other code into the unspecified −1. Only code 0 is
 * female, so every other value shows the male labels. TriStateMark maps 1 and 0 to their marks and
 * every other code to NEITHER, stored as −1.
 */
#include "judgement/Sex.h"
#include "judgement/TriStateMark.h"

#include <gtest/gtest.h>

namespace {

TEST(Sex, OnlyCodeZeroIsFemale)
{
    // clang-format off
    struct Case { int code; int normalised; bool female; const char16_t *shortLabel; const char16_t *childLabel; };
    const Case cases[] = {
        {1, 1, false, u"男", u"男の子"},
        {0, 0, true, u"女", u"女の子"},
        {-1, -1, false, u"男", u"男の子"},
        {5, -1, false, u"男", u"男の子"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Tags failures with the code, since several cases share the same labels.
        SCOPED_TRACE(::testing::Message() << "code " << c.code);
        const Sex sex = Sex::valueOf(c.code);
        EXPECT_EQ(sex.toBoxedCode(), c.normalised) << c.code;
        EXPECT_EQ(sex.isFemale(), c.female) << c.code;
        EXPECT_EQ(sex.shortLabel(), QString::fromUtf16(c.shortLabel));
        EXPECT_EQ(sex.childLabel(), QString::fromUtf16(c.childLabel));
    }
    // An unknown code equals UNSPECIFIED, and MALE stays distinct from UNSPECIFIED even though
    // both show the same labels.
    EXPECT_TRUE(Sex::valueOf(5).sameAs(Sex::UNSPECIFIED));
    EXPECT_TRUE(Sex::valueOf(0).sameAs(Sex::FEMALE));
    EXPECT_FALSE(Sex::MALE.sameAs(Sex::UNSPECIFIED));
}

TEST(TriStateMark, CodesChooseTheMark)
{
    EXPECT_EQ(TriStateMark::markText(1), u"○");
    EXPECT_EQ(TriStateMark::markText(0), u"×");
    EXPECT_EQ(TriStateMark::markText(2), u"−");
    EXPECT_EQ(TriStateMark::markText(-1), u"−");
    // An unknown code such as 7 becomes NEITHER and is stored back as −1, while 0 keeps its code.
    EXPECT_EQ(TriStateMark::valueOf(7), TriStateMark::NEITHER);
    EXPECT_EQ(TriStateMark::toBoxedCode(7), -1);
    EXPECT_EQ(TriStateMark::toBoxedCode(0), 0);
}

} // namespace
