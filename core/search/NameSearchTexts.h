#pragma once

#include <QString>

// The texts of a search run that carry numbers or names: its progress in the status line, its
// refusals, and what it asks and says when the name list fills up. Each is one sentence with its
// places, so it reads whole here.
namespace NameSearchTexts {

// The initial of the first reading and the initial asked for disagree.
QString contradictoryInitials(const QString &readingInitial, const QString &initial);
// A typed name has a gap; the message asks for the kanji at the numbered place.
QString missingKanji(int position);

// The name-dictionary search's progress; at 100 it is also its last word.
QString dictionaryProgress(int percent, int hits);
QString combinationProgress(int percent, int hits);
QString combinationDone(int hits);

// The list was full before the search, and what the user can do about it.
QString listAlreadyFull();
// The list filled up during a name-dictionary search after this many names.
QString dictionaryFullQuestion(int found);
QString dictionaryFullStop();
// The list filled up with this much of a combination search done.
QString combinationFullQuestion(int percent, int shown);
QString combinationFullStop(int percent);
QString combinationFullKept(int shown);
// The list held names before the typed name's readings filled it up.
QString judgementFullQuestion(int fitting, int before);
QString judgementFullStop();
QString judgementFullKept(int added);

} // namespace NameSearchTexts
