#pragma once

#include "dictionary/NameDataMode.h"
#include "judgement/Sex.h"
#include "kanji/CountingMethod.h"

#include <QString>
#include <array>

// The thirteen conditions of a name search, as the input sheets hand them over.
struct SearchConditions
{
    // The modes read as values of the conditions: SearchConditions::NATURAL_KANJI.
    using enum NameDataMode;
    static constexpr int ANY_LENGTH = 31;
    static constexpr int ANYTHING_GOES = 12; // the luck criterion "何でもよい"

    QString familyName;
    QString familyReading;
    Sex sex = Sex::MALE;
    CountingMethod countingMethod = CountingMethod::NEW_FORM;
    bool allReadings = false;
    NameDataMode nameDataMode = NATURAL_KANJI;
    int lengthMask = 2;              // bit n-1 accepts n characters
    int readingLength = 0;           // total kana of the reading; 0 for any
    int luckCriterion = 0;           // 0..12
    std::array<QString, 5> kanji;    // required character per position; only the first character counts
    std::array<QString, 5> readings; // required reading per position
    std::array<QString, 2> initials; // "" or "A".."Z"; only the first is used
    int maxTotalStrokes = 0;         // 0 for no limit
};
