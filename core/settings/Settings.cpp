/*
 * Current values live in m_values under their file names, and defaults in m_defaults by key.
 * Lookups fall back to the default when a key is absent, or, for value, when it holds no integer.
 * The constructor puts every default into the values, so load overwrites only the keys the file
 * names.
 */
#include "settings/Settings.h"

#include "env/AppEnvironment.h"
#include "settings/SettingsFileRead.h"
#include "settings/TypedSettingsWriter.h"

Settings::Settings()
{
    restoreInstalledState();
}

Settings &Settings::getInstance()
{
    static Settings instance;
    return instance;
}

const TypedValue *Settings::held(SettingKey key) const
{
    // With the transparent comparator, the map finds the Latin-1 name without first building a
    // QString.
    const auto found = m_values.find(QLatin1String(settingDefinition(key).name));
    return found == m_values.end() ? nullptr : &found->second;
}

int Settings::value(SettingKey key) const
{
    const TypedValue *stored = held(key);
    const int *number = stored ? std::get_if<int>(stored) : nullptr;
    return number ? *number : defaultValue(key);
}

TypedValue Settings::get(SettingKey key) const
{
    const TypedValue *stored = held(key);
    return stored ? *stored : TypedValue(defaultValue(key));
}

void Settings::restoreInstalledState()
{
    // The defaults are refilled before the values, since resetToDefaults reads them from
    // m_defaults.
    for (const SettingDefinition &setting : SETTINGS)
        m_defaults[std::size_t(setting.key)] = setting.defaultValue;
    m_values.clear();
    resetToDefaults();
}

void Settings::resetToDefaults()
{
    for (const SettingDefinition &setting : SETTINGS)
        put(setting.key, defaultValue(setting.key));
}

QString Settings::filePath()
{
    return AppEnvironment::userFilePath(QString::fromLatin1(FILE_NAME));
}

void Settings::load()
{
    const SettingsFileRead read = readSettingsFile(filePath());
    // Values from the file are merged in, so keys the file lacks keep their current value; an
    // unreadable file gives an empty hash and changes nothing.
    for (auto it = read.values.cbegin(); it != read.values.cend(); ++it)
        m_values[it.key()] = it.value();
}

bool Settings::save() const
{
    TypedSettingsWriter writer(filePath());
    for (const auto &[key, value] : m_values)
        writer.write(key, value);
    return writer.close();
}
