#include "dictionary/UserAwareIndexMap.h"

void UserAwareIndexMap::attachSourceEntry(const KanjiEntry *entry)
{
    const List *users = find(entry->getBoxedStrokes(KanjiEntry::NEW_FORM));
    if (!users)
        return;
    for (UserKanjiEntry *user : *users)
        if (user->getCharacter() == entry->getCharacter() && user->getReading() != entry->getReading())
            user->addSourceEntry(entry);
}
