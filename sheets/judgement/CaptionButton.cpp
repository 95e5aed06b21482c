#include "sheets/judgement/CaptionButton.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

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
    , m_label(new QLabel(withoutMarkup(caption), this))
{
    setAutoDefault(false);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
}

QString CaptionButton::caption() const
{
    return m_label->text();
}

void CaptionButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_label->setFont(font());
    QPushButton::changeEvent(event);
}
