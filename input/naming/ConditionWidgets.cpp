/*
 * Creates one window's set of condition widgets and copies their state to and from NamingInputs.
 * Both read and apply handle the selectors by index, not by value, so a saved state restores
 * correctly only while the choice tables keep their order. The position panels are copied text by
 * text, and the initials as a pair, including the hidden second one.
 */
#include "input/naming/ConditionWidgets.h"

#include "input/naming/ConditionSelectors.h"
#include "input/naming/FamilyNameInputPanel.h"
#include "input/naming/InitialConditionPanel.h"
#include "input/naming/KanjiConditionPanel.h"

namespace {

// The five position texts become the list that setTexts takes.
QStringList toList(const std::array<QString, 5> &texts)
{
    return QStringList(texts.begin(), texts.end());
}

} // namespace

ConditionWidgets ConditionWidgets::create(LayoutMode layoutMode, const QString &familyName, const QString &reading,
                                          SheetHost &host)
{
    // Aggregate initialisation fills the members in declaration order, so this list must follow
    // the struct's member order. The widgets are created without a parent; the owning window's
    // layout takes them over.
    return {new FamilyNameInputPanel(familyName, reading, layoutMode),
            new GenderSelector(layoutMode, host),
            new NameDataSourceSelector(layoutMode),
            new NameLengthConditionPanel(layoutMode),
            new NameLengthSelector(layoutMode),
            new LuckCriterionPanel(layoutMode),
            new MaxTotalStrokesPanel(layoutMode),
            new StrokeCountMethodSelector(layoutMode, host),
            new KanjiConditionPanel,
            new ReadingSpecPanel,
            new AllReadingsSelector(layoutMode, host),
            new InitialConditionPanel(layoutMode)};
}

NamingInputs ConditionWidgets::read() const
{
    NamingInputs inputs;
    inputs.familyName = familyName->getFamilyName();
    inputs.familyReading = familyName->getFamilyNameReading();
    inputs.sexIndex = sex->getSelectedIndex();
    inputs.nameDataIndex = nameData->getSelectedIndex();
    inputs.kanjiLengthIndex = kanjiLength->getSelectedIndex();
    inputs.readingLengthIndex = readingLength->getSelectedIndex();
    inputs.luckIndex = luck->getSelectedIndex();
    inputs.maxTotalStrokesIndex = maxStrokes->getSelectedIndex();
    inputs.strokeMethodIndex = strokeMethod->getSelectedIndex();
    // The same position index fills the kanji text and the reading text of each position.
    for (int position = 0; position < PositionFieldsPanel::POSITIONS; ++position) {
        inputs.kanji[std::size_t(position)] = kanji->getText(position);
        inputs.readings[std::size_t(position)] = readings->getText(position);
    }
    inputs.allReadingsIndex = allReadings->getSelectedIndex();
    // Both initials are stored, even though only the first can be chosen on screen.
    inputs.initials = {initials->getInitial(0), initials->getInitial(1)};
    return inputs;
}

void ConditionWidgets::apply(const NamingInputs &inputs) const
{
    familyName->setFamilyName(inputs.familyName);
    familyName->setFamilyNameReading(inputs.familyReading);
    sex->setSelectedIndex(inputs.sexIndex);
    nameData->setSelectedIndex(inputs.nameDataIndex);
    kanjiLength->setSelectedIndex(inputs.kanjiLengthIndex);
    readingLength->setSelectedIndex(inputs.readingLengthIndex);
    luck->setSelectedIndex(inputs.luckIndex);
    maxStrokes->setSelectedIndex(inputs.maxTotalStrokesIndex);
    strokeMethod->setSelectedIndex(inputs.strokeMethodIndex);
    kanji->setTexts(toList(inputs.kanji));
    readings->setTexts(toList(inputs.readings));
    allReadings->setSelectedIndex(inputs.allReadingsIndex);
    // The first two initials are written back. A letter that is no item leaves its combo box as it
    // is.
    initials->setInitials({inputs.initials[0], inputs.initials[1]});
}
