#include "settings/Settings.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "settings/TypedSettingsReader.h"
#include "settings/TypedSettingsWriter.h"

#include <QFileInfo>

namespace {

struct Default
{
    const char *key;
    int value;
};

// Every setting with its default; reads and writes of settings go through this one table.
constexpr Default DEFAULTS[] = {
    {"USER_MODE", 0},           // 0 beginner, 1 expert: which sheet opens first
    {"HIT_ZERO_INFO", 1},       // a notice when a search finds no name
    {"AUTO_SHORT_DIALOG", 0},   // show the simple judgement sheet automatically
    {"AUTO_INPUT_DIALOG", 0},   // close the naming sheet after a search
    {"PRINT_LUCK", 1},          // detailed printouts include the fortune texts
    {"AUTO_HELP_DIALOG", 0},    // open the help page at start-up
    {"CONFIRM_CLOSE", 1},       // ask whether to save a closing name list
    {"AUTO_NAME_EXTENSION", 1}, // add the list file extension when saving
    {"LISTSHEET_BACKGROUND", 1}, // list printouts include the background
    {"DOUNDO", 0},              // name lists keep undo snapshots
    {"NAMELIST_FONTSIZE", 0},   // large font in the name-list table
    {"USERJISYO_FONTSIZE", 0},  // large font in the kanji dictionary sheet
    {"WARNING_PRINT_NUM", 20},  // the most favourites one printout may hold
};

} // namespace

Settings::Settings()
{
    for (const Default &entry : DEFAULTS)
        m_defaults.emplace(QString::fromLatin1(entry.key), entry.value);
    resetToDefaults();
}

Settings &Settings::getInstance()
{
    static Settings instance;
    return instance;
}

std::optional<TypedValue> Settings::get(const QString &key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> Settings::getInt(const QString &key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    if (const int *number = std::get_if<int>(&found->second))
        return *number;
    return std::nullopt;
}

void Settings::resetToDefaults()
{
    for (const auto &[key, value] : m_defaults)
        m_values[key] = value;
}

QString Settings::filePath()
{
    return AppEnvironment::userFilePath(QString::fromLatin1(FILE_NAME));
}

void Settings::load()
{
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return;
    const TypedSettingsReader reader(path);
    if (!reader.isOk()) {
        AppEnvironment::getFeedback().showError(QStringLiteral("設定保存ファイルの読込に失敗しました。"),
                                                QStringLiteral("設定保存ファイル読込エラー"));
        return;
    }
    for (auto it = reader.values().cbegin(); it != reader.values().cend(); ++it)
        m_values[it.key()] = it.value();
}

bool Settings::save() const
{
    TypedSettingsWriter writer(filePath());
    for (const auto &[key, value] : m_values)
        writer.write(key, value);
    return writer.close();
}
