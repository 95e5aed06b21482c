#pragma once

// The sixteen columns of a name list, in the table's order; sorting and the table model share them.
enum class NameListColumn : int {
    FAVOURITE = 0,
    FAMILY_NAME = 1,
    GIVEN_NAME = 2,
    READING = 3,
    HEAVEN_PERSON = 4, // 天人相性
    PERSON_EARTH = 5,  // 人地相性
    HEAVEN = 6,        // 天格
    PERSON = 7,        // 人格
    EARTH = 8,         // 地格
    OUTER = 9,         // 外格
    TOTAL = 10,        // 総格
    YIN_YANG = 11,
    SCORE = 12,
    SEX = 13,
    COUNTING_METHOD = 14,
    INITIALS = 15,
    COUNT
};

// The seven columns that show a judgement level: the two compatibilities and the five grids.
constexpr bool showsJudgementLevel(NameListColumn column)
{
    switch (column) {
    case NameListColumn::HEAVEN_PERSON:
    case NameListColumn::PERSON_EARTH:
    case NameListColumn::HEAVEN:
    case NameListColumn::PERSON:
    case NameListColumn::EARTH:
    case NameListColumn::OUTER:
    case NameListColumn::TOTAL: return true;
    default: return false;
    }
}
