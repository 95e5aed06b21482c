/*
 * Builds the sheet's read-only boxes. The constructor picks a point size from the kind and the
 * screen size, then derives the box size from that font's line spacing. Every kind but the reading
 * box gets that size fixed; the reading box gets only a minimum width, so its height follows its
 * text. setBoxText keeps the raw text and puts a reading one character per line. setBoxBackground
 * recolours the palette's Window role.
 */
#include "sheets/judgement/SimpleTextBoxes.h"

#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"

#include <QFontMetrics>

namespace {

int pointSize(SimpleTextBox::Kind kind, bool large)
{
    switch (kind) {
    case SimpleTextBox::CHARACTER: return large ? 32 : 24;
    case SimpleTextBox::READING: return large ? 12 : 9;
    // Captions and comments share this size.
    default: return large ? 15 : 10;
    }
}

} // namespace

bool SimpleTextBox::isLargeScreen()
{
    // Either dimension alone is enough to count as large.
    return ScreenMetrics::getScreenHeight() > 700 || ScreenMetrics::getScreenWidth() > 1000;
}

SimpleTextBox::SimpleTextBox(Kind kind, QWidget *parent)
    : QLabel(parent)
    , m_kind(kind)
{
    setFont(UiUtil::applicationFont(pointSize(kind, isLargeScreen())));
    setTextFormat(Qt::PlainText);
    // Without auto-fill the Window colour set by setBoxBackground would not be painted.
    setAutoFillBackground(true);
    const QFontMetrics metrics(font());
    // h is one line of this font, so a character box is an h by h square and the taller kinds are
    // three lines high.
    const int h = metrics.lineSpacing();
    switch (kind) {
    case CHARACTER:
        m_boxWidth = h;
        m_boxHeight = h;
        setAlignment(Qt::AlignCenter);
        break;
    case READING:
        m_boxWidth = metrics.horizontalAdvance(QStringLiteral("１"));
        m_boxHeight = 3 * h;
        setAlignment(Qt::AlignCenter);
        break;
    case CAPTION:
        m_boxWidth = h;
        m_boxHeight = 3 * h;
        setAlignment(Qt::AlignCenter);
        break;
    case COMMENT:
        m_boxWidth = metrics.horizontalAdvance(QStringLiteral("１２３４５６７８９０１２３４５６７８９０"));
        m_boxHeight = 3 * h;
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The meaning keeps clear of the coloured box's edges.
        setContentsMargins(3, 0, 3, 0);
        break;
    }
    // A reading's height depends on how many characters it has, so only its width is held.
    if (kind == READING)
        setMinimumWidth(m_boxWidth);
    else
        UiUtil::setFixedSize(this, QSize(m_boxWidth, m_boxHeight));
}

void SimpleTextBox::setBoxText(const QString &text)
{
    m_text = text;
    if (m_kind != READING) {
        setText(text);
        return;
    }
    // For example, a two-character reading gives the two characters on two lines; an empty text
    // gives an empty label.
    QString down;
    for (const QChar c : text) {
        if (!down.isEmpty())
            down += u'\n';
        down += c;
    }
    setText(down);
}

void SimpleTextBox::setBoxBackground(const QColor &colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}
