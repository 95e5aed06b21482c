#pragma once

#include "kanji/KanjiEntry.h"

#include <QString>
#include <vector>

// The family name as dictionary characters, with its kana reading and the reading's initial.
class FamilyNameEntry
{
public:
    FamilyNameEntry() { m_entries.reserve(3); }

    void add(const KanjiEntry *entry) { m_entries.push_back(entry); }
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const KanjiEntry *get(int i) const { return m_entries.at(std::size_t(i)); }
    const std::vector<const KanjiEntry *> &entries() const { return m_entries; }

    // Stores the reading and takes its initial from its first character.
    // Throws std::invalid_argument for an empty reading, after storing it and before setting the initial.
    void setReading(const QString &reading);
    const QString &getReading() const { return m_reading; }
    const QString &getInitial() const { return m_initial; }

    const QString &getCharacter(int i) const { return get(i)->getCharacter(); }
    int getStrokes(int i, int countingMethod) const { return get(i)->getStrokes(countingMethod); }

    // The same dictionary entries position by position: the same characters with the same readings.
    bool sameCharacters(const FamilyNameEntry &other) const { return m_entries == other.m_entries; }

private:
    std::vector<const KanjiEntry *> m_entries;
    QString m_reading;
    QString m_initial;
};
