#include "report/UserKanjiExclusionFile.h"

#include "env/AppEnvironment.h"
#include "settings/SettingsFileRead.h"
#include "settings/TypedSettingsWriter.h"

#include <QHash>
#include <cstdio>

namespace {

// The user entries in ascending new-form stroke count and, within one count, in filing order; the
// index map itself runs from the largest count down.
template <class Visit>
void walkAscending(const UserAwareIndexMap &entries, Visit visit)
{
    for (auto group = std::make_reverse_iterator(entries.end()); group != std::make_reverse_iterator(entries.begin());
         ++group)
        for (UserKanjiEntry *entry : group->second)
            visit(*entry);
}

} // namespace

UserKanjiExclusionFile::UserKanjiExclusionFile(KanjiDictionary &dictionary)
    : m_dictionary(dictionary)
{
}

QString UserKanjiExclusionFile::filePath()
{
    return AppEnvironment::userFilePath(QString::fromLatin1(FILE_NAME));
}

void UserKanjiExclusionFile::loadUserDictionary()
{
    const SettingsFileRead read = readSettingsFile(filePath());
    if (read.outcome == SettingsFileRead::Outcome::NoFile)
        return;
    m_lastReadFailed = read.outcome == SettingsFileRead::Outcome::Unreadable;
    if (m_lastReadFailed)
        return;
    m_deleteKanjiList.reset();
    const auto value = read.values.constFind(QString::fromLatin1(KEY));
    if (value != read.values.cend())
        if (const QString *text = std::get_if<QString>(&*value))
            m_deleteKanjiList = *text;
}

void UserKanjiExclusionFile::applyDeleteList(const std::optional<QString> &characters, bool enabled)
{
    if (!characters || characters->isEmpty())
        return;
    // The first user entry of each character in the walking order.
    QHash<QChar, UserKanjiEntry *> firstEntry;
    walkAscending(m_dictionary.userEntriesByNewStrokes(), [&](UserKanjiEntry &entry) {
        if (entry.getCharacter().size() == 1 && !firstEntry.contains(entry.getCharacter().front()))
            firstEntry.insert(entry.getCharacter().front(), &entry);
    });
    for (const QChar unit : *characters)
        if (UserKanjiEntry *entry = firstEntry.value(unit))
            entry->setEnabled(enabled);
}

void UserKanjiExclusionFile::saveUserDictionary()
{
    if (m_lastReadFailed) {
        // The file holds exclusions this process could not read; writing would lose them. The
        // selection still takes effect for this run.
        std::fprintf(stderr, "Not rewriting %s after it failed to read\n", qPrintable(filePath()));
        m_dictionary.rebuildUserIndex();
        return;
    }
    QString excluded;
    walkAscending(m_dictionary.userEntriesByNewStrokes(), [&](const UserKanjiEntry &entry) {
        if (!entry.isEnabled())
            excluded += entry.getCharacter();
    });
    TypedSettingsWriter writer(filePath());
    writer.write(QString::fromLatin1(KEY), excluded);
    if (!writer.close()) {
        std::fprintf(stderr, "Failed to write %s\n", qPrintable(filePath()));
        return;
    }
    m_dictionary.rebuildUserIndex();
}

void UserKanjiExclusionFile::applySavedExclusions()
{
    loadUserDictionary();
    applyDeleteList(m_deleteKanjiList, false);
    m_dictionary.rebuildUserIndex();
}
