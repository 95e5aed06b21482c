/*
 * Holds the fixed judgement tables, built once at static initialisation, and answers level and
 * label questions. A number's level comes from the male or female table at row(number). A
 * compatibility level comes from a 10×10 table indexed by the last digits of two grids. When that
 * cell carries the table's flag, a condition on a third grid picks one of the two levels packed
 * into the cell's low bits. Meaning texts are converted from UTF-16 on first use and kept.
 */
#include "judgement/FortuneTables.h"

#include "judgement/FortuneMeanings.h"

namespace {

// Row = left number + column, as the tables are usually printed in rows of ten.
constexpr FortuneTables::LevelTable maleLevels()
{
    // clang-format off
    return {9, 9, 2, 8, 2, 8, 8, 8, 8, 2,
            2, 9, 2, 9, 2, 8, 8, 8, 8, 2,
            2, 8, 2, 8, 9, 8, 2, 7, 1, 8,
            6, 8, 8, 9, 2, 8, 2, 8, 7, 8,
            6, 9, 7, 6, 1, 9, 6, 9, 8, 6,
            6, 6, 9, 6, 1, 6, 2, 7, 7, 2,
            2, 8, 2, 8, 2, 9, 2, 8, 8, 1,
            1, 6, 6, 7, 1, 7, 2, 6, 6, 3,
            2};
    // clang-format on
}

// The women's table differs in two numbers only: 29 is 凶 and 35 大吉.
constexpr FortuneTables::LevelTable femaleLevels()
{
    FortuneTables::LevelTable table = maleLevels();
    table[29] = 2;
    table[35] = 9;
    return table;
}

// Both compatibility tables are constant within digit groups {1,2} {3,4} {5,6} {7,8} {9,0}.
using GroupTable = std::array<std::array<int, 5>, 5>;

// This maps digits 1,2 to 0, 3,4 to 1, 5,6 to 2, 7,8 to 3, and 9 and 0 to 4. For example, 6 gives
// (6 - 1) / 2 = 2.
constexpr int digitGroup(int digit)
{
    return digit == 0 ? 4 : (digit - 1) / 2;
}

// Each of the 100 cells copies its digits' group cell, so table[3][0] is groups[1][4].
constexpr FortuneTables::CompatibilityTable expandGroups(const GroupTable &groups)
{
    FortuneTables::CompatibilityTable table{};
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            table[r][c] = groups[digitGroup(r)][digitGroup(c)];
    return table;
}

// The flagged cell at [1][1] covers heaven and person digits 3 and 4; heavenPersonLevel resolves
// it by the earth digit.
constexpr GroupTable HEAVEN_PERSON_GROUPS = {{
    {8, 8, 7, 2, 2},
    {8, 0x2178, 2, 2, 2},
    {2, 8, 6, 8, 2},
    {2, 2, 8, 3, 2},
    {8, 2, 3, 8, 2},
}};

constexpr GroupTable PERSON_EARTH_GROUPS = {{
    {8, 0x4128, 8, 2, 2},
    {8, 0x4284, 0x4328, 2, 2},
    {2, 8, 0x4428, 8, 2},
    {2, 8, 0x4598, 0x4612, 2},
    {2, 2, 2, 2, 2},
}};

// Both helpers read the packed levels of a flagged cell. For 0x2178, levelIfHolds gives 7 and
// levelOtherwise gives 8.
constexpr int levelIfHolds(int cell)
{
    return (cell >> 4) & 0xF;
}
constexpr int levelOtherwise(int cell)
{
    return cell & 0xF;
}

// first is the lower digit of a group; the group starting at 9 also admits 0.
bool inGroup(int digit, int first)
{
    return digit == first || digit == first + 1 || (first == 9 && digit == 0);
}

// Each flagged person-earth cell lies where exactly one of these holds, so testing all of them
// resolves every exception by the heaven grid's digit.
bool personEarthExceptionHolds(int h, int p, int e)
{
    // For example, heaven 19, person 11 and earth 13 give digits 9, 1 and 3, so the first clause
    // holds. Cell [1][3] is 0x4128, which then yields level 2 instead of 8.
    return (inGroup(h, 9) && inGroup(p, 1) && inGroup(e, 3)) || (inGroup(h, 1) && inGroup(p, 3) && inGroup(e, 3))
           || (inGroup(h, 3) && inGroup(p, 3) && inGroup(e, 5)) || (inGroup(h, 5) && inGroup(p, 5) && inGroup(e, 5))
           || (inGroup(h, 9) && inGroup(p, 7) && inGroup(e, 5)) || (inGroup(h, 7) && inGroup(p, 7) && inGroup(e, 7));
}

const std::array<QString, 10> &levelNames()
{
    static const std::array<QString, 10> names = {QStringLiteral("最大凶"), QStringLiteral("大凶"),
                                                  QStringLiteral("凶"),     QStringLiteral("中凶"),
                                                  QStringLiteral("小凶"),   QString(),
                                                  QStringLiteral("小吉"),   QStringLiteral("中吉"),
                                                  QStringLiteral("吉"),     QStringLiteral("大吉")};
    return names;
}

using MeaningTable = std::array<QString, FortuneTables::ROWS>;

// Each text is read up to its terminating zero, since no length is passed.
MeaningTable buildMeanings(const char16_t *const *texts)
{
    MeaningTable table;
    for (int i = 0; i < FortuneTables::ROWS; ++i)
        table[i] = QString::fromUtf16(texts[i]);
    return table;
}

} // namespace

