#include "ui/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>

namespace {

std::optional<QSize> &stored()
{
    static std::optional<QSize> value;
    return value;
}

} // namespace

QSize &ScreenMetrics::size()
{
    if (!stored()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        stored() = screen ? screen->size() : QSize(1024, 768);
    }
    return *stored();
}

void ScreenMetrics::setScreenSize(const QSize &size)
{
    stored() = size;
}
