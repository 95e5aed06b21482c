#include "shell/Application.h"
#include "shell/ListCommands.h"
#include "shell/MainWindowFrame.h"
#include "shell/NameListSheetBundle.h"
#include "shell/TipsSheet.h"
#include "input/naming/NamingSheet.h"
#include "sheets/list/NameListTable.h"
#include "model/NameListTableModel.h"
#include "settings/Settings.h"
#include "support/DesktopInput.h"
#include "support/SampleListNames.h"
#include "support/WindowFrames.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string activeWindowTitle()
{
    const QWidget *active = QApplication::activeWindow();
    return active ? active->windowTitle().toStdString() : std::string("no window");
}

bool clickOn(const QWidget *widget)
{
    return DesktopInput::click(widget->mapToGlobal(widget->rect().center()));
}

// Answers every box that comes up while it lives with a click on its いいえ, as a user would.
class NoToEveryBox
{
public:
    NoToEveryBox()
    {
        // The boxes run their own loops inside the click that asked; the watch answers them from there.
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (m_clicking || !box || !box->isVisible() || !box->isActiveWindow())
                return;
            m_clicking = true;
            if (QTest::qWaitForWindowExposed(box) && clickOn(box->button(QMessageBox::No)))
                ++m_answered;
            m_clicking = false;
        });
        m_watch.start(100);
    }
    ~NoToEveryBox()
    {
        m_watch.stop();
        if (QWidget *left = QApplication::activeModalWidget())
            left->close();
    }
    NoToEveryBox(const NoToEveryBox &) = delete;
    NoToEveryBox &operator=(const NoToEveryBox &) = delete;

    int answered() const { return m_answered; }

private:
    QTimer m_watch;
    bool m_clicking = false;
    int m_answered = 0;
};

// The program as a beginner starts it, the start window over the main window, and the user working in the main
// window. The keys that tell where the keyboard is are pressed as the user presses them.
class WhereTheKeyboardGoes : public ::testing::Test
{
protected:
    WhereTheKeyboardGoes()
    {
        EXPECT_TRUE(m_application.start());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main()));
        EXPECT_TRUE(waitUntilSettled(main()));
        // The list area's foot, where neither the start window nor a tip lies.
        const QWidget *area = main()->getDesktopPane();
        EXPECT_TRUE(DesktopInput::click(area->mapToGlobal(QPoint(10, area->height() - 10))));
        EXPECT_TRUE(QTest::qWaitFor([] { return main()->isActiveWindow(); }));
    }

    static MainWindowFrame *main() { return Application::getMainWindow(); }
    static int listCount() { return int(main()->getDesktopPane()->subWindowList().size()); }

    // Opens a sheet as its tool-bar button does; true once the sheet has the keyboard.
    static bool openWithItsCommand(Command command, QWidget *sheet)
    {
        main()->action(command)->trigger();
        return waitUntilSettled(sheet) && QTest::qWaitFor([sheet] { return sheet->isActiveWindow(); });
    }

    // Ctrl+N, pressed as the user does, makes a new list only where the keyboard is in the main window.
    static bool ctrlNMakesAList()
    {
        const int before = listCount();
        return DesktopInput::key(QStringLiteral("ctrl+n"))
               && QTest::qWaitFor([before] { return listCount() == before + 1; }, 2000);
    }

    Application m_application;
};

} // namespace

// 初期設定 asks two questions, one box after the other. After each, the keyboard is back in the settings sheet:
// Esc closes it.
TEST_F(WhereTheKeyboardGoes, AfterEveryBoxOfAnActionTheKeyboardIsBackInTheSheetThatAsked)
{
    QWidget *settings = main()->sheet(SheetId::Settings);
    ASSERT_TRUE(openWithItsCommand(Command::OptionDialog, settings)) << "the keyboard is in " << activeWindowTitle();
    const int lists = listCount();
    {
        const NoToEveryBox answers;
        ASSERT_TRUE(clickOn(settings->findChild<QPushButton *>(QStringLiteral("init"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.answered() == 2 && !QApplication::activeModalWidget(); }));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return settings->isActiveWindow(); }))
        << "the keyboard is in " << activeWindowTitle();
    // Activation comes late on X11: what the window manager did last must be the settings sheet.
    QTest::qWait(300);
    ASSERT_TRUE(DesktopInput::key(QStringLiteral("ctrl+n")));
    ASSERT_TRUE(DesktopInput::key(QStringLiteral("Escape")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settings->isHidden(); }, 2000))
        << "Esc did not reach the settings sheet; the keyboard is in " << activeWindowTitle();
    EXPECT_EQ(listCount(), lists) << "Ctrl+N made a list behind the sheet";
}

