#pragma once

#include "judgement/FiveGridCalculator.h"
#include "record/NameRecord.h"

#include <QStringView>

// The tests by which the list's marking operations choose records. A code outside its range, as a
// number read from elsewhere may give, matches no record.
namespace MarkCriteria {

// Comparisons of a level; each group of three conditions below compares in the same order.
enum class Comparison { AT_LEAST = 0, AT_MOST = 1, SAME = 2 };

enum class TextMode {
    CHARACTER_CONTAINED = 0, // a given-name character is the text's first character
    CHARACTER_ABSENT = 1,
    READING_CONTAINED = 2, // the given name's reading contains the text
    READING_ABSENT = 3,
    INITIAL_SAME = 4, // the initial of the first given-name character's reading is the text
    INITIAL_DIFFERENT = 5,
};

enum class Condition {
    SCORE_AT_LEAST = 0,
    SCORE_AT_MOST = 1,
    SCORE_SAME = 2,
    KANJI_LENGTH_AT_LEAST = 3,
    KANJI_LENGTH_AT_MOST = 4,
    KANJI_LENGTH_SAME = 5,
    READING_LENGTH_AT_LEAST = 6,
    READING_LENGTH_AT_MOST = 7,
    READING_LENGTH_SAME = 8,
};

// A level item of the record against a level code.
bool levelMatches(const NameRecord &record, FiveGridCalculator::Item item, int levelCode, Comparison comparison);
// The text must not be empty; the character modes use only its first character.
bool textMatches(const NameRecord &record, QStringView text, TextMode mode);
// Score, or length in UTF-16 units of the given name or its reading, against a value.
bool conditionMatches(const NameRecord &record, int value, Condition condition);
// Whether b repeats a: the same given-name and family-name entries, sex and counting method.
bool sameName(const NameRecord &a, const NameRecord &b);

} // namespace MarkCriteria
