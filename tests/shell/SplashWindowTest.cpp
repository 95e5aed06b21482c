#include "ui/ScreenMetrics.h"
#include "shell/SplashWindow.h"

#include <QProgressBar>
#include <gtest/gtest.h>

TEST(SplashWindow, SitsInTheMiddleOfTheScreenWithHalvesTruncated)
{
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
