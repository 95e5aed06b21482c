#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "shell/StartWizardWindow.h"
#include "shell/TipsSheet.h"
#include "input/naming/NamingSheet.h"
#include "support/WidgetTestSupport.h"
#include "state/SavedInputState.h"

#include <QApplication>
#include <algorithm>
#include <QChildEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Runs what a user does on the first screen at the first turn of the event loop after the start window shows,
// while start-up has sheets still to build, and records the order in which the main window gets its children.
class FirstScreenUser : public QObject
{
public:
    explicit FirstScreenUser(std::function<void()> early)
        : m_early(std::move(early))
    {
        qApp->installEventFilter(this);
    }
    ~FirstScreenUser() override { qApp->removeEventFilter(this); }

    bool acted() const { return m_acted; }
    // The main window's children in the order they were added.
    const std::vector<QObject *> &childrenAdded() const { return m_children; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<MainWindowFrame *>(watched))
            m_children.push_back(static_cast<QChildEvent *>(event)->child());
        if (event->type() == QEvent::Show && !m_scheduled && qobject_cast<StartWizardWindow *>(watched)) {
            m_scheduled = true;
            QTimer::singleShot(0, this, [this] {
                m_early();
                m_acted = true;
            });
        }
        return false;
    }

private:
    std::function<void()> m_early;
    bool m_scheduled = false;
    bool m_acted = false;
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
            laterSheetsMissing = !frame->sheet(SheetId::EasyWizard) && !frame->tipsSheet()
                                 && !frame->sheet(SheetId::Information);
            if (!c.command)
                QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(StartWizardWindow::WIDTH / 2, 150));
            else if (c.onTheStartWindow)
                QTest::mouseClick(start->button(*c.command), Qt::LeftButton);
            else
                frame->action(*c.command)->trigger();
            shownAtOnce = frame->sheet(c.shown) && frame->sheet(c.shown)->isVisible();
            if (frame->namingSheet())
                familyNameAtOnce = frame->namingSheet()->familyNameInput()->getFamilyName();
        });
        ASSERT_TRUE(application.start());
        ASSERT_TRUE(user.acted());
        EXPECT_TRUE(laterSheetsMissing) << "the gesture came after the sheets were built";
        EXPECT_TRUE(shownAtOnce);
        if (c.command) {
            EXPECT_EQ(familyNameAtOnce, QStringLiteral("佐藤"));
        }

        MainWindowFrame *frame = Application::getMainWindow();
        const std::vector<QObject *> announced = sheetsInAnnouncedOrder(*frame);
        for (const QObject *sheet : announced)
            ASSERT_NE(sheet, nullptr);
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
