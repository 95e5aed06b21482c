/*
 * Checks the splash window on its own: it is centred on screens of several sizes set through
 * ScreenMetrics, its progress bar and text sit at fixed places and report the values last set, and
 * its status line is drawn from the window's left edge.
 */
#include "ui/ScreenMetrics.h"
#include "shell/SplashWindow.h"

#include <QImage>
#include <QProgressBar>
#include <gtest/gtest.h>

TEST(SplashWindow, SitsInTheMiddleOfTheScreenWithHalvesTruncated)
{
    // Each corner is half the leftover space, rounded down: (1024 - 351) / 2 = 336.5 gives 336 and
    // (768 - 311) / 2 = 228.5 gives 228, while a 1025-wide screen leaves 674 and gives exactly
    // 337.
    const struct
    {
        int width, height;
        QPoint corner;
    } cases[] = {{1024, 768, {336, 228}}, {1025, 768, {337, 228}}, {1280, 1024, {464, 356}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << c.width << "x" << c.height);
        ScreenMetrics::setScreenSize(QSize(c.width, c.height));
        SplashWindow splash;
        EXPECT_EQ(splash.geometry(), QRect(c.corner, QSize(351, 311))) << c.width;
        EXPECT_TRUE(splash.isVisible());
    }
}

TEST(SplashWindow, ShowsProgressAndTextAtTheirFixedPlaces)
{
    SplashWindow splash;
    auto *bar = splash.findChild<QProgressBar *>(QStringLiteral("progress"));
    EXPECT_EQ(bar->geometry(), QRect(0, 251, 351, 20));
    EXPECT_EQ(splash.text(), QString());
    EXPECT_EQ(splash.progress(), 0);
    splash.setSplashProgress(100);
    splash.setSplashText(QStringLiteral("漢字辞書読込中"));
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(splash.text(), QStringLiteral("漢字辞書読込中"));
}

TEST(SplashWindow, TheStatusLineStartsAtTheWindowsLeftEdge)
{
    SplashWindow splash;
    splash.setSplashText(QStringLiteral("■■■■設定シート作成中"));
    const QImage picture = splash.grab(QRect(0, 291, SplashWindow::WIDTH, 20)).toImage();
    // The background colour is read from the strip's rightmost column, on its middle row.
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() / 2);
    // Starts one past the last column, and the inner loop only looks left of the best column found
    // so far, so the scan ends on the leftmost pixel darker than the background by more than 64
    // grey levels.
    int firstInk = picture.width();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < firstInk; ++x)
            if (qGray(picture.pixel(x, y)) < qGray(background) - 64)
                firstInk = x;
    // The square's ink begins within a pixel or two of the edge, as the glyph's own bearing has it.
    EXPECT_LE(firstInk, 2);
}
