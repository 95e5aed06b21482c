#pragma once

#include "kanji/CountingMethod.h"

// What the kanji dictionary sheet shows of the user's kanji: one stroke count under one counting
// method. The program keeps one for the whole run (AppServices::kanjiSheetView), so the sheet comes
// back showing what it showed when it was hidden.
class KanjiSheetView final
{
public:
    int selectedStrokes() const { return m_selectedStrokes; }
    void setSelectedStrokes(int strokes) { m_selectedStrokes = strokes; }
    CountingMethod countingMethod() const { return m_countingMethod; }
    void setCountingMethod(CountingMethod method) { m_countingMethod = method; }

private:
    int m_selectedStrokes = 1;
    CountingMethod m_countingMethod = CountingMethod::NEW_FORM;
};
