/*
 * Gives every button the 12-point environment font and, only for a positive character width, a
 * fixed size taken from that font's line spacing.
 */
#include "ui/FixedSizeButton.h"

#include "ui/UiUtil.h"

#include <QFontMetrics>

FixedSizeButton::FixedSizeButton(const QString &caption, int widthInChars, QWidget *parent)
    : QPushButton(caption, parent)
    , m_widthInChars(widthInChars)
{
    applyFixedSize();
}

void FixedSizeButton::applyFixedSize()
{
    m_buttonFont = UiUtil::environmentFont(12);
    setFont(m_buttonFont);
    if (m_widthInChars <= 0)
        return;
    const int lineHeight = QFontMetrics(m_buttonFont).lineSpacing();
    m_fixedHeight = lineHeight + 10;
    // For example, a line spacing of 16 pixels and five characters give 80 by 26.
    m_fixedWidth = m_widthInChars * lineHeight;
    UiUtil::setFixedSize(this, QSize(m_fixedWidth, m_fixedHeight));
}
