#pragma once

#include "kanji/CharacterClass.h"
#include "state/NameDataChoices.h"

#include <QString>
#include <array>

class KanjiDictionary;

// The checks that the naming sheet and the easy naming wizard run on what the user typed, without
// widgets. Each answers an empty text when the input passes, else the message to show.
namespace NameInputChecks {

struct FamilyNameErrors
{
    QString familyName; // the family-name field's message
    QString reading;    // the reading field's message; not examined while the family name fails
    bool passed() const { return familyName.isEmpty() && reading.isEmpty(); }
    // Both messages with a line break between them, as the sheets show them.
    QString combined() const { return familyName + QLatin1Char('\n') + reading; }
};

// Only characters the kanji dictionary knows pass in the family name; only hiragana in the reading.
FamilyNameErrors checkFamilyName(const KanjiDictionary &dictionary, const QString &familyName, const QString &reading);

// The per-position kanji of a search: one character per position, each of the character class of the
// name-data choice; a typed name to judge starts at position 1 and has no gaps.
QString checkKanjiPositions(const KanjiDictionary &dictionary, const std::array<QString, 5> &texts,
                            CharacterClass characterClass, NameDataChoices::SearchKind searchKind, int lengthMask);

} // namespace NameInputChecks
