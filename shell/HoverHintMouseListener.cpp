/*
 * Relays the watched widget's pointer Enter and Leave events to a main window frame's information
 * text: Enter shows the stored hint and Leave sets the blank hint.
 */
#include "HoverHintMouseListener.h"

#include "Application.h"
#include "MainWindowFrame.h"
#include "UiUtil.h"

#include <QEvent>

HoverHintMouseListener::HoverHintMouseListener(const QString &text, QObject *parent, MainWindowFrame *frame)
    : QObject(parent)
    , m_text(text)
    , m_frame(frame)
{
}

MainWindowFrame *HoverHintMouseListener::target() const
{
    // The frame is held through a QPointer, so one destroyed since construction reads as null and
    // the hint goes to the application's main window.
    return m_frame ? m_frame.data() : Application::getMainWindow();
}

bool HoverHintMouseListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (MainWindowFrame *frame = target())
            frame->setInfoText(event->type() == QEvent::Enter ? m_text : UiUtil::blankHint());
    }
    // The event is never consumed, so the widget still receives it.
    return QObject::eventFilter(watched, event);
}
