/*
 * Builds and reads a given name held as up to five entry pointers; every reading and stroke query
 * walks the filled positions from begin to end, so each result follows the character order.
 */
#include "name/NameEntry.h"

#include <algorithm>
#include <stdexcept>

NameEntry::NameEntry(std::initializer_list<const KanjiEntry *> entries)
{
    // Each entry goes through add, so a list of six or more throws std::length_error with the
    // first five already stored.
    for (const KanjiEntry *entry : entries)
        add(entry);
}

void NameEntry::add(const KanjiEntry *entry)
{
    if (isFull())
        throw std::length_error("a given name has at most five characters");
    m_entries[m_size++] = entry;
}

bool NameEntry::sameEntries(const NameEntry &a, const NameEntry &b)
{
    // Compares pointers, not characters; the four-iterator form also makes names of different
    // sizes unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::vector<int> NameEntry::getStrokeArray(CountingMethod countingMethod) const
{
    std::vector<int> strokes;
    strokes.reserve(std::size_t(m_size));
    for (const KanjiEntry *entry : *this)
        strokes.push_back(entry->getStrokes(countingMethod));
    return strokes;
}

int NameEntry::getStrokeTotal(CountingMethod countingMethod) const
{
    int total = 0;
    for (const KanjiEntry *entry : *this)
        total += entry->getStrokes(countingMethod);
    return total;
}

int NameEntry::getReadingLength() const
{
    int length = 0;
    for (const KanjiEntry *entry : *this)
        length += int(entry->getReading().size());
    return length;
}

QString NameEntry::getReading() const
{
    QString reading;
    // Reserving the summed length gives the joined reading a single allocation.
    reading.reserve(getReadingLength());
    for (const KanjiEntry *entry : *this)
        reading += entry->getReading();
    return reading;
}

QString NameEntry::getCharacters() const
{
    QString characters;
    characters.reserve(m_size);
    for (const KanjiEntry *entry : *this)
        characters += entry->getCharacter();
    return characters;
}
