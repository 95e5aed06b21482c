#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

// The program's settings. They are listed in the character-code order of their names, which is the
// order of the lines in the settings file and of the rows on the settings sheet.
enum class SettingKey {
    AUTO_HELP_DIALOG,     // 1: open the help page at start-up
    AUTO_INPUT_DIALOG,    // 1: close the naming sheet after a search that found names
    AUTO_NAME_EXTENSION,  // 1: add the list file extension when saving
    AUTO_SHORT_DIALOG,    // 1: show the simple judgement sheet automatically
    CONFIRM_CLOSE,        // 1: ask whether to save a closing name list
    DOUNDO,               // 1: name lists keep undo snapshots
    HIT_ZERO_INFO,        // 1: a notice when a search finds no name
    LISTSHEET_BACKGROUND, // 1: list printouts include the background
    NAMELIST_FONTSIZE,    // 1: large font in the name-list table
    PRINT_LUCK,           // 1: detailed printouts include the fortune texts
    USERJISYO_FONTSIZE,   // 1: large font in the kanji dictionary sheet
    USER_MODE,            // 0 beginner, 1 expert: which sheet opens first
    WARNING_PRINT_NUM,    // the most favourites one printout may hold
};

struct SettingDefinition
{
    SettingKey key;
    const char *name; // the key as the settings file writes it
    int defaultValue;
};

// Every setting with its name in the file and its default as installed.
inline constexpr std::array<SettingDefinition, 13> SETTINGS{{
    {SettingKey::AUTO_HELP_DIALOG, "AUTO_HELP_DIALOG", 0},
    {SettingKey::AUTO_INPUT_DIALOG, "AUTO_INPUT_DIALOG", 0},
    {SettingKey::AUTO_NAME_EXTENSION, "AUTO_NAME_EXTENSION", 1},
    {SettingKey::AUTO_SHORT_DIALOG, "AUTO_SHORT_DIALOG", 0},
    {SettingKey::CONFIRM_CLOSE, "CONFIRM_CLOSE", 1},
    {SettingKey::DOUNDO, "DOUNDO", 0},
    {SettingKey::HIT_ZERO_INFO, "HIT_ZERO_INFO", 1},
    {SettingKey::LISTSHEET_BACKGROUND, "LISTSHEET_BACKGROUND", 1},
    {SettingKey::NAMELIST_FONTSIZE, "NAMELIST_FONTSIZE", 0},
    {SettingKey::PRINT_LUCK, "PRINT_LUCK", 1},
    {SettingKey::USERJISYO_FONTSIZE, "USERJISYO_FONTSIZE", 0},
    {SettingKey::USER_MODE, "USER_MODE", 0},
    {SettingKey::WARNING_PRINT_NUM, "WARNING_PRINT_NUM", 20},
}};

constexpr const SettingDefinition &settingDefinition(SettingKey key)
{
    return SETTINGS[std::size_t(key)];
}

inline QString settingName(SettingKey key)
{
    return QString::fromLatin1(settingDefinition(key).name);
}

namespace settings_detail {
// Lookups index the table by key, and the file order is the table order.
constexpr bool indexedByKeyInNameOrder()
{
    for (std::size_t i = 0; i < SETTINGS.size(); ++i) {
        if (SETTINGS[i].key != SettingKey(i))
            return false;
        if (i > 0 && std::string_view(SETTINGS[i - 1].name) >= std::string_view(SETTINGS[i].name))
            return false;
    }
    return true;
}
} // namespace settings_detail
static_assert(settings_detail::indexedByKeyInNameOrder());
