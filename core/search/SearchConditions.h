#pragma once

#include "judgement/Sex.h"

#include <QString>
#include <array>

// The thirteen conditions of a name search, as the input sheets hand them over.
struct SearchConditions
{
    // Where candidates come from.
    enum NameDataMode {
        NAME_DICTIONARY = 1,
        ALL_NAME_KANJI = 2,
        NATURAL_KANJI = 3,
        HIRAGANA = 4,
        KATAKANA = 5,
        KANA = 6,
        TYPED_NAME_CHECKED = 7,
        TYPED_NAME = 8,
        USER_SELECTION = 9,
    };
    static constexpr int ANY_LENGTH = 31;
    static constexpr int ANYTHING_GOES = 12; // the luck criterion "何でもよい"

    QString familyName;
    QString familyReading;
    Sex sex = Sex::MALE;
    int countingMethod = 1;
    bool allReadings = false;
    int nameDataMode = NATURAL_KANJI;
    int lengthMask = 2;     // bit n-1 accepts n characters
    int readingLength = 0;  // total kana of the reading; 0 for any
    int luckCriterion = 0;  // 0..12
    std::array<QString, 5> kanji;    // required character per position; only the first character counts
    std::array<QString, 5> readings; // required reading per position
    std::array<QString, 2> initials; // "" or "A".."Z"; only the first is used
    int maxTotalStrokes = 0; // 0 for no limit
};
