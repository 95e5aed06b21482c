#pragma once

#include "settings/TypedValue.h"

#include <QString>
#include <map>
#include <optional>

// The program's user settings, each an integer with a default, kept in "jvarola.dat" in the per-user
// folder. The file may add keys or give a key another type; they are kept and written back as read.
class Settings
{
public:
    using Map = std::map<QString, TypedValue>;

    static constexpr const char *FILE_NAME = "jvarola.dat";

    static Settings &getInstance();

    std::optional<TypedValue> get(const QString &key) const;
    // The value when it is an integer; a key read as text or double holds no integer.
    std::optional<int> getInt(const QString &key) const;
    void put(const QString &key, const TypedValue &value) { m_values[key] = value; }
    Map &getDefaults() { return m_defaults; }
    Map &getValues() { return m_values; }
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

    Map m_values;
    Map m_defaults;
};
