#pragma once

#include "ui/LayoutMode.h"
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
class SheetHost;
class StrokeCountMethodSelector;

// One window's set of the condition widgets. The naming sheet and the easy naming wizard each own a
// set; their inputs pass from one to the other, and to the saved state, through read and apply.
struct ConditionWidgets
{
    // A new set, every labelled widget in the layout mode, the family-name fields holding the texts; the
    // option rows' hover hints go to the host.
    static ConditionWidgets create(LayoutMode layoutMode, const QString &familyName, const QString &reading,
                                   SheetHost &host);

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

// The widgets of a window that owns a set, by the names both windows give them.
class ConditionWidgetsAccess
{
public:
    const ConditionWidgets &conditionWidgets() const { return m_conditions; }
    FamilyNameInputPanel *familyNameInput() const { return m_conditions.familyName; }
    GenderSelector *sexSelector() const { return m_conditions.sex; }
    NameDataSourceSelector *nameDataSelector() const { return m_conditions.nameData; }
    NameLengthConditionPanel *kanjiLengthSelector() const { return m_conditions.kanjiLength; }
    NameLengthSelector *readingLengthSelector() const { return m_conditions.readingLength; }
    LuckCriterionPanel *luckSelector() const { return m_conditions.luck; }
    MaxTotalStrokesPanel *maxStrokesSelector() const { return m_conditions.maxStrokes; }
    StrokeCountMethodSelector *strokeMethodSelector() const { return m_conditions.strokeMethod; }
    KanjiConditionPanel *kanjiPanel() const { return m_conditions.kanji; }
    ReadingSpecPanel *readingPanel() const { return m_conditions.readings; }
    AllReadingsSelector *allReadingsSelector() const { return m_conditions.allReadings; }
    InitialConditionPanel *initialPanel() const { return m_conditions.initials; }

protected:
    explicit ConditionWidgetsAccess(const ConditionWidgets &widgets)
        : m_conditions(widgets)
    {
    }
    ~ConditionWidgetsAccess() = default;

    // The window's layout takes the widgets over; they live as long as the window.
    const ConditionWidgets m_conditions;
};
