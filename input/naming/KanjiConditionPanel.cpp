/*
 * Sets up the kanji and reading position panels and their checks. The kanji check gathers every
 * position's text and leaves its message in m_errorText, where an empty message means it passed.
 */
#include "input/naming/KanjiConditionPanel.h"

#include "state/NameInputChecks.h"

KanjiConditionPanel::KanjiConditionPanel(QWidget *parent)
    : PositionFieldsPanel(QStringLiteral("漢字指定"), 3, parent)
{
}

bool KanjiConditionPanel::validateInput(CharacterClass characterClass, NameDataChoices::SearchKind kind, int lengthMask,
                                        const KanjiDictionary &dictionary)
{
    std::array<QString, POSITIONS> texts;
    for (int position = 0; position < POSITIONS; ++position)
        texts[std::size_t(position)] = getText(position);
    m_errorText = NameInputChecks::checkKanjiPositions(dictionary, texts, characterClass, kind, lengthMask);
    return m_errorText.isEmpty();
}

ReadingSpecPanel::ReadingSpecPanel(QWidget *parent)
    : PositionFieldsPanel(QStringLiteral("読み指定"), 7, parent)
{
}

bool ReadingSpecPanel::validateInput()
{
    // Clears any message from an earlier check and always passes.
    m_errorText.clear();
    return true;
}
