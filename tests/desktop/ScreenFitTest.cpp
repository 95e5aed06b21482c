#include "support/DesktopInput.h"

#include "input/naming/NamingSheet.h"
#include "input/wizard/EasyNamingWizardDialog.h"
#include "input/naming/FamilyNameInputPanel.h"
#include "shell/MainWindowFrame.h"
#include "shell/TipsSheet.h"
#include "ui/SheetFileChooser.h"
#include "dictionary/KanjiDictionary.h"
#include "support/FakeFeedback.h"
#include "shell/ToolbarButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A rectangle as failure messages show it.
std::string shown(const QRect &rect)
{
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at (" + std::to_string(rect.x())
           + ", " + std::to_string(rect.y()) + ")";
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The window manager frames a shown window a moment later; the frame tells that it has.
bool waitUntilFramed(QWidget *window)
{
    return QTest::qWaitForWindowExposed(window)
           && QTest::qWaitFor([&] { return window->frameGeometry().height() > window->height(); });
}

// A window shown again is framed anew, and its position passes through the old frame's for a moment: it has its
// place once its frame has stayed the same for a while.
bool waitUntilSettled(QWidget *window)
{
    if (!waitUntilFramed(window))
        return false;
    QRect last = window->frameGeometry();
    int steady = 0;
    for (int round = 0; round < 100 && steady < 5; ++round) {
        QTest::qWait(40);
        steady = window->frameGeometry() == last ? steady + 1 : 0;
        last = window->frameGeometry();
    }
    return steady >= 5;
}

QAbstractButton *buttonCalled(const QWidget *sheet, const QString &caption)
{
    for (QAbstractButton *button : sheet->findChildren<QAbstractButton *>()) {
        if (button->text() == caption && button->isVisible())
            return button;
    }
    return nullptr;
}

// What a user clicks or types into in a sheet.
QList<const QWidget *> controlsOf(const QWidget *sheet)
{
    QList<const QWidget *> controls;
    for (QWidget *child : sheet->findChildren<QWidget *>()) {
        const bool control = qobject_cast<const QAbstractButton *>(child) || qobject_cast<const QLineEdit *>(child)
                             || qobject_cast<const QComboBox *>(child);
        if (control && child->isVisible())
            controls.append(child);
    }
    return controls;
}

// The main window with all its sheets, shown on the desktop as at start-up.
class ScreenFitTest : public ::testing::Test
{
protected:
    ScreenFitTest()
    {
        if (!KanjiDictionary::shared().isLoaded())
            KanjiDictionary::shared().load();
        frame.createSheets();
        frame.show();
        framed = waitUntilFramed(&frame) && QTest::qWaitFor([&] { return frame.frameGeometry() == screenArea(); });
    }

    TipsSheet *tips() const { return frame.tipsSheet(); }

    FakeFeedback feedback;
    MainWindowFrame frame;
    bool framed = false;
};

TEST_F(ScreenFitTest, TheMainWindowsFrameFillsTheScreenSoTheStatusBarIsSeen)
{
    ASSERT_TRUE(framed) << "frame " << shown(frame.frameGeometry()) << " on the screen " << shown(screenArea());
    EXPECT_GT(frame.frameGeometry().height(), frame.height());
    const auto *status = frame.findChild<QLabel *>(QStringLiteral("statusLabel"));
    ASSERT_NE(status, nullptr);
    frame.setStatusLabel(QStringLiteral("おなまえリストシートを/tmp/a.vrlに保存しました"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(screenArea().contains(globalRect(status))) << shown(globalRect(status));
    EXPECT_TRUE(screenArea().contains(globalRect(frame.getDesktopPane())));
}

// How a sheet comes up together with a tip.
struct TipCase
{
    const char *name;
    SheetId sheet;
    int tip;
    std::function<void(MainWindowFrame &)> open;
};

const TipCase TIP_CASES[] = {
    {"the settings sheet", SheetId::Settings, 61,
     [](MainWindowFrame &f) { f.action(Command::OptionDialog)->trigger(); }},
    {"the kanji dictionary sheet", SheetId::KanjiDictionary, 111,
     [](MainWindowFrame &f) { f.action(Command::UserJisyoDialog)->trigger(); }},
    // The tip comes first and the sheet after it, within one action.
    {"the naming sheet after the wizard", SheetId::NamingSheet, 11,
     [](MainWindowFrame &f) {
         auto *wizard = qobject_cast<EasyNamingWizardDialog *>(f.sheet(SheetId::EasyWizard));
         f.action(Command::EasyVarolaDialog)->trigger();
         wizard->familyNameInput()->setFamilyName(QStringLiteral("山田"));
         wizard->familyNameInput()->setFamilyNameReading(QStringLiteral("やまだ"));
         for (int step = 1; step <= 12; ++step)
             QTest::mouseClick(wizard->getButton(1), Qt::LeftButton);
     }},
};

TEST_F(ScreenFitTest, ATipShownWithASheetLeavesTheSheetsControlsFreeAndIsSeen)
{
    ASSERT_TRUE(framed);
    for (const TipCase &c : TIP_CASES) {
        SCOPED_TRACE(c.name);
        // Hidden for good, so that the frame read below is the one the window manager gives it anew.
        tips()->hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tips()->windowHandle() || !tips()->windowHandle()->isExposed(); }));
        c.open(frame);
        QWidget *sheet = frame.sheet(c.sheet);
        ASSERT_TRUE(sheet->isVisible());
        ASSERT_EQ(tips()->currentTip(), c.tip);
        ASSERT_TRUE(waitUntilSettled(sheet));
        ASSERT_TRUE(waitUntilSettled(tips()));

        const QRect tip = tips()->frameGeometry();
        EXPECT_TRUE(screenArea().contains(tip)) << shown(tip);
        for (const QWidget *control : controlsOf(sheet))
            EXPECT_FALSE(tip.intersects(globalRect(control)))
                << "the tip " << shown(tip) << " covers " << control->metaObject()->className() << " "
                << shown(globalRect(control));

        // Real clicks: the sheet's own close button takes its click, and the tip is in sight to be closed.
        QAbstractButton *close = buttonCalled(sheet, QStringLiteral("閉じる"));
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(
            DesktopInput::click(globalRect(tips()->findChild<QPushButton *>(QStringLiteral("close"))).center()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return tips()->isHidden(); })) << "the tip was not in sight";
        ASSERT_TRUE(DesktopInput::click(globalRect(close).center()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->isHidden(); })) << "the close button did not take the click";
        tips()->hide();
    }
}

