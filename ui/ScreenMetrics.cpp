/*
 * Caches the primary screen's size and available geometry on first use in a function-local
 * optional. setScreenSize() overwrites that cache, so every later read returns the new values.
 */
#include "ui/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>

namespace {

struct Screen
{
    QSize size;
    QRect available;
};

std::optional<Screen> &stored()
{
    static std::optional<Screen> value;
    return value;
}

const Screen &screen()
{
    if (!stored()) {
        const QScreen *primary = QGuiApplication::primaryScreen();
        // Without a primary screen, a 1024 by 768 screen, all of it available, is assumed.
        stored() = primary ? Screen{primary->size(), primary->availableGeometry()}
                           : Screen{QSize(1024, 768), QRect(0, 0, 1024, 768)};
    }
    return *stored();
}

} // namespace

QSize ScreenMetrics::size()
{
    return screen().size;
}

QRect ScreenMetrics::availableArea()
{
    return screen().available;
}

void ScreenMetrics::setScreenSize(const QSize &size)
{
    // The whole screen from the origin counts as available; for example, 800 by 600 gives the area
    // (0, 0, 800, 600).
    setScreenSize(size, QRect(QPoint(0, 0), size));
}

void ScreenMetrics::setScreenSize(const QSize &size, const QRect &available)
{
    stored() = Screen{size, available};
}
