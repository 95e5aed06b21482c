#pragma once

#include "kanji/KanjiEntry.h"

#include <QString>
#include <initializer_list>
#include <vector>

// A given name as dictionary entries, one per character, each with the reading it has in this name;
// the name's reading is the readings in order.
class NameEntry
{
public:
    NameEntry() { m_entries.reserve(3); }
    NameEntry(std::initializer_list<const KanjiEntry *> entries) : m_entries(entries) {}

    void add(const KanjiEntry *entry) { m_entries.push_back(entry); }
    void clear() { m_entries.clear(); }
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const KanjiEntry *get(int i) const { return m_entries[std::size_t(i)]; }
    const KanjiEntry *front() const { return m_entries.front(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    std::vector<int> getStrokeArray(int countingMethod) const;
    int getStrokeTotal(int countingMethod) const;
    // The reading's length in UTF-16 units.
    int getReadingLength() const;
    QString getReading() const;
    QString getCharacters() const;

    const QString &getCharacterAt(int i) const { return get(i)->getCharacter(); }
    const QString &getReadingAt(int i) const { return get(i)->getReading(); }
    int getStrokeAt(int i, int countingMethod) const { return get(i)->getStrokes(countingMethod); }
    bool hasCharacterCodeAt(int i, int code) const { return get(i)->getCharacterKey() == code; }
    bool hasReadingAt(int i, const QString &reading) const { return get(i)->getReading() == reading; }

    // The same entry objects at every position.
    static bool sameEntries(const NameEntry &a, const NameEntry &b) { return a.m_entries == b.m_entries; }

private:
    std::vector<const KanjiEntry *> m_entries;
};
