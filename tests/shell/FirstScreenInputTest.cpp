/*
 * Drives the program's start-up as a user who acts on the first screen before every sheet is
 * built. FirstScreenUser, an application-wide event filter, waits for the main window's first Show
 * event. It then retries on each turn of the event loop until its ready predicate holds, and runs
 * the gesture once. It also records the order in which the main window gains children, which the
 * first test compares with the order the splash window announces. The tests check that such early
 * commands find their sheet, keep the saved inputs and keep an early exit.
 */
#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "shell/StartWizardWindow.h"
#include "shell/TipsSheet.h"
#include "input/naming/NamingSheet.h"
#include "support/WidgetTestSupport.h"
#include "settings/Settings.h"
#include "state/SavedInputState.h"

#include <QApplication>
#include <algorithm>
#include <QChildEvent>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Runs what a user does on the first screen at the first turn of the event loop after the main window shows
// at which `ready` holds, while start-up has sheets still to build, and records the order in which the main
// window gets its children.
class FirstScreenUser : public QObject
{
public:
    // By default ready is always true, so the gesture runs at the first event-loop turn after the
    // Show event.
    explicit FirstScreenUser(
        std::function<void()> early, std::function<bool()> ready = [] { return true; })
        : m_early(std::move(early))
        , m_ready(std::move(ready))
    {
        // The filter is installed before Application::start runs, so it sees the main window's
        // ChildAdded and Show events from the start.
        qApp->installEventFilter(this);
    }
    ~FirstScreenUser() override { qApp->removeEventFilter(this); }

    bool acted() const { return m_acted; }
    // The main window's children in the order they were added.
    const std::vector<QObject *> &childrenAdded() const { return m_children; }

protected:
    // Returns false every time, so start-up sees each event as if nothing were watching.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<MainWindowFrame *>(watched))
            m_children.push_back(static_cast<QChildEvent *>(event)->child());
        // m_scheduled makes only the first Show start the scheduling, so re-showing the window
        // doesn't run the gesture twice.
        if (event->type() == QEvent::Show && !m_scheduled && qobject_cast<MainWindowFrame *>(watched)) {
            m_scheduled = true;
            actWhenReady();
        }
        return false;
    }

private:
    // Each zero-delay timer fires on a later turn of the event loop. If ready is false, it queues
    // another timer, so the gesture waits turn by turn until the predicate holds. The tests check
    // acted() right after start returns, so they expect start itself to turn the loop while it
    // builds sheets.
    void actWhenReady()
    {
        QTimer::singleShot(0, this, [this] {
            if (!m_ready())
                return actWhenReady();
            m_early();
            m_acted = true;
        });
    }

    std::function<void()> m_early;
    std::function<bool()> m_ready;
    bool m_scheduled = false;
    bool m_acted = false;
    // Raw pointers in the order they were added; they are compared, never dereferenced.
    std::vector<QObject *> m_children;
};

// Every sheet in the order the splash window announces them.
std::vector<QObject *> sheetsInAnnouncedOrder(const MainWindowFrame &frame)
{
    return {frame.sheet(SheetId::Settings),
            frame.sheet(SheetId::StartWindow),
            frame.sheet(SheetId::EasyWizard),
            frame.sheet(SheetId::NamingSheet),
            frame.sheet(SheetId::SimpleJudgement),
            frame.sheet(SheetId::NameJudgement),
            frame.tipsSheet(),
            frame.sheet(SheetId::EnvironmentCheck),
            frame.sheet(SheetId::KanjiDictionary),
            frame.sheet(SheetId::Information)};
}

// Keeps the children that are sheets, in their recorded order, and drops other children such as
// menus or panes.
std::vector<QObject *> onlySheets(const std::vector<QObject *> &children, const std::vector<QObject *> &sheets)
{
    std::vector<QObject *> kept;
    for (QObject *child : children)
        if (std::find(sheets.begin(), sheets.end(), child) != sheets.end())
            kept.push_back(child);
    return kept;
}

} // namespace

