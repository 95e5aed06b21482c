/*
 * Passes the watched widget's enter and leave events to the host's hover panel as this hint's text
 * or a blank hint.
 */
#include "ui/HoverHintMouseListener.h"

#include "ui/SheetHost.h"
#include "ui/UiUtil.h"

#include <QEvent>

HoverHintMouseListener::HoverHintMouseListener(const QString &text, QObject *parent, SheetHost &host)
    : QObject(parent)
    , m_text(text)
    , m_host(host)
{
}

bool HoverHintMouseListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        m_host.showHoverHint(event->type() == QEvent::Enter ? m_text : UiUtil::blankHint());
    // The event is never consumed, so the widget still handles entering and leaving itself.
    return QObject::eventFilter(watched, event);
}
