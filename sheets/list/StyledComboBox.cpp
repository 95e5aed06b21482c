/*
 * Builds the styled widgets: combo box items come from the entries, the first selected, and a text
 * field sizes itself from its font's line spacing.
 */
#include "sheets/list/StyledComboBox.h"

#include "ui/UiUtil.h"

#include <QFontMetrics>

StyledComboBox::StyledComboBox(std::initializer_list<Entry> entries, QWidget *parent)
    : QComboBox(parent)
{
    setFont(UiUtil::applicationFont(12));
    for (const Entry &entry : entries)
        addItem(QString::fromUtf16(entry.label), entry.data);
    setCurrentIndex(0);
}

StyledTextField::StyledTextField(int columns, QWidget *parent)
    : OneLineTextField(QString(), parent)
{
    setFont(UiUtil::applicationFont(12));
    const int h = QFontMetrics(font()).lineSpacing();
    // With 18-pixel lines, 10 columns give a field 180 by 28 pixels.
    UiUtil::setFixedSize(this, QSize(columns * h, h + 10));
}
