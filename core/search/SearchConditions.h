#pragma once

#include "dictionary/NameDataMode.h"
#include "judgement/Sex.h"
#include "kanji/CountingMethod.h"
#include "search/LuckCriterion.h"

#include <QString>
#include <array>

// The thirteen conditions of a name search, as the input sheets hand them over.
struct SearchConditions
{
    // The modes read as values of the conditions: SearchConditions::NATURAL_KANJI.
    using enum NameDataMode;
    static constexpr int ANY_LENGTH = 31;

    QString familyName;
    QString familyReading;
    Sex sex = Sex::MALE;
    CountingMethod countingMethod = CountingMethod::NEW_FORM;
    bool allReadings = false;
    NameDataMode nameDataMode = NATURAL_KANJI;
    int lengthMask = 2;    // bit n-1 accepts n characters
    int readingLength = 0; // total kana of the reading; 0 for any
    LuckCriterion luckCriterion = LuckCriterion::ALL_GOOD;
    std::array<QString, 5> kanji;    // required character per position; only the first character counts
    std::array<QString, 5> readings; // required reading per position
    std::array<QString, 2> initials; // "" or "A".."Z"; only the first is used
    int maxTotalStrokes = 0;         // 0 for no limit
};
