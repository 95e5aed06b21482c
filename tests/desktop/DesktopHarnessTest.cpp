#include "support/DesktopInput.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// The desktop the other tests rely on: a window manager frames windows, and input reaches the program through the
// X server.
TEST(Desktop, WindowsAreFramedAndClicksArrive)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("枠"));
    auto *button = new QPushButton(QStringLiteral("押す"), &window);
    button->setGeometry(20, 20, 120, 40);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().height() > window.height(); }))
        << "no window manager framed the window";

    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    ASSERT_TRUE(DesktopInput::click(button->mapToGlobal(button->rect().center())));
    EXPECT_EQ(clicks, 1);
}
