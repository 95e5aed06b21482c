#include "support/DesktopInput.h"
#include "support/WindowFrames.h"

#include "shell/MainWindowFrame.h"
#include "shell/TipsSheet.h"
#include "input/naming/NamingSheet.h"
#include "sheets/panels/LuckInfoPanel.h"
#include "dictionary/KanjiDictionary.h"
#include "support/FakeFeedback.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string rectText(const QRect &rect)
{
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at (" + std::to_string(rect.x())
           + ", " + std::to_string(rect.y()) + ")";
}

// What a user clicks, types into or reads a hint in, of one window and not of the sheets it owns.
struct Control
{
    QString what;
    QRect where;
};
QList<Control> namedControlsOf(const QWidget *window)
{
    QList<Control> controls;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        const bool control = qobject_cast<const QAbstractButton *>(child) || qobject_cast<const QLineEdit *>(child)
                             || qobject_cast<const QComboBox *>(child) || qobject_cast<const QMenuBar *>(child)
                             || qobject_cast<const QTabBar *>(child) || qobject_cast<const LuckInfoPanel *>(child);
        if (control && child->isVisible() && child->window() == window)
            controls.append({QString::fromLatin1(child->metaObject()->className()) + u' ' + child->objectName(),
                             QRect(child->mapToGlobal(QPoint(0, 0)), child->size())});
    }
    return controls;
}

class TipCorner : public ::testing::Test
{
protected:
    TipCorner()
    {
        if (!KanjiDictionary::shared().isLoaded())
            KanjiDictionary::shared().load();
        frame.createSheets();
        frame.show();
        framed = waitUntilSettled(&frame);
        // A list in the list area, as after a search.
        frame.action(Command::New)->trigger();
    }
    ~TipCorner() override
    {
        for (QMdiSubWindow *list : frame.getDesktopPane()->subWindowList())
            list->close();
    }

    TipsSheet *tips() const { return frame.tipsSheet(); }

    void expectClearOf(const QWidget *window)
    {
        const QRect tip = frameOf(tips());
        for (const Control &control : namedControlsOf(window))
            EXPECT_FALSE(tip.intersects(control.where)) << "the tip " << rectText(tip) << " covers "
                                                        << control.what.toStdString() << " " << rectText(control.where);
    }

    FakeFeedback feedback;
    MainWindowFrame frame;
    bool framed = false;
};

} // namespace

TEST_F(TipCorner, ATipOpensInTheBottomRightCornerWhereThatCoversNoControl)
{
    ASSERT_TRUE(framed);
    QWidget *settings = frame.sheet(SheetId::Settings);
    frame.action(Command::OptionDialog)->trigger();
    ASSERT_TRUE(waitUntilSettled(settings));
    ASSERT_EQ(tips()->currentTip(), Tip::UsingTheSettings);
    ASSERT_TRUE(waitUntilSettled(tips()));
    expectClearOf(&frame);
    expectClearOf(settings);

    // Hidden for good, so that the next tip is placed anew.
    tips()->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tips()->windowHandle()->isExposed(); }));
    settings->hide();
    frame.sheetVisibilityChanged(SheetId::Settings);
    frame.showTip(Tip::ReopenSettings);
    ASSERT_TRUE(waitUntilSettled(tips()));
    // 30 pixels from the screen's right and bottom edges.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect tip = frameOf(tips());
    EXPECT_NEAR(tip.right(), screen.right() - 30, 2) << rectText(tip);
    EXPECT_NEAR(tip.bottom(), screen.bottom() - 30, 2) << rectText(tip);
    expectClearOf(&frame);
    tips()->hide();
}

TEST_F(TipCorner, ATipLeavesTheKeyboardWithTheSheetThatAskedForIt)
{
    ASSERT_TRUE(framed);
    QWidget *settings = frame.sheet(SheetId::Settings);
    // Opened as a click on 設定 opens it: the sheet takes the keyboard, and its tip comes beside it.
    ASSERT_TRUE(DesktopInput::click(frame.mapToGlobal(QPoint(frame.width() / 2, frame.height() / 2))));
    frame.action(Command::OptionDialog)->trigger();
    ASSERT_TRUE(waitUntilSettled(settings));
    ASSERT_TRUE(waitUntilSettled(tips()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings->isActiveWindow(); })) << "the sheet never took the keyboard";
    QTest::qWait(200);
    EXPECT_TRUE(settings->isActiveWindow());

    // Esc is the sheet's: it closes the sheet, not the tip.
    ASSERT_TRUE(DesktopInput::key(QStringLiteral("Escape")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !settings->isVisible(); })) << "Esc did not reach the sheet";
    EXPECT_TRUE(tips()->isVisible());
    tips()->hide();
}

// A large sheet hides the main window's tool bar on a small screen, and a tip that comes meanwhile may lie over
// the hidden buttons. Once the sheet closes they are in sight again, and the tip moves off them.
TEST_F(TipCorner, ATipMovesOffTheMainWindowsControlsThatAClosedSheetUncovers)
{
    ASSERT_TRUE(framed);
    NamingSheet *naming = frame.namingSheet();
    frame.action(Command::VarolaDialog)->trigger();
    ASSERT_TRUE(waitUntilSettled(naming));
    // As after a search from the sheet.
    ASSERT_TRUE(frame.showTip(Tip::ListColours));
    ASSERT_TRUE(waitUntilSettled(tips()));

    ASSERT_TRUE(DesktopInput::click(naming->closeButton()->mapToGlobal(naming->closeButton()->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return naming->isHidden(); }));
    ASSERT_TRUE(waitUntilSettled(tips()));
    expectClearOf(&frame);
    tips()->hide();
}
