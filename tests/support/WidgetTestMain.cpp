#include "ui/ScreenMetrics.h"
#include "support/FreshStatePerTest.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    // Listing the tests runs this too, outside the test environment: never look for a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keepQtsOwnSettingsInThisProcess();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Every test starts in a home of its own on a screen of a common size; tests that need others set them.
    giveEveryTestAFreshState(QSize(1024, 768));
    return RUN_ALL_TESTS();
}
