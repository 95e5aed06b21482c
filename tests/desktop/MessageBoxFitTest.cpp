#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "input/naming/NamingSheet.h"
#include "support/DesktopInput.h"
#include "ui/OneLineTextField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct SeenBox
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QRect frame;
    QRect ownerFrame;
    QRect free;
    QRect button; // global
    bool buttonInsideBox = false;
    bool closedByClick = false;
};

// Closes the box when the inspection stops early, so a failed check never leaves the test waiting in it.
struct ClosesBox
{
    QMessageBox *box;
    ~ClosesBox()
    {
        if (box->isVisible())
            box->reject();
    }
};

// Once the box is up and framed by the window manager, records where it is and clicks the button that
// closing it would choose (OK, or no) as a user would.
void inspectAndClick(SeenBox &seen)
{
    QMessageBox *box = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); }));
    const ClosesBox closes{box};
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    // The window system's frame: a widget keeps the frame it read first, which may be from before the framing.
    const auto frameOf = [](const QWidget *window) { return window->windowHandle()->frameGeometry(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameOf(box).height() > box->height(); }))
        << "no window manager framed the box";
    // The window manager may still move the frame into place.
    QTest::qWait(200);
    const QAbstractButton *button = box->escapeButton();
    ASSERT_NE(button, nullptr);
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.frame = frameOf(box);
    if (const QWidget *owner = box->parentWidget())
        seen.ownerFrame = frameOf(owner->window());
    seen.free = box->screen()->availableGeometry();
    seen.button = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    seen.buttonInsideBox = box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size()));
    EXPECT_TRUE(DesktopInput::click(seen.button.center()));
    seen.closedByClick = QTest::qWaitFor([&] { return !box->isVisible(); });
}

SeenBox showAndClick(const std::function<void()> &show)
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] { inspectAndClick(seen); });
    show();
    return seen;
}

void expectWithinScreenAndClosedByItsButton(const SeenBox &seen)
{
    EXPECT_TRUE(seen.free.contains(seen.frame))
        << ::testing::PrintToString(seen.frame) << " outside " << ::testing::PrintToString(seen.free);
    EXPECT_TRUE(seen.free.contains(seen.button))
        << ::testing::PrintToString(seen.button) << " outside " << ::testing::PrintToString(seen.free);
    EXPECT_TRUE(seen.buttonInsideBox) << "the button is cut off";
    EXPECT_TRUE(seen.closedByClick) << "a click on the button did not close the box";
}

// The window manager's frame around the box may differ by a pixel or two from the owner's, which is all the
// program knows of it before the box is first framed.
constexpr int FRAME_SLACK = 4;

void expectCentredOn(const SeenBox &seen, const QRect &area)
{
    const QPoint off = seen.frame.center() - area.center();
    EXPECT_LE(std::abs(off.x()), FRAME_SLACK)
        << ::testing::PrintToString(seen.frame) << " not centred on " << ::testing::PrintToString(area);
    EXPECT_LE(std::abs(off.y()), FRAME_SLACK)
        << ::testing::PrintToString(seen.frame) << " not centred on " << ::testing::PrintToString(area);
}

// Messages of the lengths the program shows: one short line, a line Qt wraps, and lines of which one wraps.
const struct
{
    const char *name;
    QString message;
} MESSAGES[] = {
    {"one line", QStringLiteral("姓が入力されていません")},
    {"a wrapped line",
     QStringLiteral(
         "条件に合う名前が50000件を超えました。ここまでに見つかった名前をおなまえリストシートに表示しますか？"
         "表示しない場合は検索条件を変えてもう一度検索してください。")},
    {"lines, one wrapped",
     QStringLiteral(
         "読みにカタカナは使えません。\n読みはひらがなで入力してください。カタカナの名前を探すときは使用名前データで"
         "カタカナを選び、読み指定を空けたまま検索してください。\n読み指定1文字目")},
};

using ShowBox = int (Application::*)(const QString &, const QString &);
const struct
{
    const char *name;
    ShowBox show;
} KINDS[] = {
    {"error", &Application::showError},
    {"information", &Application::showInformation},
    {"plain", &Application::showPlain},
    {"yes or no", &Application::confirmYesNo},
    {"yes, no or cancel", &Application::confirmYesNoCancel},
};

} // namespace

