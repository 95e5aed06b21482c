#pragma once

#include "dictionary/KanjiIndexMap.h"
#include "kanji/UserKanjiEntry.h"

// The index of the user's kanji selection: one user entry per character, filed by stroke count.
using UserAwareIndexMap = IndexMap<UserKanjiEntry *>;
