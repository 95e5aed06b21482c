#pragma once

#include <cstdint>

// The classes of characters that the input checks ask for: what the user may type into a position
// for a name-data choice, and what a family name and its reading may hold. They are decided by the
// dictionary category of a character's entry (see KanjiEntry::matchesCharacterClass).
enum class CharacterClass : std::int8_t {
    NAME_CHARACTER = 2, // usable in a child's name: name kanji, natural kanji, katakana or hiragana
    NATURAL_KANJI = 3,
    SEARCH_TARGET = 4, // offered to searches (a user entry only while it is enabled)
    HIRAGANA = 5,
    KATAKANA = 6,
    KANA = 7,      // hiragana or katakana
    ANY_KNOWN = 8, // any character the dictionary knows
    // A sign whose strokes cannot be judged: it has a description, but no entry belongs to it.
    NO_STROKES = 9,
};
