#pragma once

#include "settings/SettingKey.h"
#include "settings/TypedValue.h"

#include <QString>
#include <array>
#include <functional>
#include <map>

// The program's user settings, each an integer with a default, kept in "jvarola.dat" in the per-user
// folder. The file may add keys or give a key another type; they are kept and written back as read.
class Settings
{
public:
    // Every current value by its name in the file, also the keys only the file knows.
    using Map = std::map<QString, TypedValue, std::less<>>;

    static constexpr const char *FILE_NAME = "jvarola.dat";

    static Settings &getInstance();

    // The integer the program acts on. A value the file gave as a text or a double is no integer,
    // whatever it says, and reads as the setting's default.
    int value(SettingKey key) const;
    // Whether a switch of the settings sheet is on: only the value 1 turns it on.
    bool isOn(SettingKey key) const { return value(key) == 1; }
    // The value as it is held, of whatever type the file gave it.
    TypedValue get(SettingKey key) const;
    void put(SettingKey key, int value) { m_values.insert_or_assign(settingName(key), value); }

    int defaultValue(SettingKey key) const { return m_defaults[std::size_t(key)]; }
    // Changes what resetToDefaults restores; the current value stays.
    void setDefault(SettingKey key, int value) { m_defaults[std::size_t(key)] = value; }
    // Gives every setting its installed default again and forgets the keys only a file gave.
    void restoreInstalledState();

    // Copies every default into the current values; keys without a default keep their value.
    void resetToDefaults();

    // Reads the settings file over the current values. A missing file changes nothing; an unreadable
    // or malformed one shows an error box and leaves the values as they were.
    void load();
    // Writes the current values in key order. False when the file could not be written; the previous
    // file then stays whole.
    bool save() const;

    static QString filePath();

private:
    Settings();
    const TypedValue *held(SettingKey key) const;

    Map m_values;
    std::array<int, SETTINGS.size()> m_defaults{};
};