TEST(FirstScreenInput, ACommandGivenBeforeTheLaterSheetsExistFindsItsSheetBuiltAndEverySheetComesInTheAnnouncedOrder)
{
    // The saved inputs reach the naming sheet at the end of the building: a command given early sees them too.
    writeUserFile(SavedInputState::fileName(), "SEI_FIELD_STATE,String,佐藤\n");
    // A row with no command is the click on the start window's picture. onTheStartWindow picks the
    // start window's button over the main window's action.
    const struct
    {
        const char *gesture;
        std::optional<Command> command;
        bool onTheStartWindow;
        SheetId shown;
    } cases[] = {
        {"a click on the start window's picture", std::nullopt, true, SheetId::StartWindow},
        {"簡単命名 on the start window", Command::EasyVarolaDialog, true, SheetId::EasyWizard},
        {"命名 on the start window", Command::VarolaDialog, true, SheetId::NamingSheet},
        {"the kanji dictionary command", Command::UserJisyoDialog, false, SheetId::KanjiDictionary},
        {"the name judgement command", Command::DetailJudgeDialog, false, SheetId::NameJudgement},
        {"the information command", Command::InfoDialog, false, SheetId::Information},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gesture);
        Application application;
        bool laterSheetsMissing = false;
        bool shownAtOnce = false;
        QString familyNameAtOnce;
        FirstScreenUser user([&] {
            MainWindowFrame *frame = Application::getMainWindow();
            auto *start = qobject_cast<StartWizardWindow *>(frame->sheet(SheetId::StartWindow));
            // The gesture must run while these later sheets are still missing, or the row wouldn't
            // test early input at all.
            laterSheetsMissing = !frame->sheet(SheetId::EasyWizard) && !frame->tipsSheet()
                                 && !frame->sheet(SheetId::Information);
            if (!c.command)
                QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(StartWizardWindow::WIDTH / 2, 150));
            else if (c.onTheStartWindow)
                QTest::mouseClick(start->button(*c.command), Qt::LeftButton);
            else
                frame->action(*c.command)->trigger();
            // The sheet is checked for null before isVisible is called, so a sheet missing at the
            // moment of the gesture records false instead of crashing.
            shownAtOnce = frame->sheet(c.shown) && frame->sheet(c.shown)->isVisible();
            if (frame->namingSheet())
                familyNameAtOnce = frame->namingSheet()->familyNameInput()->getFamilyName();
        });
        ASSERT_TRUE(application.start());
        ASSERT_TRUE(user.acted());
        EXPECT_TRUE(laterSheetsMissing) << "the gesture came after the sheets were built";
        EXPECT_TRUE(shownAtOnce);
        // Only command rows check the family name at once, because the picture click opens no
        // naming input.
        if (c.command) {
            EXPECT_EQ(familyNameAtOnce, QStringLiteral("佐藤"));
        }

        MainWindowFrame *frame = Application::getMainWindow();
        const std::vector<QObject *> announced = sheetsInAnnouncedOrder(*frame);
        for (const QObject *sheet : announced)
            ASSERT_NE(sheet, nullptr);
        // The comparison must hold for every gesture, so an early command may not build its sheet
        // out of the announced order.
        EXPECT_EQ(onlySheets(user.childrenAdded(), announced), announced);
        EXPECT_EQ(frame->namingSheet()->familyNameInput()->getFamilyName(), QStringLiteral("佐藤"));
        EXPECT_TRUE(frame->sheet(c.shown)->isVisible());
    }
}

TEST(FirstScreenInput, AnExitAskedForBeforeTheEventLoopRunsEndsItOnceItRuns)
{
    Application application;
    FirstScreenUser user([] { Application::getMainWindow()->action(Command::Exit)->trigger(); });
    ASSERT_TRUE(application.start());
    ASSERT_TRUE(user.acted());
    // Should the exit have been lost, this ends the loop instead.
    QTimer lost;
    lost.setSingleShot(true);
    QObject::connect(&lost, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    lost.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(FirstScreenInput, AWindowClosedWhileTheSheetsAreBuiltKeepsTheSavedInputs)
{
    writeUserFile(SavedInputState::fileName(), "SEI_FIELD_STATE,String,佐藤\n");
    Application application;
    // The naming sheet is there, with its first inputs, but the saved ones reach it only with the last sheet.
    FirstScreenUser user([] { Application::getMainWindow()->close(); },
                         [] {
                             const MainWindowFrame *frame = Application::getMainWindow();
                             return frame->namingSheet() && !frame->tipsSheet();
                         });
    ASSERT_TRUE(application.start());
    ASSERT_TRUE(user.acted());
    EXPECT_EQ(QCoreApplication::exec(), 0);
    QFile saved(SavedInputState::defaultPath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The family name read at start must still be written out, although the window closed before
    // it reached the sheet.
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(QStringLiteral("SEI_FIELD_STATE,String,佐藤")));
}

TEST(FirstScreenInput, AnExpertsEarlyCommandKeepsItsSheetOverTheNamingSheet)
{
    // An expert starts with the naming sheet, which is built with the later sheets.
    writeUserFile(QString::fromLatin1(Settings::FILE_NAME), "USER_MODE,Integer,1\n");
    Application application;
    FirstScreenUser user([] { Application::getMainWindow()->action(Command::EasyVarolaDialog)->trigger(); });
    ASSERT_TRUE(application.start());
    ASSERT_TRUE(user.acted());
    const MainWindowFrame *frame = Application::getMainWindow();
    EXPECT_TRUE(frame->sheet(SheetId::EasyWizard)->isVisible());
    // The naming sheet, shown later at start-up for an expert, must not take the place of the
    // sheet the early command opened.
    EXPECT_FALSE(frame->sheet(SheetId::NamingSheet)->isVisible());
}
