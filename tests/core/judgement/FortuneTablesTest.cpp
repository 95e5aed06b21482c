/*
 * Checks FortuneTables, which map a number or a pair of grids to a fortune level, a label and a
 * meaning text. Numbers read a row modulo 81, and the sex chooses between a men's and a women's
 * level table. Compatibility lookups may return an exception code instead of a level. The level
 * functions resolve such a code by the last digit of a third grid.
 */
#include "judgement/FortuneTables.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// 81 reads row 0 and 82 reads row 1, for the level, the label and both meaning texts.
TEST(FortuneTables, NumbersWrapAt81)
{
    EXPECT_EQ(FortuneTables::numberLevel(81, Sex::MALE), 9);
    EXPECT_EQ(FortuneTables::numberLevel(81, Sex::FEMALE), 9);
    EXPECT_EQ(FortuneTables::numberLabel(81, Sex::MALE), u"大吉");
    // The flag chooses the long meaning text when true and the short one when false.
    EXPECT_EQ(FortuneTables::meaningText(81, true), FortuneTables::meaningText(0, true));
    EXPECT_EQ(FortuneTables::meaningText(82, false), FortuneTables::meaningText(1, false));
    EXPECT_EQ(FortuneTables::numberLevel(82, Sex::MALE), FortuneTables::numberLevel(1, Sex::MALE));
}

// The cases cover the labels of levels 9, 8, 6, 3, 2 and 1. An unspecified sex reads the men's
// table, as 29 shows.
TEST(FortuneTables, SexChoosesTheLevelTable)
{
    // clang-format off
    struct Case { int number; Sex sex; int level; const char16_t *label; };
    const Case cases[] = {
        {29, Sex::MALE, 8, u"吉"},        {29, Sex::FEMALE, 2, u"凶"},
        {35, Sex::MALE, 8, u"吉"},        {35, Sex::FEMALE, 9, u"大吉"},
        {29, Sex::UNSPECIFIED, 8, u"吉"}, {79, Sex::MALE, 3, u"中凶"},
        {28, Sex::FEMALE, 1, u"大凶"},     {30, Sex::MALE, 6, u"小吉"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.label).toStdString());
        EXPECT_EQ(FortuneTables::numberLevel(c.number, c.sex), c.level) << c.number;
        EXPECT_EQ(FortuneTables::numberLabel(c.number, c.sex), QString::fromUtf16(c.label)) << c.number;
    }
}

// A number's level can therefore depend on the sex only at rows 29 and 35.
TEST(FortuneTables, TablesDifferOnlyIn29And35)
{
    for (int row = 0; row < FortuneTables::ROWS; ++row) {
        if (row != 29 && row != 35) {
            EXPECT_EQ(FortuneTables::MALE_LEVELS[row], FortuneTables::FEMALE_LEVELS[row]) << row;
        }
        // Levels 0, 4 and 5 belong to no number.
        EXPECT_NE(FortuneTables::MALE_LEVELS[row], 0);
        EXPECT_NE(FortuneTables::MALE_LEVELS[row], 4);
        EXPECT_NE(FortuneTables::MALE_LEVELS[row], 5);
    }
}

// A raw value such as 0x2178 is an exception code, not a level. The third grid's last digit
// settles it: earths 15 and 6 end in 5 and 6 and give 7, while 17 gives 8. A plain raw level like
// 8 is returned as it is.
TEST(FortuneTables, ExceptionCodesResolveByTheThirdGrid)
{
    struct Case
    {
        int first, second, third;
        int raw;
        int level;
    };
    // Heaven-person: (heaven, person, earth). Person-earth: (person, earth, heaven).
    // clang-format off
    const Case heavenPerson[] = {
        {13, 14, 15, 0x2178, 7}, {13, 14, 17, 0x2178, 8}, {3, 4, 6, 0x2178, 7}, {11, 12, 5, 8, 8},
    };
    // clang-format on
    for (const Case &c : heavenPerson) {
        // The raw lookup needs only the first two grids; the third matters only for the level.
        EXPECT_EQ(FortuneTables::heavenPersonRaw(c.first, c.second), c.raw);
        EXPECT_EQ(FortuneTables::heavenPersonLevel(c.first, c.second, c.third), c.level);
    }
    // clang-format off
    const Case personEarth[] = {
        {7, 15, 10, 0x4598, 9}, {7, 15, 11, 0x4598, 8},   // 人地例外5
        {1, 3, 9, 0x4128, 2},   {1, 3, 5, 0x4128, 8},     // 人地例外1
        {3, 4, 12, 0x4284, 8},  {3, 4, 13, 0x4284, 4},    // 人地例外2
        {4, 6, 3, 0x4328, 2},   {4, 6, 1, 0x4328, 8},     // 人地例外3
        {5, 5, 16, 0x4428, 2},  {5, 5, 17, 0x4428, 8},    // 人地例外4
        {8, 7, 18, 0x4612, 1},  {8, 7, 19, 0x4612, 2},    // 人地例外6
    };
    // clang-format on
    for (const Case &c : personEarth) {
        // Each pair of rows shows one exception code resolved both ways, by a heaven grid whose
        // last digit does and does not match.
        EXPECT_EQ(FortuneTables::personEarthRaw(c.first, c.second), c.raw) << c.first << "/" << c.second;
        EXPECT_EQ(FortuneTables::personEarthLevel(c.first, c.second, c.third), c.level)
            << c.first << "/" << c.second << "/" << c.third;
    }
    // The resolved level, 9 here, chooses the label just as a number's level does.
    EXPECT_EQ(FortuneTables::personEarthLabel(7, 15, 10), u"大吉");
    EXPECT_EQ(FortuneTables::heavenPersonLabel(13, 14, 15), u"中吉");
}

TEST(FortuneTables, PersonEndingInNineOrZeroIsBadWithEveryEarth)
{
    // Persons ending in 9 or 0, paired with every earth from 0 to 19, stay at level 2.
    for (int person : {9, 10, 19, 20})
        for (int earth = 0; earth < 20; ++earth)
            EXPECT_EQ(FortuneTables::personEarthLevel(person, earth, 11), 2) << person << "/" << earth;
}

TEST(FortuneTables, LevelConstantIsNeutralAboveNine)
{
    // 12 maps to the neutral 5, while levels 0 and 9 pass through unchanged.
    EXPECT_EQ(FortuneTables::levelConstant(12), 5);
    EXPECT_EQ(FortuneTables::levelConstant(9), 9);
    EXPECT_EQ(FortuneTables::levelConstant(0), 0);
}

TEST(FortuneTables, EveryNumberHasItsTexts)
{
    // The short text of row 29 is checked word for word; the other rows are checked only for
    // length.
    EXPECT_EQ(FortuneTables::meaningText(29, false),
              u"頭脳明晰、健康良好。欲深。大器晩成型。突進すれば逆難、謙虚に生きれば吉。");
    for (int row = 0; row < FortuneTables::ROWS; ++row) {
        // Lengths count code points through toUcs4, so a character outside the BMP counts once.
        const qsizetype shortLength = FortuneTables::meaningText(row, false).toUcs4().size();
        const qsizetype longLength = FortuneTables::meaningText(row, true).toUcs4().size();
        EXPECT_GE(shortLength, 25) << row;
        EXPECT_LE(shortLength, 38) << row;
        EXPECT_GE(longLength, 70) << row;
        EXPECT_LE(longLength, 102) << row;
    }
}

} // namespace
