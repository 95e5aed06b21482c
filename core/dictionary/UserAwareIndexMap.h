#pragma once

#include "dictionary/KanjiIndexMap.h"
#include "kanji/UserKanjiEntry.h"

// The index of the user's kanji selection: one user entry per character, filed by stroke count.
class UserAwareIndexMap : public IndexMap<UserKanjiEntry *>
{
public:
    // Adds a further reading to the user entry of the same character filed under the entry's
    // new-form count; the user entry's own reading is not added twice.
    void attachSourceEntry(const KanjiEntry *entry);
};
