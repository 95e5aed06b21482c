#pragma once

#include <QLabel>

// The read-only text boxes of the simple judgement sheet. Each kind fixes its font (the application
// font, in the large size on a screen more than 700 high or 1000 wide) and its box size measured in
// lines of that font.
class SimpleTextBox : public QLabel
{
    Q_OBJECT

public:
    enum Kind { CHARACTER, READING, CAPTION, COMMENT };

    explicit SimpleTextBox(Kind kind, QWidget *parent = nullptr);

    int getBoxWidth() const { return m_boxWidth; }
    int getBoxHeight() const { return m_boxHeight; }
    // A reading box writes its text one kana per line.
    void setBoxText(const QString &text);
    // The text as given to setBoxText, before a reading was put down the box.
    const QString &boxText() const { return m_text; }
    void setBoxBackground(const QColor &colour);

    static bool isLargeScreen();

private:
    Kind m_kind;
    int m_boxWidth = 0;
    int m_boxHeight = 0;
    QString m_text;
};