TEST_F(ScreenFitTest, AVisibleTipStaysBehindASheetOpenedOverIt)
{
    ASSERT_TRUE(framed);
    QWidget *settings = frame.sheet(SheetId::Settings);
    // Open once to learn where the settings sheet's close button lies, then put the tip right there.
    frame.action(Command::OptionDialog)->trigger();
    ASSERT_TRUE(waitUntilFramed(settings));
    const QRect close = globalRect(buttonCalled(settings, QStringLiteral("閉じる")));
    settings->hide();
    tips()->showTip(60);
    ASSERT_TRUE(waitUntilFramed(tips()));
    tips()->move(close.center() - QPoint(tips()->frameGeometry().width() / 2, tips()->frameGeometry().height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tips()->frameGeometry().contains(close.center()); }));

    // Showing the sheet shows its tip in the tips sheet that is open already.
    frame.action(Command::OptionDialog)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    EXPECT_EQ(tips()->currentTip(), 61);
    ASSERT_TRUE(DesktopInput::click(close.center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settings->isHidden(); })) << "the tip took the click";
    tips()->hide();
}

bool aPopupIsOpen()
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Popup)
            return true;
    }
    return false;
}

TEST_F(ScreenFitTest, TheNameCompletionListGoesWithTheChooser)
{
    ASSERT_TRUE(framed);
    QTemporaryDir folder;
    for (const char *name : {"tanaka.vrl", "tanabe.vrl"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SheetFileChooser *chooser = frame.fileChooser();
    bool completionShown = false;
    // The chooser runs its own loop: the typing happens inside it, as the user's does.
    QTimer::singleShot(0, chooser, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isVisible(); }));
        chooser->setDirectory(folder.path());
        ASSERT_TRUE(QTest::qWaitForWindowActive(chooser));
        for (const char *key : {"t", "a", "n", "a", "k", "a", "period", "v", "r", "l"})
            DesktopInput::key(QString::fromLatin1(key));
        completionShown = QTest::qWaitFor(aPopupIsOpen);
        DesktopInput::key(QStringLiteral("Return"));
        // Should the chooser not close, it is closed here so that the test goes on.
        if (chooser->isVisible())
            chooser->reject();
    });
    frame.action(Command::Open)->trigger();
    ASSERT_TRUE(completionShown) << "the chooser offered no completion";
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(aPopupIsOpen()) << "the completion list stayed on the screen";

    // The next click reaches the window under it.
    const int lists = int(frame.getDesktopPane()->subWindowList().size());
    ASSERT_TRUE(DesktopInput::click(globalRect(frame.toolbarButton(0)).center()));
    EXPECT_EQ(frame.getDesktopPane()->subWindowList().size(), lists + 1);
}

} // namespace
