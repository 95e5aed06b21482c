/*
 * Builds the initial-letter panel: a caption and two combo boxes of an empty item and A to Z, the
 * second of them hidden. Initials are read and written as the combo texts, so a saved letter is
 * restored by looking its text up.
 */
#include "input/naming/InitialConditionPanel.h"

#include "input/naming/ConditionFont.h"
#include "ui/Layouts.h"

#include <QGridLayout>
#include <QLabel>

InitialComboBox::InitialComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // The empty item comes first, so a new box starts at index 0 with no initial.
    addItem(QString());
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        addItem(QString(QChar(letter)));
    setFont(ConditionFont::font());
    // 27 is the empty item plus 26 letters, so the whole list shows without scrolling.
    setMaxVisibleItems(27);
    setFixedWidth(80);
}

InitialConditionPanel::InitialConditionPanel(LayoutMode layoutMode, QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(QStringLiteral("イニシャルを指定する ")))
{
    m_caption->setFont(ConditionFont::font());
    m_caption->setTextFormat(Qt::PlainText);
    auto *layout = Layouts::flush(new QGridLayout(this));
    layout->addWidget(m_caption, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_combos[std::size_t(i)] = new InitialComboBox;
        // In the Below mode both boxes go in row 1, columns 0 and 1. Side by side, they follow the
        // caption in row 0, columns 1 and 2.
        if (layoutMode == LayoutMode::Below)
            layout->addWidget(m_combos[std::size_t(i)], 1, i, Qt::AlignLeft);
        else
            layout->addWidget(m_combos[std::size_t(i)], 0, i + 1);
    }
    // The hidden box still holds a selection, which getInitials reads and setInitials writes.
    m_combos[1]->hide();
}

QStringList InitialConditionPanel::getInitials() const
{
    return {getInitial(0), getInitial(1)};
}

QString InitialConditionPanel::getInitial(int index) const
{
    return m_combos[std::size_t(index)]->currentText();
}

void InitialConditionPanel::setInitials(const QStringList &initials)
{
    // At most two texts are used and any more are ignored. With fewer than two, the remaining
    // boxes stay unchanged. An empty text finds the empty item and clears the initial.
    for (int i = 0; i < std::min(int(initials.size()), 2); ++i) {
        const int item = m_combos[std::size_t(i)]->findText(initials[i]);
        if (item >= 0)
            m_combos[std::size_t(i)]->setCurrentIndex(item);
    }
}

void InitialConditionPanel::copyFrom(const InitialConditionPanel &other)
{
    setInitials(other.getInitials());
}
