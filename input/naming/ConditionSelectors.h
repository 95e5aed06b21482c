#pragma once

#include "input/naming/LabeledComboPanel.h"
#include "judgement/Sex.h"
#include "search/SearchConditions.h"
#include "ui/SettingOptionPanel.h"

#include <optional>

// The condition selectors shared by the naming sheet and the easy naming wizard. Each reads its
// value in the type the search takes.

class NameDataSourceSelector : public LabeledComboPanel
{
    Q_OBJECT
public:
    explicit NameDataSourceSelector(LayoutMode layoutMode, QWidget *parent = nullptr);
    static const ChoiceList &choiceTable();
    // The mode of the selected choice; none when nothing is selected.
    std::optional<NameDataMode> selectedMode() const;
};

// The accepted name lengths in kanji, as a mask: bit n-1 accepts n characters.
class NameLengthConditionPanel : public LabeledComboPanel
{
    Q_OBJECT
public:
    explicit NameLengthConditionPanel(LayoutMode layoutMode, QWidget *parent = nullptr);
    static const ChoiceList &choiceTable();
};

// The length of the name's reading in kana; 0 for any length.
class NameLengthSelector : public LabeledComboPanel
{
    Q_OBJECT
public:
    explicit NameLengthSelector(LayoutMode layoutMode, QWidget *parent = nullptr);
    static const ChoiceList &choiceTable();
};

// The search engine's fortune criterion; the choices hold its codes 0 to 12.
class LuckCriterionPanel : public LabeledComboPanel
{
    Q_OBJECT
public:
    explicit LuckCriterionPanel(LayoutMode layoutMode, QWidget *parent = nullptr);
    static const ChoiceList &choiceTable();
    // The criterion of the selected choice; none when nothing is selected.
    std::optional<LuckCriterion> selectedCriterion() const;
};

// The upper limit of the given name's total strokes; 0 for none.
class MaxTotalStrokesPanel : public LabeledComboPanel
{
    Q_OBJECT
public:
    static constexpr int VISIBLE_ROWS = 10;
    explicit MaxTotalStrokesPanel(LayoutMode layoutMode, QWidget *parent = nullptr);
    static const ChoiceList &choiceTable();
};

// The values are the sex codes.
class GenderSelector : public SettingOptionPanel
{
    Q_OBJECT
public:
    GenderSelector(LayoutMode layoutMode, SheetHost &host, QWidget *parent = nullptr);
    static const ChoiceList &choiceTable();
    // Male when nothing is selected, as the judgement treats a name without a sex.
    Sex selectedSex() const;
};

// The counting method, by its code.
class StrokeCountMethodSelector : public SettingOptionPanel
{
    Q_OBJECT
public:
    StrokeCountMethodSelector(LayoutMode layoutMode, SheetHost &host, QWidget *parent = nullptr);
    static const ChoiceList &choiceTable();
};

class AllReadingsSelector : public SettingOptionPanel
{
    Q_OBJECT
public:
    AllReadingsSelector(LayoutMode layoutMode, SheetHost &host, QWidget *parent = nullptr);
    static const ChoiceList &choiceTable();
};
