#include "input/search/CooperativeRun.h"

#include "env/AppEnvironment.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

} // namespace

CooperativeRun::CooperativeRun(QWidget *stopButton)
    : m_stopButton(stopButton)
    , m_next(AppEnvironment::getFeedback())
{
    AppEnvironment::setFeedback(this);
    qApp->installEventFilter(this);
    m_sinceEvents.start();
}

CooperativeRun::~CooperativeRun()
{
    qApp->removeEventFilter(this);
    AppEnvironment::setFeedback(&m_next);
}

bool CooperativeRun::isLetThrough(QObject *receiver) const
{
    // Window-system objects pass their events on to widgets, where the guard decides.
    if (!receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (m_stopButton && (widget == m_stopButton || m_stopButton->isAncestorOf(widget)))
        return true;
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && widget->window() == modal;
}

bool CooperativeRun::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close)
        return refuseUserClose(watched, event);
    if (!isUserInput(event->type()))
        return false;
    if (!watched->isWidgetType() && event->type() != QEvent::Shortcut)
        return false;
    return !isLetThrough(watched);
}

bool CooperativeRun::refuseUserClose(QObject *watched, QEvent *event) const
{
    // A close request from the window system (a close box, Alt+F4, the window manager's close) is
    // refused while the run is on the stack: a window that went away now would never run its own
    // close handling, and the exit sequence with its questions cannot run inside the search. The
    // close event is accepted until someone ignores it, so swallowing it alone would still hide the
    // window. The program's own closes, such as a run's box ending or a tooltip going, pass.
    if (!event->spontaneous() || !watched->isWidgetType() || isLetThrough(watched))
        return false;
    event->ignore();
    return true;
}

void CooperativeRun::processDueEvents()
{
    if (m_sinceEvents.elapsed() < PROCESS_INTERVAL_MS)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

void CooperativeRun::setProgressNow(int value, int flag)
{
    m_next.setProgressNow(value, flag);
    processDueEvents();
}

void CooperativeRun::keepResponsive()
{
    m_next.keepResponsive();
    processDueEvents();
}

void CooperativeRun::setProgress(int value)
{
    m_next.setProgress(value);
}

void CooperativeRun::setStatusText(const QString &text)
{
    m_next.setStatusText(text);
}

int CooperativeRun::confirmYesNoCancel(const QString &message, const QString &title)
{
    return m_next.confirmYesNoCancel(message, title);
}

int CooperativeRun::showError(const QString &message, const QString &title)
{
    return m_next.showError(message, title);
}

void CooperativeRun::setStatusTextEx(const QString &text, int flag)
{
    m_next.setStatusTextEx(text, flag);
}

int CooperativeRun::confirmYesNo(const QString &message, const QString &title)
{
    return m_next.confirmYesNo(message, title);
}

int CooperativeRun::showPlain(const QString &message, const QString &title)
{
    return m_next.showPlain(message, title);
}

int CooperativeRun::showInformation(const QString &message, const QString &title)
{
    return m_next.showInformation(message, title);
}
