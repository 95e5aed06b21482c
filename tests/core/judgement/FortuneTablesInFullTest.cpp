// Every cell of the four tables and every exception, against the tables as the fortune-telling
// method lists them: the numbers by level, the compatibility cells by digit group, and the
// exception table with the third grid's digits that decide each exception.
#include "judgement/FortuneTables.h"

#include <gtest/gtest.h>
#include <array>
#include <map>
#include <vector>

namespace {

struct LevelRows
{
    int level;
    std::vector<int> rows;
};

// The men's table, number by number under its level.
const LevelRows MALE_BY_LEVEL[] = {
    {9, {0, 1, 11, 13, 24, 33, 41, 45, 47, 52, 65}},
    {8, {3, 5, 6, 7, 8, 15, 16, 17, 18, 21, 23, 25, 29, 31, 32, 35, 37, 39, 48, 61, 63, 67, 68}},
    {7, {27, 38, 42, 57, 58, 73, 75}},
    {6, {30, 40, 43, 46, 49, 50, 51, 53, 55, 71, 72, 77, 78}},
    {3, {79}},
    {2, {2, 4, 9, 10, 12, 14, 19, 20, 22, 26, 34, 36, 56, 59, 60, 62, 64, 66, 76, 80}},
    {1, {28, 44, 54, 69, 70, 74}},
};

std::map<int, int> levelsByRow(Sex sex)
{
    std::map<int, int> levels;
    for (const LevelRows &group : MALE_BY_LEVEL)
        for (int row : group.rows)
            levels[row] = group.level;
    if (sex.isFemale()) {
        levels[29] = 2;
        levels[35] = 9;
    }
    return levels;
}

TEST(FortuneTablesInFull, NumberLevelsOfEveryRowAndBothSexes)
{
    for (const Sex sex : {Sex::MALE, Sex::FEMALE}) {
        const std::map<int, int> expected = levelsByRow(sex);
        ASSERT_EQ(expected.size(), std::size_t(FortuneTables::ROWS));
        const FortuneTables::LevelTable &table = sex.isFemale() ? FortuneTables::FEMALE_LEVELS
                                                                : FortuneTables::MALE_LEVELS;
        for (const auto &[row, level] : expected) {
            EXPECT_EQ(table[std::size_t(row)], level) << "row " << row << (sex.isFemale() ? " female" : " male");
            // The number and every number 81 above it read the row.
            for (const int number : {row, row + 81, row + 162})
                EXPECT_EQ(FortuneTables::numberLevel(number, sex), level) << number;
        }
    }
}

// The groups of last digits in which both compatibility tables are constant: A {1,2} ... E {9,0}.
int groupOfDigit(int digit)
{
    switch (digit) {
    case 1:
    case 2: return 0;
    case 3:
    case 4: return 1;
    case 5:
    case 6: return 2;
    case 7:
    case 8: return 3;
    default: return 4;
    }
}

// clang-format off
constexpr int HEAVEN_PERSON_BY_GROUP[5][5] = {
    {8, 8, 7, 2, 2},
    {8, 0x2178, 2, 2, 2},
    {2, 8, 6, 8, 2},
    {2, 2, 8, 3, 2},
    {8, 2, 3, 8, 2},
};
// clang-format on

// clang-format off
constexpr int PERSON_EARTH_BY_GROUP[5][5] = {
    {8, 0x4128, 8, 2, 2},
    {8, 0x4284, 0x4328, 2, 2},
    {2, 8, 0x4428, 8, 2},
    {2, 8, 0x4598, 0x4612, 2},
    {2, 2, 2, 2, 2},
};
// clang-format on

// An exception: the digits of the third grid for which it holds, and the level then and otherwise.
struct Exception
{
    // An array, not an initializer_list: a list's backing array would die with the table's initialiser.
    std::array<int, 2> thirdDigits;
    int levelIfHolds;
    int levelOtherwise;
};

const std::map<int, Exception> &exceptions()
{
    // clang-format off
    static const std::map<int, Exception> table = {
        {0x2178, {{5, 6}, 7, 8}}, // 天人例外1, decided by the earth grid
        {0x4128, {{9, 0}, 2, 8}}, // 人地例外1 to 6, decided by the heaven grid
        {0x4284, {{1, 2}, 8, 4}},
        {0x4328, {{3, 4}, 2, 8}},
        {0x4428, {{5, 6}, 2, 8}},
        {0x4598, {{9, 0}, 9, 8}},
        {0x4612, {{7, 8}, 1, 2}},
    };
    // clang-format on
    return table;
}

int resolved(int cell, int thirdDigit)
{
    const auto exception = exceptions().find(cell);
    if (exception == exceptions().end())
        return cell;
    for (int digit : exception->second.thirdDigits)
        if (digit == thirdDigit)
            return exception->second.levelIfHolds;
    return exception->second.levelOtherwise;
}

TEST(FortuneTablesInFull, CompatibilityCellsAndEveryExceptionResolution)
{
    // Grids of two digits, so the last digit is what counts and not the number itself.
    for (int first = 0; first < 10; ++first) {
        for (int second = 0; second < 10; ++second) {
            const int heavenPerson = HEAVEN_PERSON_BY_GROUP[groupOfDigit(first)][groupOfDigit(second)];
            const int personEarth = PERSON_EARTH_BY_GROUP[groupOfDigit(first)][groupOfDigit(second)];
            EXPECT_EQ(FortuneTables::heavenPersonRaw(30 + first, 20 + second), heavenPerson) << first << second;
            EXPECT_EQ(FortuneTables::personEarthRaw(30 + first, 20 + second), personEarth) << first << second;
            for (int third = 0; third < 10; ++third) {
                EXPECT_EQ(FortuneTables::heavenPersonLevel(30 + first, 20 + second, 40 + third),
                          resolved(heavenPerson, third))
                    << "heaven " << first << " person " << second << " earth " << third;
                EXPECT_EQ(FortuneTables::personEarthLevel(30 + first, 20 + second, 40 + third),
                          resolved(personEarth, third))
                    << "person " << first << " earth " << second << " heaven " << third;
            }
        }
    }
}

TEST(FortuneTablesInFull, AGridOutsideTheTablesStillReadsARow)
{
    // Never produced by a name, but a damaged input must not read outside the tables.
    EXPECT_EQ(FortuneTables::row(-1), 80);
    EXPECT_EQ(FortuneTables::row(-81), 0);
    EXPECT_EQ(FortuneTables::numberLevel(-1, Sex::MALE), FortuneTables::numberLevel(80, Sex::MALE));
    EXPECT_EQ(FortuneTables::lastDigit(-3), 7);
    EXPECT_EQ(FortuneTables::heavenPersonRaw(-7, -6), FortuneTables::heavenPersonRaw(3, 4));
    EXPECT_EQ(FortuneTables::personEarthLevel(-3, -6, -10), FortuneTables::personEarthLevel(7, 4, 0));
}

} // namespace
