/*
 * Prints start-up moments for an outside measurement and ends the process once every awaited
 * moment is printed. watchIfAsked puts a filter object, owned by the window, on the window's
 * native handle; the filter marks the first exposure with the window's place, the end of its first
 * paint and its first mouse press, and swallows every mouse button event. markIfAsked marks a
 * moment directly. The awaited names are read once from the environment variable.
 */
#include "ui/ShownMarker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The moments still to be marked before the process ends.
QSet<QString> &awaitedMoments()
{
    // Built at the first mark and shrunk by each one after; a name given twice in the variable
    // counts once.
    static QSet<QString> awaited = [] {
        const QStringList names = qEnvironmentVariable(ShownMarker::ENVIRONMENT_VARIABLE).split(u',');
        return QSet<QString>(names.begin(), names.end());
    }();
    return awaited;
}

void mark(const QString &name)
{
    // Wall-clock time, so the numbers compare with times taken outside the process.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("shown %s %lld\n", qPrintable(name), static_cast<long long>(std::chrono::nanoseconds(now).count()));
    // Flushed at once, since _Exit below ends the process without flushing the output buffers.
    std::fflush(stdout);
    // Exits only when this mark removed the last awaited name; marking a name not awaited, or one
    // already marked, never ends the process.
    if (awaitedMoments().remove(name) && awaitedMoments().isEmpty())
        std::_Exit(0);
}

bool isMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
           || type == QEvent::MouseButtonDblClick;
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
    // Creates the native window, so windowHandle is not null even before the window is first
    // shown.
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
    if (isMouseButtonEvent(event->type())) {
        // Only the first press is marked; later presses, releases and double clicks are still
        // swallowed.
        if (event->type() == QEvent::MouseButtonPress && !m_clicked) {
            m_clicked = true;
            mark(m_name + QStringLiteral("Clicked"));
        }
        return true;
    }
    // Only the first exposure counts, and only while the window reports itself exposed, not for an
    // expose event that takes it off the screen.
    if (event->type() == QEvent::Expose && !m_exposed && static_cast<QWindow *>(watched)->isExposed()) {
        markExposed(watched, event);
        // True, since markExposed has already delivered the event to the window itself.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ShownMarker::markExposed(QObject *window, QEvent *exposure)
{
    m_exposed = true;
    const QRect place = static_cast<QWindow *>(window)->frameGeometry();
    std::printf("place %s %d %d %d %d\n", qPrintable(m_name), place.x(), place.y(), place.width(), place.height());
    mark(m_name + QStringLiteral("Exposed"));
    // The window paints while it handles the exposure: handled here, the painted moment is the end of its first
    // paint, not whenever the event loop next comes round.
    QCoreApplication::sendEvent(window, exposure);
    mark(m_name);
}
