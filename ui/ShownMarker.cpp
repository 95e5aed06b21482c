#include "ui/ShownMarker.h"

#include <QCoreApplication>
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
    if (event->type() != QEvent::Expose || !static_cast<QWindow *>(watched)->isExposed())
        return QObject::eventFilter(watched, event);
    watched->removeEventFilter(this);
    mark(m_name + QStringLiteral("Exposed"));
    // The window paints while it handles the exposure: handled here, the painted moment is the end of its first
    // paint, not whenever the event loop next comes round.
    QCoreApplication::sendEvent(watched, event);
    mark(m_name);
    return true;
}
