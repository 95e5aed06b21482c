#include "state/TipsState.h"

#include "env/AppEnvironment.h"
#include "settings/TypedSettingsReader.h"
#include "settings/TypedSettingsWriter.h"

#include <QFileInfo>

QString TipsState::filePath()
{
    return AppEnvironment::userFilePath(QString::fromLatin1(FILE_NAME));
}

TipsState::LoadResult TipsState::load()
{
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return NO_FILE;
    const TypedSettingsReader reader(path);
    if (reader.status() == TypedSettingsReader::IO_ERROR) {
        // A regular file larger than any state file holds no dismissals to keep: the save puts a real
        // one in its place, so the read error does not come back at every start. A smaller one that
        // failed to read may hold them, and a save never writes over anything but a regular file.
        const QFileInfo found(path);
        m_keepFile = !found.isFile() || found.size() <= TypedSettingsReader::MAX_FILE_SIZE;
        return UNREADABLE;
    }
    if (!reader.isOk()) {
        for (auto it = reader.wellFormedValues().cbegin(); it != reader.wellFormedValues().cend(); ++it)
            m_carried.insert_or_assign(it.key(), it.value());
        return MALFORMED;
    }
    for (auto it = reader.values().cbegin(); it != reader.values().cend(); ++it)
        m_dismissed.insert_or_assign(it.key(), it.value());
    return LOADED;
}

bool TipsState::save() const
{
    if (m_keepFile)
        return true;
    std::map<QString, TypedValue> lines = m_dismissed;
    lines.insert(m_carried.begin(), m_carried.end());
    TypedSettingsWriter writer(filePath());
    for (const auto &[key, value] : lines) {
        if (std::holds_alternative<int>(value))
            writer.write(key, value);
    }
    return writer.close();
}

bool TipsState::isDismissed(int tip) const
{
    const auto found = m_dismissed.find(QString::number(tip));
    if (found == m_dismissed.end())
        return false;
    const int *value = std::get_if<int>(&found->second);
    return value && *value == 0;
}

void TipsState::dismiss(int tip)
{
    m_dismissed[QString::number(tip)] = 0;
}

void TipsState::reset()
{
    m_dismissed.clear();
    m_carried.clear();
    m_keepFile = false;
}
