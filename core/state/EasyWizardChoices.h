#pragma once

#include <QString>
#include <array>

// The choices of the condition selectors that the wizard's steps show, caption and value by
// position, and the two columns derived from the name-data choice.
namespace EasyWizardChoices {

struct Choice
{
    const char16_t *caption;
    int value;
};

inline constexpr int NAME_DATA_CHOICES = 9;

// Search kind 0 searches the name dictionary, 1 combines characters, 2 judges the typed name.
enum SearchKind { NAME_DICTIONARY_SEARCH = 0, COMBINATION_SEARCH = 1, TYPED_NAME_JUDGEMENT = 2 };

const std::array<Choice, NAME_DATA_CHOICES> &nameData();
const std::array<Choice, 6> &kanjiLengths();
const std::array<Choice, 9> &readingLengths();
const std::array<Choice, 13> &luckCriteria();
// "なし" and "1" … "80".
QString maxStrokesCaption(int index);
inline constexpr int MAX_STROKES_CHOICES = 81;
const std::array<Choice, 2> &sexes();
const std::array<Choice, 2> &strokeMethods();
// "する" → 1 (true), "しない" → 0 (false).
const std::array<Choice, 2> &allReadings();
// "" and "A" … "Z".
QString initialCaption(int index);
inline constexpr int INITIAL_CHOICES = 27;

// By name-data position; out-of-range positions count as the first choice.
int searchKindByChoice(int position);
int characterClassByChoice(int position);

} // namespace EasyWizardChoices
