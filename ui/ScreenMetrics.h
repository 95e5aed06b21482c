#pragma once

#include <QRect>
#include <QSize>

// The screen size, read from the windowing system once and never refreshed: every sizing and
// placement rule of the windows uses these two values, not the screen a window happens to be on.
class ScreenMetrics
{
public:
    ScreenMetrics() = delete;

    static int getScreenWidth() { return size().width(); }
    static int getScreenHeight() { return size().height(); }
    // The part of the screen that windows may cover, read at the same time: the screen less the
    // desktop's own panels. A window fitted to the screen fits its frame to this.
    static QRect availableArea();
    // Replaces the stored size; tests use it to stand for screens of any size, all of it available
    // unless an area is given.
    static void setScreenSize(const QSize &size);
    static void setScreenSize(const QSize &size, const QRect &available);

private:
    static QSize size();
};
