#pragma once

#include <QSize>

// The screen size, read from the windowing system once and never refreshed: every sizing and
// placement rule of the windows uses these two values, not the screen a window happens to be on.
class ScreenMetrics
{
public:
    ScreenMetrics() = delete;

    static int getScreenWidth() { return size().width(); }
    static int getScreenHeight() { return size().height(); }
    // Replaces the stored size; tests use it to stand for screens of any size.
    static void setScreenSize(const QSize &size);

private:
    static QSize &size();
};
