#include "shell/Application.h"
#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"
#include "shell/StartWizardWindow.h"
#include "support/DesktopInput.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class StartWindowKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A beginner's start: the start window over the main window.
        ASSERT_TRUE(application.start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(start()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
        // The window manager hands out the focus once the windows are up.
        QTest::qWait(300);
    }

    static MainWindowFrame *main() { return Application::getMainWindow(); }
    static QWidget *start() { return main()->sheet(SheetId::StartWindow); }

    // Clicks the start window's picture where no button lies: above the buttons, below its title.
    static bool clickOnThePicture()
    {
        return DesktopInput::click(start()->mapToGlobal(QPoint(StartWizardWindow::WIDTH / 2, 150)));
    }

    Application application;
};

} // namespace

TEST_F(StartWindowKeys, AltFOpensTheMainWindowsFileMenu)
{
    for (const bool clickedFirst : {false, true}) {
        SCOPED_TRACE(clickedFirst ? "after a click on the start window" : "at start-up");
        if (clickedFirst) {
            ASSERT_TRUE(clickOnThePicture());
        }
        ASSERT_TRUE(DesktopInput::key(QStringLiteral("alt+f")));
        EXPECT_TRUE(QTest::qWaitFor([] {
            return QApplication::activePopupWidget() == main()->mainMenu().menu(MainMenuBar::Menu::File);
        })) << "no menu opened";
        if (QWidget *opened = QApplication::activePopupWidget())
            opened->close();
        EXPECT_TRUE(start()->isVisible());
    }
}

TEST_F(StartWindowKeys, CtrlOOpensTheChooserAndCancellingItKeepsTheStartWindow)
{
    ASSERT_TRUE(clickOnThePicture());
    // The chooser runs its own loop inside the key's handling; a watch closes it from there.
    bool chooserOpened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&chooserOpened] {
        if (auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            chooserOpened = true;
            chooser->reject();
        }
    });
    watch.start(50);
    ASSERT_TRUE(DesktopInput::key(QStringLiteral("ctrl+o")));
    EXPECT_TRUE(chooserOpened);
    EXPECT_TRUE(start()->isVisible());
}

TEST_F(StartWindowKeys, EscLeavesItShown)
{
    for (const bool clickedFirst : {false, true}) {
        SCOPED_TRACE(clickedFirst ? "after a click on the start window" : "at start-up");
        if (clickedFirst) {
            ASSERT_TRUE(clickOnThePicture());
        }
        ASSERT_TRUE(DesktopInput::key(QStringLiteral("Escape")));
        QTest::qWait(200);
        EXPECT_TRUE(start()->isVisible());
        EXPECT_TRUE(main()->mainMenu().sheetItem(SheetId::StartWindow)->isChecked());
    }
}
