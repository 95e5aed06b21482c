#include "dictionary/UserAwareIndexMap.h"

void UserAwareIndexMap::attachSourceEntry(const KanjiEntry *entry)
{
    const List *users = find(entry->getBoxedStrokes(CountingMethod::NEW_FORM));
    if (!users)
        return;
    // The character codes first: comparing them is far cheaper than the texts, and they rarely match.
    for (UserKanjiEntry *user : *users)
        if (user->getCharacterKey() == entry->getCharacterKey() && user->getCharacter() == entry->getCharacter()
            && user->getReading() != entry->getReading())
            user->addSourceEntry(entry);
}
