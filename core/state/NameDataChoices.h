#pragma once

#include "kanji/CharacterClass.h"
#include "search/SearchConditions.h"

#include <array>

// What the windows derive from the position of the name-data choice: which kind of search runs and
// which character class every kanji typed into a position must belong to.
namespace NameDataChoices {

enum class SearchKind { NameDictionary = 0, Combination = 1, TypedName = 2 };

inline constexpr int COUNT = 9;

// The name-data modes in the order the choice lists them.
inline constexpr std::array<NameDataMode, COUNT> modeByChoice{
    SearchConditions::NAME_DICTIONARY,
    SearchConditions::ALL_NAME_KANJI,
    SearchConditions::NATURAL_KANJI,
    SearchConditions::USER_SELECTION,
    SearchConditions::HIRAGANA,
    SearchConditions::KATAKANA,
    SearchConditions::KANA,
    SearchConditions::TYPED_NAME_CHECKED,
    SearchConditions::TYPED_NAME,
};
inline constexpr std::array<SearchKind, COUNT> searchKindByChoice{
    SearchKind::NameDictionary, SearchKind::Combination, SearchKind::Combination,
    SearchKind::Combination,    SearchKind::Combination, SearchKind::Combination,
    SearchKind::Combination,    SearchKind::TypedName,   SearchKind::TypedName,
};
// The search kind of a position; a position out of range counts as the first choice.
constexpr SearchKind searchKindAt(int position)
{
    return searchKindByChoice[std::size_t(position >= 0 && position < COUNT ? position : 0)];
}
inline constexpr std::array<CharacterClass, COUNT> characterClassByChoice{
    CharacterClass::NAME_CHARACTER, CharacterClass::NAME_CHARACTER, CharacterClass::NATURAL_KANJI,
    CharacterClass::SEARCH_TARGET,  CharacterClass::HIRAGANA,       CharacterClass::KATAKANA,
    CharacterClass::KANA,           CharacterClass::NAME_CHARACTER, CharacterClass::ANY_KNOWN,
};

} // namespace NameDataChoices
