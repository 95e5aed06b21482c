#pragma once

#include "kanji/KanjiEntry.h"

#include <QString>
#include <memory>
#include <vector>

// The family name as dictionary characters, with its kana reading and the reading's initial.
// Every name a search finds carries the same family name, so copies share one body and a copy is
// made only when one of them changes.
class FamilyNameEntry
{
public:
    FamilyNameEntry();

    void add(const KanjiEntry *entry);
    int size() const { return int(m_data->entries.size()); }
    bool isEmpty() const { return m_data->entries.empty(); }
    const KanjiEntry *get(int i) const { return m_data->entries.at(std::size_t(i)); }
    const std::vector<const KanjiEntry *> &entries() const { return m_data->entries; }
    // The characters joined in order.
    const QString &characters() const { return m_data->characters; }

    // Stores the reading and takes its initial from its first character.
    // Throws std::invalid_argument for an empty reading, after storing it and before setting the initial.
    void setReading(const QString &reading);
    const QString &getReading() const { return m_data->reading; }
    const QString &getInitial() const { return m_data->initial; }

    const QString &getCharacter(int i) const { return get(i)->getCharacter(); }
    int getStrokes(int i, CountingMethod countingMethod) const { return get(i)->getStrokes(countingMethod); }

    // The same dictionary entries position by position: the same characters with the same readings.
    bool sameCharacters(const FamilyNameEntry &other) const { return m_data->entries == other.m_data->entries; }

private:
    struct Data
    {
        std::vector<const KanjiEntry *> entries;
        QString characters;
        QString reading;
        QString initial;
    };
    Data &detach();

    std::shared_ptr<Data> m_data;
};
