/*
 * Builds a user entry from one dictionary entry's data, keeping that entry as its first source,
 * and joins the readings of all its sources.
 */
#include "kanji/UserKanjiEntry.h"

#include <QStringList>

UserKanjiEntry::UserKanjiEntry(const KanjiEntry &source)
    : KanjiEntry(source.getId(), source.getStrokes(CountingMethod::NEW_FORM),
                 source.getStrokes(CountingMethod::OLD_FORM), source.getReading(), source.getCharacter(),
                 source.getCategory())
    , m_sourceEntries{&source}
{
}

QString UserKanjiEntry::joinedText() const
{
    QStringList readings;
    readings.reserve(qsizetype(m_sourceEntries.size()));
    for (const KanjiEntry *entry : m_sourceEntries)
        readings.append(entry->getReading());
    return readings.join(u'/');
}
