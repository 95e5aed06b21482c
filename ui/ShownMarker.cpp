#include "ui/ShownMarker.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void mark(const QString &name)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("shown %s %lld\n", qPrintable(name), static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
    if (name == qEnvironmentVariable(ShownMarker::ENVIRONMENT_VARIABLE))
        std::_Exit(0);
}

} // namespace

ShownMarker::ShownMarker(QObject *parent, const QString &name)
    : QObject(parent)
    , m_name(name)
{
}

void ShownMarker::watchIfAsked(QWidget *window, const QString &name)
{
    if (!qEnvironmentVariableIsSet(ENVIRONMENT_VARIABLE))
        return;
    window->winId();
    window->windowHandle()->installEventFilter(new ShownMarker(window, name));
}

void ShownMarker::markIfAsked(const QString &name)
{
    if (qEnvironmentVariableIsSet(ENVIRONMENT_VARIABLE))
        mark(name);
}

bool ShownMarker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        // The window paints while it handles the exposure, after this filter: the moment comes after that.
        QMetaObject::invokeMethod(
            this, [this] { mark(m_name); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
