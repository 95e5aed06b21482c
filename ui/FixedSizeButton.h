#pragma once

#include <QFont>
#include <QPushButton>

// A push button in the 12-point application font. Given a width in characters it takes a fixed
// size from that font's line height: as wide as that many lines are high, one line plus 10 high.
class FixedSizeButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FixedSizeButton(const QString &caption, int widthInChars = 0, QWidget *parent = nullptr);

    int widthInChars() const { return m_widthInChars; }
    const QFont &buttonFont() const { return m_buttonFont; }

private:
    void applyFixedSize();

    int m_widthInChars = 0;
    int m_fixedHeight = 0;
    int m_fixedWidth = 0;
    QFont m_buttonFont;
};

// The five-character button of the quick name search.
class FiveCharButton : public FixedSizeButton
{
    Q_OBJECT

public:
    explicit FiveCharButton(const QString &caption, QWidget *parent = nullptr)
        : FixedSizeButton(caption, 5, parent)
    {
    }
};
