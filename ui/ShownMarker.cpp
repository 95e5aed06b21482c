#include "ui/ShownMarker.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

void ShownMarker::watchIfAsked(QWidget *window)
{
    if (!qEnvironmentVariableIsSet(ENVIRONMENT_VARIABLE))
        return;
    window->winId();
    window->windowHandle()->installEventFilter(new ShownMarker(window));
}

bool ShownMarker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("shown %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
    }
    return QObject::eventFilter(watched, event);
}
