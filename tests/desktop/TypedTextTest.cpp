#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "input/naming/NamingSheet.h"
#include "state/SavedInputState.h"
#include "support/DesktopInput.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// A paste with the keyboard into the naming sheet on a real desktop, through the X clipboard: the
// line break of the copied text never reaches the field, the rest of the text does.
TEST(TypedTextOnDesktop, APastedLineBreakNeverReachesTheNamingSheet)
{
    {
        Application application;
        ASSERT_TRUE(application.start());
        MainWindowFrame *frame = Application::getMainWindow();
        NamingSheet *sheet = frame->namingSheet();
        if (!sheet->isVisible())
            frame->action(Command::VarolaDialog)->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        QLineEdit *reading = sheet->familyNameInput()->getReadingField()->textField();
        ASSERT_TRUE(DesktopInput::click(reading->mapToGlobal(reading->rect().center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return reading->hasFocus(); })) << "the click gave the field no focus";

        QGuiApplication::clipboard()->setText(QStringLiteral("やま\nFAVORITE1,String,/nonexistent/injected.vrl\r\n"));
        ASSERT_TRUE(DesktopInput::key(QStringLiteral("ctrl+a")));
        ASSERT_TRUE(DesktopInput::key(QStringLiteral("ctrl+v")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return reading->text() != SavedInputState::sampleFamilyReading(); }));
        EXPECT_EQ(reading->text(), QStringLiteral("やまFAVORITE1,String,/nonexistent/injected.vrl"));
        QGuiApplication::clipboard()->clear();
        sheet->hide();
    }
    QFile::remove(SavedInputState::defaultPath());
}
