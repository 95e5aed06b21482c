#pragma once

// Where a search takes its candidates from. The codes are those the naming sheet's choices hold.
enum class NameDataMode {
    NAME_DICTIONARY = 1, // the built-in given names
    ALL_NAME_KANJI = 2,  // every character usable in names
    NATURAL_KANJI = 3,   // the same without the unsuitable ones
    HIRAGANA = 4,
    KATAKANA = 5,
    KANA = 6,               // hiragana and katakana
    TYPED_NAME_CHECKED = 7, // the typed name, its characters checked by the sheet
    TYPED_NAME = 8,         // the typed name, unchecked
    USER_SELECTION = 9,     // the user's kanji selection
};

constexpr int nameDataModeCode(NameDataMode mode)
{
    return int(mode);
}
