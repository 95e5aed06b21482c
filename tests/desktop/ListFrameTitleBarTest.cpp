#include "support/DesktopInput.h"
#include "support/ListCommandsFixture.h"

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace {

// A list window's title bar, used with the pointer as a user uses it.
class ListFrameTitleBar : public ListCommandsTest
{
protected:
    ListFrameTitleBar()
    {
        setSetting(SettingKey::CONFIRM_CLOSE, 0);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        list = newListWith(6)->frame();
        // Small enough that a move and a resize stay inside the list area on the smallest screen.
        list->setGeometry(20, 20, 360, 180);
        settle();
    }
    ~ListFrameTitleBar() override
    {
        for (QMdiSubWindow *each : window.getDesktopPane()->subWindowList())
            each->close();
        settle();
        Settings::getInstance().resetToDefaults();
    }

    // How far down the window its inside begins: the title bar a user sees above the table.
    static int barHeight(const QMdiSubWindow *frame) { return frame->widget()->y(); }

    // Where the window's style puts a part of its title bar as the window now is, on the screen.
    static QRect titleBarPart(QMdiSubWindow *frame, QStyle::SubControl part)
    {
        QStyleOptionTitleBar bar;
        bar.initFrom(frame);
        bar.titleBarFlags = frame->windowFlags();
        bar.titleBarState = frame->windowState();
        bar.subControls = QStyle::SC_All;
        bar.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
        const QRect inFrame = frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, part, frame);
        return inFrame.isValid() ? QRect(frame->mapToGlobal(inFrame.topLeft()), inFrame.size()) : QRect();
    }

    static bool click(QMdiSubWindow *frame, QStyle::SubControl button)
    {
        const QRect at = titleBarPart(frame, button);
        return at.isValid() && DesktopInput::click(at.center());
    }

    QMdiSubWindow *list = nullptr;
};

// How wide the picture on a title bar button is: the span of the columns, two pixels in from the button's edge,
// with pixels that stand out from the button's face.
int glyphWidth(const QImage &bar, const QRect &button)
{
    const QRect inside = button.adjusted(2, 2, -2, -2);
    const QColor face = bar.pixelColor(inside.topLeft());
    int left = inside.right() + 1;
    int right = inside.left() - 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor ink = bar.pixelColor(x, y);
            if (std::abs(ink.lightness() - face.lightness()) > 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right >= left ? right - left + 1 : 0;
}

} // namespace

// The list window wears the slim title bar of a tool window: lower than an ordinary window's in the same list
// area, and its minimise, maximise and close buttons each still show what they do.
TEST_F(ListFrameTitleBar, IsLowerThanAnOrdinaryWindowsAndShowsItsThreeButtons)
{
    auto *ordinary = window.getDesktopPane()->addSubWindow(new QLabel(QStringLiteral("比べる窓")));
    ordinary->setGeometry(400, 20, 300, 150);
    ordinary->show();
    settle();
    EXPECT_LT(barHeight(list), barHeight(ordinary));
    EXPECT_GE(barHeight(list), list->fontMetrics().height());

    window.getDesktopPane()->setActiveSubWindow(list);
    settle();
    const QImage picture = list->grab().toImage();
    const std::pair<QStyle::SubControl, const char *> buttons[] = {{QStyle::SC_TitleBarMinButton, "minimise"},
                                                                   {QStyle::SC_TitleBarMaxButton, "maximise"},
                                                                   {QStyle::SC_TitleBarCloseButton, "close"}};
    for (const auto &[button, name] : buttons) {
        SCOPED_TRACE(name);
        const QRect onScreen = titleBarPart(list, button);
        ASSERT_TRUE(onScreen.isValid());
        const QRect inFrame(list->mapFromGlobal(onScreen.topLeft()), onScreen.size());
        EXPECT_GE(inFrame.top(), 0);
        EXPECT_LE(inFrame.bottom(), barHeight(list));
        // A picture drawn for a taller bar shrinks to a dot on this one.
        EXPECT_GE(glyphWidth(picture, inFrame), inFrame.width() / 2);
    }
}

// Minimise, restore, maximise and close answer the pointer on the slim title bar.
TEST_F(ListFrameTitleBar, ItsButtonsAnswerThePointer)
{
    ASSERT_TRUE(click(list, QStyle::SC_TitleBarMinButton));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->isMinimized(); }));
    ASSERT_TRUE(click(list, QStyle::SC_TitleBarNormalButton));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isMinimized() && list->widget()->isVisible(); }));
    ASSERT_TRUE(click(list, QStyle::SC_TitleBarMaxButton));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->isMaximized(); }));
    list->showNormal();
    settle();

    QPointer<QMdiSubWindow> closing = list;
    ASSERT_TRUE(click(list, QStyle::SC_TitleBarCloseButton));
    settle();
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(window.getDesktopPane()->subWindowList().isEmpty());
}

// The slim title bar moves the window and its corner resizes it, under the pointer.
TEST_F(ListFrameTitleBar, MovesByItsCaptionAndResizesByItsCorner)
{
    const QPoint before = list->pos();
    const QPoint caption = titleBarPart(list, QStyle::SC_TitleBarLabel).center();
    ASSERT_TRUE(DesktopInput::drag(caption, caption + QPoint(60, 40)));
    EXPECT_EQ(list->pos(), before + QPoint(60, 40));

    const QSize size = list->size();
    const QPoint corner = list->mapToGlobal(QPoint(list->width() - 2, list->height() - 2));
    ASSERT_TRUE(DesktopInput::drag(corner, corner + QPoint(50, 30)));
    EXPECT_EQ(list->size(), size + QSize(50, 30));
}
