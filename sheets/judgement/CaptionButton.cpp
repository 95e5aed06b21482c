/*
 * Shows a caption on a push button through a child label so the caption can be laid out on two
 * lines. At construction, on every resize and on every font change, the caption is split again by
 * captionLines against the room the button has, and the label shows the result. The label ignores
 * the mouse, so clicks still reach the button.
 */
#include "sheets/judgement/CaptionButton.h"

#include "sheets/judgement/CaptionLines.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int SIDE_MARGIN = 4;

// Strips only a leading <html> and, if present, a trailing </html>. Any markup between them stays,
// and because the label shows plain text it appears literally.
QString withoutMarkup(const QString &caption)
{
    static const QString open = QStringLiteral("<html>");
    static const QString close = QStringLiteral("</html>");
    if (!caption.startsWith(open))
        return caption;
    QString text = caption.mid(open.size());
    if (text.endsWith(close))
        text.chop(close.size());
    return text;
}

} // namespace

CaptionButton::CaptionButton(const QString &caption, QWidget *parent)
    : QPushButton(parent)
    , m_caption(withoutMarkup(caption))
    , m_label(new QLabel(m_caption, this))
{
    // Not auto-default, so Enter pressed in the dialog does not trigger it.
    setAutoDefault(false);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(SIDE_MARGIN, 2, SIDE_MARGIN, 2);
    layout->addWidget(m_label);
    layOutCaption();
}

QStringList CaptionButton::shownLines() const
{
    return m_label->text().split(u'\n');
}

void CaptionButton::layOutCaption()
{
    const QFontMetrics metrics(m_label->font());
    // The room is the button's width less both side margins; for example, a 100-pixel button gives
    // 92.
    const int room = width() - 2 * SIDE_MARGIN;
    const QStringList lines = captionLines(
        m_caption, [&](const QString &line) { return metrics.horizontalAdvance(line) <= room; });
    // Only a caption without a boundary that fits is left to the label's own wrapping.
    const bool broken = lines.size() > 1 || metrics.horizontalAdvance(m_caption) <= room;
    m_label->setWordWrap(!broken);
    m_label->setText(lines.join(u'\n'));
}

void CaptionButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The label gets the button's font, so the widths measured here match what the label
        // draws.
        m_label->setFont(font());
        layOutCaption();
    }
    QPushButton::changeEvent(event);
}

void CaptionButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // width() already holds the new size here, so the caption is split for it.
    layOutCaption();
}
