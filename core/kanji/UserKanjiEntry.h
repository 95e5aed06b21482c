#pragma once

#include "kanji/KanjiEntry.h"

#include <vector>

// One character of the user's kanji selection. It stands for every dictionary entry (reading) of the
// character and carries the flag that lets searches over the user's selection use it.
class UserKanjiEntry : public KanjiEntry
{
public:
    // Takes the identifier, counts, reading, character and category of the character's first entry.
    explicit UserKanjiEntry(const KanjiEntry &source);

    void reserveSourceEntries(std::size_t count) { m_sourceEntries.reserve(count); }
    void addSourceEntry(const KanjiEntry *entry) { m_sourceEntries.push_back(entry); }
    const std::vector<const KanjiEntry *> &getSourceEntries() const { return m_sourceEntries; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // All readings of the character, in dictionary order, joined with "/".
    QString joinedText() const;

    // A user entry is a search target exactly while the user keeps it enabled.
    bool isSearchTarget() const override { return m_enabled; }

private:
    bool m_enabled = true;
    std::vector<const KanjiEntry *> m_sourceEntries;
};
