#include "support/FreshStatePerTest.h"

#include <QApplication>
#include <gtest/gtest.h>

// The desktop tests run on a real X server with a window manager (see desktop/run-on-desktop): the screen is the
// server's, so nothing overrides its size here.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    giveEveryTestAFreshState(QSize());
    return RUN_ALL_TESTS();
}
