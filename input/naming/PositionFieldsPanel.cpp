/*
 * Builds a column of POSITIONS caption-and-field rows whose captions count from 1, and reads,
 * writes, copies and opens those rows by position from 0. Every accessor indexes the fixed array
 * directly, so a position must be 0 to POSITIONS − 1.
 */
#include "input/naming/PositionFieldsPanel.h"

#include "ui/Layouts.h"

#include <QVBoxLayout>

PositionFieldsPanel::PositionFieldsPanel(const QString &captionPrefix, int columns, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = Layouts::flush(new QVBoxLayout(this), 2);
    for (int n = 1; n <= POSITIONS; ++n) {
        auto *row = new LabeledTextFieldPanel(captionPrefix + QString::number(n) + QStringLiteral("文字目"), QString(),
                                              columns, LayoutMode::SideBySide);
        // Caption n is stored at index n − 1.
        m_fields[std::size_t(n - 1)] = row;
        layout->addWidget(row);
    }
}

QStringList PositionFieldsPanel::getTexts() const
{
    QStringList texts;
    // Always returns exactly POSITIONS texts, in position order.
    for (const LabeledTextFieldPanel *row : m_fields)
        texts.append(row->getText());
    return texts;
}

QString PositionFieldsPanel::getText(int position) const
{
    return m_fields[std::size_t(position)]->getText();
}

void PositionFieldsPanel::setTexts(const QStringList &texts)
{
    // Extra texts are ignored and fields without a text keep theirs. For example, three texts set
    // positions 0 to 2 and leave 3 and 4 as they were.
    for (int i = 0; i < std::min(int(texts.size()), POSITIONS); ++i)
        m_fields[std::size_t(i)]->setText(texts[i]);
}

void PositionFieldsPanel::copyFrom(const PositionFieldsPanel &other)
{
    // Copies the texts only; editability stays as it is.
    setTexts(other.getTexts());
}

void PositionFieldsPanel::setEditable(bool editable, int position)
{
    m_fields[std::size_t(position)]->setEditable(editable);
}
