#pragma once

#include "state/SavedInputState.h"

class AllReadingsSelector;
class FamilyNameInputPanel;
class GenderSelector;
class InitialConditionPanel;
class KanjiConditionPanel;
class LuckCriterionPanel;
class MaxTotalStrokesPanel;
class NameDataSourceSelector;
class NameLengthConditionPanel;
class NameLengthSelector;
class ReadingSpecPanel;
class StrokeCountMethodSelector;

// One window's set of the condition widgets. The naming sheet and the easy naming wizard each own a
// set; their inputs pass from one to the other, and to the saved state, through read and apply.
struct ConditionWidgets
{
    FamilyNameInputPanel *familyName;
    GenderSelector *sex;
    NameDataSourceSelector *nameData;
    NameLengthConditionPanel *kanjiLength;
    NameLengthSelector *readingLength;
    LuckCriterionPanel *luck;
    MaxTotalStrokesPanel *maxStrokes;
    StrokeCountMethodSelector *strokeMethod;
    KanjiConditionPanel *kanji;
    ReadingSpecPanel *readings;
    AllReadingsSelector *allReadings;
    InitialConditionPanel *initials;

    NamingInputs read() const;
    // In the order of the widgets: the name data and the kanji length are chosen before the
    // position texts, so a window's rules that follow those choices have run when the texts arrive.
    void apply(const NamingInputs &inputs) const;
};
