#pragma once

#include "kanji/KanjiEntry.h"

#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A given name as dictionary entries, one per character, each with the reading it has in this name;
// the name's reading is the readings in order. Given names have at most five characters everywhere
// in the program, so the entries are held in place: the name dictionary and every list record hold
// one, and none of them costs an allocation.
class NameEntry
{
public:
    static constexpr int CAPACITY = 5;

    NameEntry() = default;
    NameEntry(std::initializer_list<const KanjiEntry *> entries);

    // Throws std::length_error for a sixth character; readers of outside data check isFull first.
    void add(const KanjiEntry *entry);
    void clear() { m_size = 0; }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool isFull() const { return m_size == CAPACITY; }
    const KanjiEntry *get(int i) const { return m_entries[std::size_t(i)]; }
    const KanjiEntry *front() const { return m_entries[0]; }
    const KanjiEntry *const *begin() const { return m_entries.data(); }
    const KanjiEntry *const *end() const { return m_entries.data() + m_size; }

    std::vector<int> getStrokeArray(CountingMethod countingMethod) const;
    int getStrokeTotal(CountingMethod countingMethod) const;
    // The reading's length in UTF-16 units.
    int getReadingLength() const;
    QString getReading() const;
    QString getCharacters() const;

    const QString &getCharacterAt(int i) const { return get(i)->getCharacter(); }
    const QString &getReadingAt(int i) const { return get(i)->getReading(); }
    int getStrokeAt(int i, CountingMethod countingMethod) const { return get(i)->getStrokes(countingMethod); }
    bool hasCharacterCodeAt(int i, int code) const { return get(i)->getCharacterKey() == code; }
    bool hasReadingAt(int i, const QString &reading) const { return get(i)->getReading() == reading; }

    // The same entry objects at every position.
    static bool sameEntries(const NameEntry &a, const NameEntry &b);

private:
    std::array<const KanjiEntry *, CAPACITY> m_entries{};
    std::uint8_t m_size = 0;
};
