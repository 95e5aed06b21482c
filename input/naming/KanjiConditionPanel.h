#pragma once

#include "input/naming/PositionFieldsPanel.h"
#include "state/NameDataChoices.h"

class KanjiDictionary;

// The kanji the given name must have at each position, and the check that they can be searched.
class KanjiConditionPanel : public PositionFieldsPanel
{
    Q_OBJECT

public:
    explicit KanjiConditionPanel(QWidget *parent = nullptr);

    // False with the reasons in getErrorText when a position holds more than one character, a
    // character of another class than the name data allows, or a typed name with a gap.
    bool validateInput(CharacterClass characterClass, NameDataChoices::SearchKind kind, int lengthMask,
                       const KanjiDictionary &dictionary);
};

// The reading the given name must have at each position. Readings pass as typed.
class ReadingSpecPanel : public PositionFieldsPanel
{
    Q_OBJECT

public:
    explicit ReadingSpecPanel(QWidget *parent = nullptr);

    bool validateInput();
};
