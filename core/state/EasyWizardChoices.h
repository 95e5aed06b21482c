#pragma once

// What the wizard's steps derive from the position of the name-data choice.
namespace EasyWizardChoices {

inline constexpr int NAME_DATA_CHOICES = 9;

// Search kind 0 searches the name dictionary, 1 combines characters, 2 judges the typed name.
enum SearchKind { NAME_DICTIONARY_SEARCH = 0, COMBINATION_SEARCH = 1, TYPED_NAME_JUDGEMENT = 2 };

// By name-data position; out-of-range positions count as the first choice.
int searchKindByChoice(int position);

} // namespace EasyWizardChoices
