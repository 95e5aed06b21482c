#pragma once

#include <cstdint>
#include <optional>

// The fortune criterion of a search (吉凶の候補基準). A name is judged on six levels: its person,
// earth, outer and total grids and its two compatibilities; the heaven grid is the family name's
// alone and takes no part. Every criterion but the last asks that at least so many of the six reach
// 吉, or merely escape 凶. The codes 0..12 are those the naming sheet's choices hold, in their order.
enum class LuckCriterion : std::int8_t {
    ALL_GOOD,      // すべて吉以上
    FIVE_GOOD,     // 5つは吉以上
    FOUR_GOOD,     // 4つは吉以上
    THREE_GOOD,    // 3つは吉以上
    TWO_GOOD,      // 2つは吉以上
    ONE_GOOD,      // 1つは吉以上
    FIVE_NOT_BAD,  // 5つは凶ではない
    FOUR_NOT_BAD,  // 4つは凶ではない
    THREE_NOT_BAD, // 3つは凶ではない
    TWO_NOT_BAD,   // 2つは凶ではない
    ONE_NOT_BAD,   // 1つは凶ではない
    ALL_NOT_BAD,   // すべて凶ではない
    ANYTHING_GOES, // 何でもよい
};

// What a criterion asks of a name: at least `levels` of its six judged levels at `lowestLevel` or above.
struct LuckRule
{
    static constexpr int JUDGED_LEVELS = 6;
    static constexpr int GOOD = 8;    // 吉 and 大吉
    static constexpr int NOT_BAD = 5; // every level above the kinds of 凶

    int lowestLevel;
    int levels;
};

// None for a value that is no criterion of the choices: no name meets it.
constexpr std::optional<LuckRule> luckRule(LuckCriterion criterion)
{
    constexpr int ALL = LuckRule::JUDGED_LEVELS;
    switch (criterion) {
    case LuckCriterion::ALL_GOOD: return LuckRule{LuckRule::GOOD, ALL};
    case LuckCriterion::FIVE_GOOD: return LuckRule{LuckRule::GOOD, 5};
    case LuckCriterion::FOUR_GOOD: return LuckRule{LuckRule::GOOD, 4};
    case LuckCriterion::THREE_GOOD: return LuckRule{LuckRule::GOOD, 3};
    case LuckCriterion::TWO_GOOD: return LuckRule{LuckRule::GOOD, 2};
    case LuckCriterion::ONE_GOOD: return LuckRule{LuckRule::GOOD, 1};
    case LuckCriterion::FIVE_NOT_BAD: return LuckRule{LuckRule::NOT_BAD, 5};
    case LuckCriterion::FOUR_NOT_BAD: return LuckRule{LuckRule::NOT_BAD, 4};
    case LuckCriterion::THREE_NOT_BAD: return LuckRule{LuckRule::NOT_BAD, 3};
    case LuckCriterion::TWO_NOT_BAD: return LuckRule{LuckRule::NOT_BAD, 2};
    case LuckCriterion::ONE_NOT_BAD: return LuckRule{LuckRule::NOT_BAD, 1};
    case LuckCriterion::ALL_NOT_BAD: return LuckRule{LuckRule::NOT_BAD, ALL};
    case LuckCriterion::ANYTHING_GOES: return LuckRule{0, 0};
    }
    return std::nullopt;
}

// A criterion that asks for only one or two levels lets through too much of the name dictionary to
// search it without a character, reading or initial: its advice names 3つは吉以上 and 3つは凶ではない as
// the least it takes.
constexpr bool isTooLooseForNameDictionary(LuckCriterion criterion)
{
    const std::optional<LuckRule> rule = luckRule(criterion);
    return rule && rule->levels >= 1 && rule->levels <= 2;
}

constexpr int luckCriterionCode(LuckCriterion criterion)
{
    return int(criterion);
}

// None for a code outside 0..12.
constexpr std::optional<LuckCriterion> luckCriterionFromCode(int code)
{
    if (code < luckCriterionCode(LuckCriterion::ALL_GOOD) || code > luckCriterionCode(LuckCriterion::ANYTHING_GOES))
        return std::nullopt;
    return LuckCriterion(code);
}
