/*
 * Checks FiveGridCalculator, which takes the family and given names' stroke counts and a sex.
 * After compute() it reports five grids, a level and a label for each item, a total score and a
 * yin-yang flag. Results stay readable after a failed compute() and are empty before the first
 * one.
 */
#include "judgement/FiveGridCalculator.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Fills the stroke lists through their reference accessors, sets the sex and computes, so every
// test starts from computed results; the sex defaults to male.
FiveGridCalculator judged(std::vector<int> family, std::vector<int> given, Sex sex = Sex::MALE)
{
    FiveGridCalculator calculator;
    calculator.familyStrokes() = std::move(family);
    calculator.givenStrokes() = std::move(given);
    calculator.setSex(sex);
    calculator.compute();
    return calculator;
}

using Item = FiveGridCalculator::Item;

TEST(FiveGridCalculator, WorkedExampleScores57)
{
    // Heaven 5+11=16 adds the family strokes; person 11+7=18 joins the last family and first given
    // counts; earth 7+3=10 adds the given strokes; total 26 adds all four, and outer is 26−18=8.
    const FiveGridCalculator c = judged({5, 11}, {7, 3});
    EXPECT_EQ(c.grid(Item::HEAVEN), 16);
    EXPECT_EQ(c.grid(Item::PERSON), 18);
    EXPECT_EQ(c.grid(Item::EARTH), 10);
    EXPECT_EQ(c.grid(Item::OUTER), 8);
    EXPECT_EQ(c.grid(Item::TOTAL), 26);
    const std::vector<int> levels = {8, 8, 2, 8, 2, 8, 2};
    for (int item = 0; item < FiveGridCalculator::ITEM_COUNT; ++item)
        EXPECT_EQ(c.level(item), levels[std::size_t(item)]) << item;
    EXPECT_EQ(c.label(Item::EARTH), u"凶");
    EXPECT_EQ(c.score(), 57);
    EXPECT_EQ(c.yinYang(), 0); // all four counts are odd
}

TEST(FiveGridCalculator, BestNameScores101)
{
    const FiveGridCalculator c = judged({30, 19}, {28, 17});
    EXPECT_EQ(c.grid(Item::HEAVEN), 49);
    EXPECT_EQ(c.grid(Item::PERSON), 47);
    EXPECT_EQ(c.grid(Item::EARTH), 45);
    EXPECT_EQ(c.grid(Item::TOTAL), 94);
    EXPECT_EQ(c.grid(Item::OUTER), 47);
    // 94 exceeds 81 by 13, so the level comes from row 13, which the tables give as 9.
    EXPECT_EQ(c.level(Item::TOTAL), 9); // 94 reads row 13
    EXPECT_EQ(c.level(Item::HEAVEN_PERSON), 8);
    EXPECT_EQ(c.level(Item::PERSON_EARTH), 9);
    EXPECT_EQ(c.score(), 101);
    EXPECT_EQ(c.yinYang(), 1);
}

TEST(FiveGridCalculator, OuterGridAddsOneForEachOneCharacterName)
{
    // clang-format off
    struct Case { std::vector<int> family, given; int outer; };
    const Case cases[] = {
        {{5}, {4, 6}, 7},        // 15 - 9 + 1
        {{5, 11}, {7}, 6},       // 23 - 18 + 1
        {{5}, {7}, 2},           // both one character: always 2
        {{20}, {13}, 2},
        {{5, 11}, {7, 3}, 8},    // no one-character name
        {{3, 4, 5}, {6, 7, 8}, 22},  // 33 - 11
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << ::testing::PrintToString(c.family) << " given "
                                          << ::testing::PrintToString(c.given));
        EXPECT_EQ(judged(c.family, c.given).grid(Item::OUTER), c.outer);
    }
}

// The family and given strokes add up to 10+9+6+4=29, one of the two numbers whose level differs
// between the men's and women's tables.
TEST(FiveGridCalculator, SexChangesTheTotalGridLevel)
{
    // Total 29: 吉 for a boy, 凶 for a girl.
    EXPECT_EQ(judged({10, 9}, {6, 4}, Sex::MALE).level(Item::TOTAL), 8);
    EXPECT_EQ(judged({10, 9}, {6, 4}, Sex::FEMALE).level(Item::TOTAL), 2);
}

TEST(FiveGridCalculator, GridsAbove80WrapToTheirRow)
{
    // 40+30+6+5 gives 81, which wraps to row 0, a level 9 row.
    const FiveGridCalculator c = judged({40, 30}, {6, 5}); // total 81
    EXPECT_EQ(c.grid(Item::TOTAL), 81);
    EXPECT_EQ(c.level(Item::TOTAL), 9);
    EXPECT_EQ(judged({40, 30}, {6, 6}).level(Item::TOTAL), 9); // 82 reads row 1
}

TEST(FiveGridCalculator, YinYangNeedsBothOddAndEven)
{
    // All four counts even gives 0 just as all odd does; only a mix of odd and even gives 1.
    EXPECT_EQ(judged({4, 6}, {8, 2}).yinYang(), 0);
    EXPECT_EQ(judged({4, 6}, {8, 3}).yinYang(), 1);
    EXPECT_EQ(judged({5}, {7}).yinYang(), 0);
}

TEST(FiveGridCalculator, ComputeIsRepeatable)
{
    // A second compute() on the same strokes gives the same results, so results are replaced
    // rather than added to.
    FiveGridCalculator c = judged({5, 11}, {7, 3});
    c.compute();
    EXPECT_EQ(c.score(), 57);
    EXPECT_EQ(c.grid(Item::OUTER), 8);
}

TEST(FiveGridCalculator, EmptyStrokesFailWithoutTouchingResults)
{
    FiveGridCalculator c = judged({5, 11}, {7, 3});
    c.givenStrokes().clear();
    // An empty given list makes compute() throw std::invalid_argument before any result is
    // overwritten.
    EXPECT_THROW(c.compute(), std::invalid_argument);
    EXPECT_EQ(c.score(), 57);
    EXPECT_EQ(c.grid(Item::TOTAL), 26);
}

TEST(FiveGridCalculator, NewCalculatorHasEmptyResults)
{
    // A calculator that was never computed reports zeros and empty labels, and counts strokes in
    // the new form by default.
    const FiveGridCalculator c;
    EXPECT_EQ(c.score(), 0);
    EXPECT_EQ(c.grid(Item::TOTAL), 0);
    EXPECT_TRUE(c.label(Item::TOTAL).isEmpty());
    EXPECT_EQ(c.strokeMethod(), CountingMethod::NEW_FORM);
}

} // namespace
