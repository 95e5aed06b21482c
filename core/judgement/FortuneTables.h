#pragma once

#include "judgement/Sex.h"

#include <QString>
#include <array>

// The fixed data of the five-grid judgement. Number tables are read at number mod 81 (81 reads row 0);
// the two compatibility tables by the last decimal digit of each grid.
class FortuneTables
{
public:
    FortuneTables() = delete;

    static constexpr int ROWS = 81;
    static constexpr int NEUTRAL_LEVEL = 5;

    // Compatibility cells hold a plain level or an exception code: a flag, an exception number
    // (bits 8..11), the level when the exception's condition holds (bits 4..7) and otherwise (bits 0..3).
    static constexpr int HEAVEN_PERSON_FLAG = 0x2000;
    static constexpr int PERSON_EARTH_FLAG = 0x4000;

    using LevelTable = std::array<int, ROWS>;
    using CompatibilityTable = std::array<std::array<int, 10>, 10>;

    static const LevelTable MALE_LEVELS;
    static const LevelTable FEMALE_LEVELS;
    static const CompatibilityTable HEAVEN_PERSON_TABLE;
    static const CompatibilityTable PERSON_EARTH_TABLE;

    // Grid numbers are never negative; should one be, it still reads a row of the tables.
    static int row(int number) { return (number % ROWS + ROWS) % ROWS; }
    // The column or row of a grid number in the compatibility tables, checked like row.
    static int lastDigit(int number) { return (number % 10 + 10) % 10; }

    static int numberLevel(int number, Sex sex);
    static const QString &numberLabel(int number, Sex sex);

    static int heavenPersonRaw(int heaven, int person);
    static int heavenPersonLevel(int heaven, int person, int earth);
    static const QString &heavenPersonLabel(int heaven, int person, int earth);

    static int personEarthRaw(int person, int earth);
    static int personEarthLevel(int person, int earth, int heaven);
    static const QString &personEarthLabel(int person, int earth, int heaven);

    static const QString &meaningText(int number, bool longText);
    // The name of a level 0..9; level 5 and unknown levels have the empty name.
    static const QString &levelName(int level);
    // Levels 0..9 stand for themselves; anything above 9 reads as the neutral level 5.
    static int levelConstant(int level) { return level >= 0 && level <= 9 ? level : NEUTRAL_LEVEL; }
};
