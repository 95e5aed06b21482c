#pragma once

#include "search/NameSearchEngine.h"
#include "search/SearchConditions.h"

#include <QString>

class ApplicationFeedback;

// The boxes that tell the user, after a run, how to change the conditions, chosen by the result code.
namespace SearchAdvice {

// What the search execution does after the boxes.
enum class FollowUp {
    None,
    // The user wants the same search again into a new name list.
    RerunInNewList,
    // The user wants to edit the kanji selection now.
    EditKanjiDictionary,
    // The user declined editing the kanji selection: the tip on it follows.
    KanjiSelectionTip,
};

// Shows the advice for a run's code. A box never shows an empty message: a stopped run has already
// said so itself. The new-list question is asked only when offerNewList is true.
FollowUp show(ApplicationFeedback &feedback, NameSearchEngine::ResultCode code, const QString &message,
              const SearchConditions &conditions, bool offerNewList);

} // namespace SearchAdvice