// A sheet that had the keyboard closes while the tips sheet, which shows itself beside the user's work, is on the
// screen: the keyboard goes to the main window, never to the tip.
TEST_F(WhereTheKeyboardGoes, WhenASheetClosesTheMainWindowTakesTheKeyboardNotTheTip)
{
    struct Case
    {
        const char *what;
        SheetId sheet;
        Command command;
        const char *closeButton;
    };
    const Case cases[] = {
        {"the settings sheet", SheetId::Settings, Command::OptionDialog, "close"},
        {"the naming sheet", SheetId::NamingSheet, Command::VarolaDialog, nullptr},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        QWidget *sheet = main()->sheet(each.sheet);
        ASSERT_TRUE(openWithItsCommand(each.command, sheet)) << "the keyboard is in " << activeWindowTitle();
        // A tip comes up while the user works in the sheet, as after a search.
        ASSERT_TRUE(main()->tipsSheet()->showTip(Tip::ListColours));
        ASSERT_TRUE(waitUntilSettled(main()->tipsSheet()));
        ASSERT_TRUE(sheet->isActiveWindow()) << "the tip took the keyboard";

        auto *close = each.closeButton ? sheet->findChild<QPushButton *>(QString::fromLatin1(each.closeButton))
                                       : main()->namingSheet()->closeButton();
        ASSERT_TRUE(clickOn(close));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isHidden(); }));
        EXPECT_TRUE(QTest::qWaitFor([] { return main()->isActiveWindow(); }))
            << "the keyboard is in " << activeWindowTitle();
        QTest::qWait(300);
        EXPECT_TRUE(ctrlNMakesAList()) << "the keyboard is in " << activeWindowTitle();
        main()->tipsSheet()->hide();
    }
}

// With 簡易判断シートを自動的に表示 on, a click on a row shows the simple judgement sheet beside the list; the keyboard
// stays with the list, so Ctrl+N still makes a new list.
TEST_F(WhereTheKeyboardGoes, TheSimpleJudgementSheetThatOpensByItselfLeavesTheKeyboardOnTheList)
{
    Settings::getInstance().put(SettingKey::AUTO_SHORT_DIALOG, 1);
    // The start window leaves the list in sight.
    main()->action(sheetCommand(SheetId::StartWindow))->trigger();
    main()->listCommands().newListSheet();
    NameListSheetBundle *list = main()->currentBundle();
    ASSERT_NE(list, nullptr);
    SampleListNames::append(list->sheet(), 5);
    list->model()->reportAllRowsChanged();
    QWidget *simple = main()->sheet(SheetId::SimpleJudgement);
    ASSERT_TRUE(simple->isHidden());

    NameListTable *table = list->table();
    const QRect row = table->visualRect(table->model()->index(1, 2));
    ASSERT_TRUE(DesktopInput::click(table->viewport()->mapToGlobal(row.center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return simple->isVisible(); })) << "the sheet did not open by itself";
    ASSERT_TRUE(waitUntilSettled(simple));
    EXPECT_TRUE(main()->isActiveWindow()) << "the keyboard is in " << activeWindowTitle();
    EXPECT_TRUE(ctrlNMakesAList()) << "the keyboard is in " << activeWindowTitle();

    // Opened by its command, the sheet takes the keyboard as every sheet does.
    main()->action(Command::ShortCommentDialog)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return simple->isHidden(); }));
    EXPECT_TRUE(openWithItsCommand(Command::ShortCommentDialog, simple))
        << "the keyboard is in " << activeWindowTitle();
}
