/*
 * Blocks the caller in a nested event loop until the window's native handle reports an exposure or
 * the time limit ends, whichever comes first. A filter on the handle watches for the exposure and
 * quits the loop.
 */
#include "shell/WindowExposure.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Ends the waiting once the window's first exposure has been handled, which paints the window.
class ExposureWatch : public QObject
{
public:
    explicit ExposureWatch(QEventLoop &waiting)
        : m_waiting(waiting)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The quit is queued, so it runs after this expose event has been handled.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QMetaObject::invokeMethod(&m_waiting, &QEventLoop::quit, Qt::QueuedConnection);
        // Returning false lets the window still handle the exposure itself.
        return false;
    }

private:
    QEventLoop &m_waiting;
};

} // namespace

void waitUntilExposed(QWidget &window, std::chrono::milliseconds limit)
{
    // Creates the native window, so windowHandle is not null below.
    window.winId();
    QWindow *handle = window.windowHandle();
    if (handle->isExposed())
        return;
    QEventLoop waiting;
    ExposureWatch watch(waiting);
    handle->installEventFilter(&watch);
    QTimer::singleShot(limit, &waiting, &QEventLoop::quit);
    waiting.exec();
    // Removed before the watch goes out of scope.
    handle->removeEventFilter(&watch);
}
