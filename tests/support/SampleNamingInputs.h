#pragma once

#include "state/SavedInputState.h"

// One set of inputs in which every field differs from the defaults and from an empty window, so a
// field that is lost or mixed up on its way through a window or the state file shows.
inline NamingInputs sampleNamingInputs()
{
    NamingInputs inputs;
    inputs.familyName = QStringLiteral("田中");
    inputs.familyReading = QStringLiteral("たなか");
    inputs.sexIndex = 1;
    inputs.nameDataIndex = 8;
    inputs.kanjiLengthIndex = 5;
    inputs.readingLengthIndex = 8;
    inputs.luckIndex = 12;
    inputs.maxTotalStrokesIndex = 80;
    inputs.strokeMethodIndex = 0;
    inputs.kanji = {QStringLiteral("翔"), QString(), QStringLiteral("太"), QString(), QString()};
    inputs.readings = {QString(), QStringLiteral("しょう"), QString(), QString(), QStringLiteral("た")};
    inputs.allReadingsIndex = 1;
    inputs.initials = {QStringLiteral("S"), QStringLiteral("T")};
    return inputs;
}
