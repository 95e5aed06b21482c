/*
 * Checks the start window that MainWindowFrame builds as one of its sheets. It is a frameless 400
 * by 375 window centred on the screen, with picture buttons of fixed sizes, icons and tooltips
 * laid out in rows above a notice label. Each button fires the frame's command of the same name.
 * The frame's sheet menu item follows the window through every show and hide. Escape does not
 * close it, and start-up shows it only when the saved user mode is 0. Every test calls
 * createSheets before it looks the window up.
 */
#include "shell/StartWizardWindow.h"

#include "shell/Application.h"
#include "shell/ExporterBrowserRecorder.h"
#include "support/ListCommandsFixture.h"
#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"
#include "support/FakeFeedback.h"
#include "support/WidgetTestSupport.h"
#include "settings/Settings.h"
#include "ui/ScreenMetrics.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Null if the start sheet is missing or of another class, which the first test asserts against.
StartWizardWindow *startWindow(const MainWindowFrame &frame)
{
    return qobject_cast<StartWizardWindow *>(frame.sheet(SheetId::StartWindow));
}

} // namespace

TEST(StartWizardWindow, FourPictureButtonsWithTheirTipsOnABorderlessPicture)
{
    MainWindowFrame frame;
    frame.createSheets();
    StartWizardWindow *window = startWindow(frame);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->size(), QSize(400, 375));
    EXPECT_EQ(window->pos(),
              QPoint((ScreenMetrics::getScreenWidth() - 400) / 2, (ScreenMetrics::getScreenHeight() - 375) / 2));
    // Each row gives a command, the button's outer size, its icon size and its exact tooltip; the
    // Movie button is the wide, short one.
    const struct
    {
        Command command;
        QSize size;
        QSize icon;
        const char16_t *tooltip;
    } cases[] = {
        {Command::EasyVarolaDialog, QSize(120, 70), QSize(100, 60),
         u"順番に条件を入力するだけで簡単に名前候補を探せる簡単命名シートを表示します"},
        {Command::VarolaDialog, QSize(115, 70), QSize(100, 60),
         u"簡単命名シートでの入力になれた方が利用する命名シートを表示します"},
        {Command::Open, QSize(115, 70), QSize(100, 60), u"編集＆保存した「おなまえリストシート」を開きます"},
        {Command::Movie, QSize(295, 34), QSize(280, 24), u"使いかたの動画をみる"},
    };
    window->show();
    for (const auto &c : cases) {
        SCOPED_TRACE(commandName(c.command).toStdString());
        QPushButton *button = window->button(c.command);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), c.size);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->iconSize(), c.icon);
        EXPECT_EQ(button->toolTip(), QString::fromUtf16(c.tooltip));
        EXPECT_TRUE(window->rect().contains(button->geometry()));
    }
    // The picture buttons share one row, the Movie button lies below it, and the notice label lies
    // below that.
    EXPECT_EQ(window->button(Command::EasyVarolaDialog)->y(), window->button(Command::Open)->y());
    EXPECT_GT(window->button(Command::Movie)->y(), window->button(Command::Open)->y());
    EXPECT_GT(window->noticeLabel()->y(), window->button(Command::Movie)->y());
    EXPECT_FALSE(window->noticeLabel()->text().isEmpty());
}

TEST(StartWizardWindow, EachButtonRunsTheCommandOfItsName)
{
    MainWindowFrame frame;
    frame.createSheets();
    StartWizardWindow *window = startWindow(frame);
    int opens = 0;
    QObject::connect(frame.action(Command::Open), &QAction::triggered, [&opens] { ++opens; });
    // A plain dialog stands in for the naming sheet so that the VarolaDialog button has something
    // to show.
    auto *naming = new QDialog(&frame);
    frame.registerSheet(SheetId::NamingSheet, naming);
    frame.showFirstSheet(0);
    ASSERT_TRUE(window->isVisible());

    {
        // Lives only for this block: clicking Open must ask it exactly once, and it answers with
        // an empty string.
        const ChooserAnswer cancel{QString()};
        QTest::mouseClick(window->button(Command::Open), Qt::LeftButton);
        EXPECT_EQ(cancel.answered(), 1);
    }
    // The Open action's own triggered signal still fires once.
    EXPECT_EQ(opens, 1);

    ExporterBrowserRecorder browser;
    FakeFeedback feedback;
    // The confirmation the Movie button asks is answered yes, so the browser is expected to open
    // exactly one page.
    feedback.answers = {ApplicationFeedback::YES};
    QTest::mouseClick(window->button(Command::Movie), Qt::LeftButton);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).size(), 1u);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened[0].contains(QStringLiteral("movie/varolawinpro.ht%6D%6C?build=1.0&hotfix=20120101")));

    // Switching to the naming sheet hides the start window and clears its menu check.
    QTest::mouseClick(window->button(Command::VarolaDialog), Qt::LeftButton);
    EXPECT_TRUE(naming->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(frame.mainMenu().sheetItem(SheetId::StartWindow)->isChecked());
}

TEST(StartWizardWindow, TheSheetMenuFollowsEveryShowAndHide)
{
    MainWindowFrame frame;
    frame.createSheets();
    StartWizardWindow *window = startWindow(frame);
    QAction *item = frame.mainMenu().sheetItem(SheetId::StartWindow);
    // Mode 1 starts on another sheet and leaves the start window hidden; mode 0 shows it and
    // checks its menu item.
    frame.showFirstSheet(1);
    EXPECT_FALSE(window->isVisible());
    frame.showFirstSheet(0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(item->isChecked());

    // The WizardDialog action toggles the start window, and the menu item's check follows each
    // toggle.
    frame.action(Command::WizardDialog)->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(item->isChecked());
    frame.action(Command::WizardDialog)->trigger();
    EXPECT_TRUE(item->isChecked());
}

TEST(StartWizardWindow, EscLeavesItShown)
{
    MainWindowFrame frame;
    frame.createSheets();
    StartWizardWindow *window = startWindow(frame);
    frame.showFirstSheet(0);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(frame.mainMenu().sheetItem(SheetId::StartWindow)->isChecked());
}

TEST(StartWizardWindow, StartUpShowsItToBeginnersOnly)
{
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // The settings file holds only the user mode, so every other setting keeps its default.
        writeUserFile(QString::fromLatin1(Settings::FILE_NAME), "USER_MODE,Integer," + QByteArray::number(mode) + "\n");
        {
            Application application;
            ASSERT_TRUE(application.start());
            StartWizardWindow *window = startWindow(*Application::getMainWindow());
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->isVisible(), mode == 0);
            EXPECT_EQ(Application::getMainWindow()->mainMenu().sheetItem(SheetId::StartWindow)->isChecked(), mode == 0);
        }
        // The Application is destroyed by the block above before the file is removed and the
        // settings reset, so the next mode and later tests start from defaults.
        QFile::remove(Settings::filePath());
        Settings::getInstance().resetToDefaults();
    }
}
