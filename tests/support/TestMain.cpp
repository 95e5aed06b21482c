#include "support/TestHome.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Every suite starts in a home of its own; tests that need another make their own TestHome.
    TestHome home;
    return RUN_ALL_TESTS();
}
