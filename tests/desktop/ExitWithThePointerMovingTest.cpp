#include "NamingSheetOnDesktop.h"
#include "input/naming/ConditionSelectors.h"
#include "support/DesktopInput.h"
#include "ui/SettingOptionPanel.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using ExitWithThePointerMoving = NamingSheetOnDesktop;

// The button clicked last is the one Qt tells that the pointer left when its sheet goes at exit. With the
// pointer moved on meanwhile, that happens while the program takes its windows down; the main window must
// still be able to blank its hint panel then.
TEST_F(ExitWithThePointerMoving, AfterAClickOnAHintedButtonTheProgramEndsWhole)
{
    QRadioButton *female = m_sheet->sexSelector()->buttons()[0];
    ASSERT_EQ(female->text(), QStringLiteral("女"));
    ASSERT_TRUE(DesktopInput::click(female->mapToGlobal(female->rect().center())));
    ASSERT_TRUE(female->isChecked());

    // The window manager's close request, from the keyboard, leaves the pointer where it is.
    QTimer tooLong;
    tooLong.setSingleShot(true);
    QObject::connect(&tooLong, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    tooLong.start(20000);
    QTimer::singleShot(0, [this] {
        DesktopInput::activate(m_frame);
        DesktopInput::key(QStringLiteral("alt+F4"));
    });
    ASSERT_EQ(QCoreApplication::exec(), 0);

    // The pointer moves on over the sheet while the program ends: nothing reads the move before the windows go.
    const QPoint away = m_sheet->mapToGlobal(QPoint(5, 5));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y())}),
              0);
}

} // namespace
