/*
 * Waits until the window manager has framed a shown window, and then until its frame stops moving.
 */
#include "support/WindowFrames.h"

#include <QTest>
#include <QWindow>

QRect frameOf(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

bool waitUntilFramed(QWidget *window)
{
    // The frame counts as present once it is taller than the widget itself.
    return QTest::qWaitForWindowExposed(window)
           && QTest::qWaitFor([&] { return frameOf(window).height() > window->height(); });
}

bool waitUntilSettled(QWidget *window)
{
    if (!waitUntilFramed(window))
        return false;
    QRect last = frameOf(window);
    int steady = 0;
    // Samples every 40 ms for at most 100 rounds; five equal samples in a row mean the window has
    // settled.
    for (int round = 0; round < 100 && steady < 5; ++round) {
        QTest::qWait(40);
        steady = frameOf(window) == last ? steady + 1 : 0;
        last = frameOf(window);
    }
    return steady >= 5;
}
