#pragma once

#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "list/NameListSheet.h"

// Names built from the shipped dictionaries, for a list window whose list must be saved, judged or dragged
// like one a search made.
namespace SampleListNames {

// Loads the shipped kanji and name dictionaries once for the whole test program.
inline void loadShippedDictionaries()
{
    if (!KanjiDictionary::shared().isLoaded())
        KanjiDictionary::shared().load();
    if (!NameDictionary::shared().isLoaded())
        NameDictionary::shared().load(KanjiDictionary::shared());
}

// Appends `count` names of 田中 (たなか) with the given names 浩, 雪, 美, 翔, 奈 in turn; the first `favourites`
// of them are favourites. The list's model is the caller's to tell.
inline void append(NameListSheet &list, int count, int favourites = 0)
{
    loadShippedDictionaries();
    const KanjiDictionary &kanji = KanjiDictionary::shared();
    FamilyNameEntry family;
    family.add(kanji.findByCharacter(u'田'));
    family.add(kanji.findByCharacter(u'中'));
    family.setReading(QStringLiteral("たなか"));
    const char16_t given[] = {u'浩', u'雪', u'美', u'翔', u'奈'};
    for (int i = 0; i < count; ++i)
        list.addLoadedName(family, NameEntry{kanji.findByCharacter(given[i % 5])}, Sex::MALE, CountingMethod::NEW_FORM,
                           i < favourites);
}

} // namespace SampleListNames