const FortuneTables::LevelTable FortuneTables::MALE_LEVELS = maleLevels();
const FortuneTables::LevelTable FortuneTables::FEMALE_LEVELS = femaleLevels();
const FortuneTables::CompatibilityTable FortuneTables::HEAVEN_PERSON_TABLE = expandGroups(HEAVEN_PERSON_GROUPS);
const FortuneTables::CompatibilityTable FortuneTables::PERSON_EARTH_TABLE = expandGroups(PERSON_EARTH_GROUPS);

// Every sex except female reads the male table, and number 81 reads row 0.
int FortuneTables::numberLevel(int number, Sex sex)
{
    return (sex.isFemale() ? FEMALE_LEVELS : MALE_LEVELS)[row(number)];
}

const QString &FortuneTables::numberLabel(int number, Sex sex)
{
    return levelName(numberLevel(number, sex));
}

int FortuneTables::heavenPersonRaw(int heaven, int person)
{
    return HEAVEN_PERSON_TABLE[lastDigit(heaven)][lastDigit(person)];
}

// A flagged cell is resolved by whether the earth digit is 5 or 6. For example, heaven 13 and
// person 23 hit 0x2178: earth 15 gives 7, and earth 17 gives 8.
int FortuneTables::heavenPersonLevel(int heaven, int person, int earth)
{
    const int cell = heavenPersonRaw(heaven, person);
    if (!(cell & HEAVEN_PERSON_FLAG))
        return cell;
    const int e = lastDigit(earth);
    return (e == 5 || e == 6) ? levelIfHolds(cell) : levelOtherwise(cell);
}

const QString &FortuneTables::heavenPersonLabel(int heaven, int person, int earth)
{
    return levelName(heavenPersonLevel(heaven, person, earth));
}

int FortuneTables::personEarthRaw(int person, int earth)
{
    return PERSON_EARTH_TABLE[lastDigit(person)][lastDigit(earth)];
}

// Unlike heaven-person, the exception here depends on all three digits together, tested by
// personEarthExceptionHolds.
int FortuneTables::personEarthLevel(int person, int earth, int heaven)
{
    const int cell = personEarthRaw(person, earth);
    if (!(cell & PERSON_EARTH_FLAG))
        return cell;
    return personEarthExceptionHolds(lastDigit(heaven), lastDigit(person), lastDigit(earth)) ? levelIfHolds(cell)
                                                                                             : levelOtherwise(cell);
}

const QString &FortuneTables::personEarthLabel(int person, int earth, int heaven)
{
    return levelName(personEarthLevel(person, earth, heaven));
}

// Both tables are built on the first call and then shared by every later call.
const QString &FortuneTables::meaningText(int number, bool longText)
{
    static const MeaningTable shortTexts = buildMeanings(FortuneMeanings::SHORT_TEXTS);
    static const MeaningTable longTexts = buildMeanings(FortuneMeanings::LONG_TEXTS);
    return (longText ? longTexts : shortTexts)[row(number)];
}

// Out-of-range levels give the same empty name as level 5.
const QString &FortuneTables::levelName(int level)
{
    static const QString none;
    return level >= 0 && level <= 9 ? levelNames()[level] : none;
}
