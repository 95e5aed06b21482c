/*
 * Builds a caption and a combo box from a list of choices. The panel keeps its own copy of the
 * list, and item i shows choice i's caption, so a selected index looks up its value in that copy.
 * Both the widths and the row height follow the condition font.
 */
#include "input/naming/LabeledComboPanel.h"

#include "input/naming/ConditionFont.h"
#include "ui/UiUtil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

LabeledComboPanel::LabeledComboPanel(const QString &caption, const ChoiceList &choices, LayoutMode layoutMode,
                                     QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(caption))
    , m_comboBox(new QComboBox)
    , m_choices(choices)
    , m_layoutMode(layoutMode)
{
    const QFont font = ConditionFont::font();
    const int h = ConditionFont::lineHeight();
    m_caption->setFont(font);
    m_caption->setTextFormat(Qt::PlainText);
    m_comboBox->setFont(font);
    for (const Choice &choice : m_choices)
        m_comboBox->addItem(choice.caption);
    // The widths in lines are the least; a caption or item wider than that in this font keeps its width
    // rather than being cut off.
    UiUtil::setFixedSize(m_caption, QSize(std::max(CAPTION_WIDTH_CHARS * h, m_caption->sizeHint().width()), h + 10));
    UiUtil::setFixedSize(m_comboBox, QSize(std::max(COMBO_WIDTH_CHARS * h, m_comboBox->sizeHint().width()), h + 10));
    m_rowHeight = h + 10;
    // Every choice shows without scrolling. Subclasses can lower this after construction.
    m_comboBox->setMaxVisibleItems(int(m_choices.size()));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->addWidget(m_caption, 0, 0);
    // In the Below mode the combo box sits in row 1, under the caption and aligned left. Otherwise
    // it shares row 0, spanning columns 1 and 2.
    if (layoutMode == LayoutMode::Below)
        layout->addWidget(m_comboBox, 1, 0, Qt::AlignLeft);
    else
        layout->addWidget(m_comboBox, 0, 1, 1, 2);
    // Every index change is forwarded, including changes made through setSelectedIndex and
    // copySelectionFrom.
    connect(m_comboBox, &QComboBox::currentIndexChanged, this, &LabeledComboPanel::selectionChanged);
}

int LabeledComboPanel::getSelectedIndex() const
{
    return m_comboBox->currentIndex();
}

QVariant LabeledComboPanel::getSelectedValue() const
{
    const int index = getSelectedIndex();
    // Nothing selected, which is -1, or an index past the copied list gives an invalid QVariant.
    return index < 0 || index >= m_choices.size() ? QVariant() : m_choices[index].value;
}

void LabeledComboPanel::setSelectedIndex(int index)
{
    m_comboBox->setCurrentIndex(index);
}

void LabeledComboPanel::copySelectionFrom(const LabeledComboPanel &other)
{
    setSelectedIndex(other.getSelectedIndex());
}