TEST(MessageBoxFit, EveryBoxOpensCentredOnTheMainWindow)
{
    Application application;
    ASSERT_TRUE(application.start());
    for (const auto &kind : KINDS) {
        for (const auto &m : MESSAGES) {
            SCOPED_TRACE(std::string(kind.name) + ", " + m.name);
            const SeenBox seen = showAndClick([&] { (application.*kind.show)(m.message, QStringLiteral("確認")); });
            EXPECT_EQ(seen.text, m.message);
            expectCentredOn(seen, seen.ownerFrame);
            expectWithinScreenAndClosedByItsButton(seen);
        }
    }
}

TEST(MessageBoxFit, ABoxCentredOnAMainWindowPartlyOffTheScreenStaysOnIt)
{
    Application application;
    ASSERT_TRUE(application.start());
    QWidget *owner = Application::getMainWindow();
    const QRect free = owner->screen()->availableGeometry();
    owner->showNormal();
    // The main window's centre lies near the screen's bottom-right corner, most of the window past it.
    QRect away(QPoint(), owner->minimumSize().expandedTo(free.size() / 2));
    away.moveCenter(free.bottomRight() - QPoint(40, 40));
    owner->setGeometry(away);
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner->geometry() == away; }))
        << ::testing::PrintToString(owner->geometry());
    for (const auto &m : MESSAGES) {
        SCOPED_TRACE(m.name);
        const SeenBox seen = showAndClick([&] { application.showError(m.message, QStringLiteral("エラー")); });
        expectWithinScreenAndClosedByItsButton(seen);
        // As near its owner's centre as the screen lets it: against the right and the bottom edge.
        EXPECT_NEAR(seen.frame.right(), free.right(), FRAME_SLACK) << ::testing::PrintToString(seen.frame);
        EXPECT_NEAR(seen.frame.bottom(), free.bottom(), FRAME_SLACK) << ::testing::PrintToString(seen.frame);
    }
}

TEST(MessageBoxFit, TheLongestTextTheFirstKanjiFieldTakesGivesABoxThatFitsTheScreen)
{
    Application application;
    ASSERT_TRUE(application.start());
    auto *naming = qobject_cast<NamingSheet *>(Application::getMainWindow()->sheet(SheetId::NamingSheet));
    ASSERT_NE(naming, nullptr);
    naming->show();
    naming->familyNameInput()->setFamilyName(QStringLiteral("山田"));
    naming->familyNameInput()->setFamilyNameReading(QStringLiteral("やまだ"));
    // The field keeps what fits in it of a longer text; the box quotes it shortened.
    naming->kanjiPanel()->setTexts({QString(10000, u'聖')});
    const QString held = QString::number(OneLineTextField::MAX_LENGTH);

    const SeenBox seen = showAndClick([&] { naming->searchButton()->click(); });
    EXPECT_TRUE(seen.text.contains(QStringLiteral("漢字指定1文字目に%1文字「").arg(held))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("」が入力されています。\n1文字づつ入力してください。")))
        << seen.text.toStdString();
    EXPECT_LT(seen.text.size(), 200);
    expectCentredOn(seen, seen.ownerFrame);
    expectWithinScreenAndClosedByItsButton(seen);
}

TEST(MessageBoxFit, AfterTheBoxTheKeyboardIsBackInTheSheetThatAsked)
{
    Application application;
    ASSERT_TRUE(application.start());
    auto *naming = qobject_cast<NamingSheet *>(Application::getMainWindow()->sheet(SheetId::NamingSheet));
    ASSERT_NE(naming, nullptr);
    naming->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(naming));
    naming->familyNameInput()->setFamilyName(QStringLiteral("山田"));
    naming->familyNameInput()->setFamilyNameReading(QStringLiteral("ヤマダ"));
    QWidget *search = naming->searchButton();
    // The user works in the sheet.
    ASSERT_TRUE(DesktopInput::click(naming->mapToGlobal(QPoint(4, 4))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return naming->isActiveWindow(); }));

    // The box runs its own loop inside the click; a watch answers it with the key a user would press, once the box
    // has the keyboard, and again should a key have gone astray.
    int answers = 0;
    QElapsedTimer sinceAnswer;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isActiveWindow() && (answers == 0 || sinceAnswer.elapsed() > 1000)) {
            ++answers;
            sinceAnswer.start();
            DesktopInput::key(QStringLiteral("Return"));
        }
    });
    watch.start(100);
    ASSERT_TRUE(DesktopInput::click(search->mapToGlobal(search->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0 && !QApplication::activeModalWidget(); }, 10000));
    watch.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return naming->isActiveWindow(); }))
        << "the keyboard went to "
        << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->windowTitle()) : "no window");
}
