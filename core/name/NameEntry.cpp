#include "name/NameEntry.h"

std::vector<int> NameEntry::getStrokeArray(int countingMethod) const
{
    std::vector<int> strokes;
    strokes.reserve(m_entries.size());
    for (const KanjiEntry *entry : m_entries)
        strokes.push_back(entry->getStrokes(countingMethod));
    return strokes;
}

int NameEntry::getStrokeTotal(int countingMethod) const
{
    int total = 0;
    for (const KanjiEntry *entry : m_entries)
        total += entry->getStrokes(countingMethod);
    return total;
}

int NameEntry::getReadingLength() const
{
    int length = 0;
    for (const KanjiEntry *entry : m_entries)
        length += int(entry->getReading().size());
    return length;
}

QString NameEntry::getReading() const
{
    QString reading;
    for (const KanjiEntry *entry : m_entries)
        reading += entry->getReading();
    return reading;
}

QString NameEntry::getCharacters() const
{
    QString characters;
    for (const KanjiEntry *entry : m_entries)
        characters += entry->getCharacter();
    return characters;
}
