#pragma once

#include "list/NameListSheet.h"
#include "search/NameSearchEngine.h"

#include <QStringList>

// The one-character given names of any fortune that a search with these conditions (family name, name data,
// required characters ...) makes, in list order.
inline QStringList oneCharacterNames(const KanjiDictionary &kanji, const NameDictionary &names,
                                     SearchConditions conditions)
{
    conditions.lengthMask = 1;
    conditions.luckCriterion = LuckCriterion::ANYTHING_GOES;
    NameListSheet list;
    NameSearchEngine engine(&list, kanji, names);
    engine.setConditions(conditions);
    engine.run();
    QStringList found;
    for (int row = 0; row < list.size(); ++row)
        found.append(list.getRecord(row)->getGivenName());
    return found;
}
