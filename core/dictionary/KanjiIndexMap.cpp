/*
 * Maps each index key kind to the entry field it files under.
 */
#include "dictionary/KanjiIndexMap.h"

std::optional<int> indexKeyOf(const KanjiEntry &entry, int keyKind)
{
    switch (IndexKey(keyKind)) {
    case IndexKey::NEW_FORM_STROKES: return entry.getBoxedStrokes(CountingMethod::NEW_FORM);
    case IndexKey::OLD_FORM_STROKES: return entry.getBoxedStrokes(CountingMethod::OLD_FORM);
    case IndexKey::ID: return entry.getId();
    case IndexKey::CHARACTER: return entry.getCharacterKey();
    }
    // An integer that names no kind gives no key, so addEntry files nothing.
    return std::nullopt;
}
