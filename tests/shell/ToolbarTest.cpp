/*
 * Checks the main window frame's toolbar and how the frame's layout follows the screen size given
 * to ScreenMetrics. The toolbar tests cover the order of the buttons' names and rows, hover hints
 * shown in the LuckInfoPanel and blanked on leave, buttons bound to commands, and icons drawn on a
 * light face. The layout tests cover a column layout on an 800-pixel-wide screen, and spacers and
 * the divider on low screens. Every test that changes the screen size calls setScreenSize before
 * constructing the frame.
 */
#include "sheets/panels/LuckInfoPanel.h"
#include "shell/MainWindowFrame.h"
#include "sheets/list/QuickSearchPanel.h"
#include "ui/ScreenMetrics.h"
#include "support/WidgetTestSupport.h"
#include "shell/ToolbarButton.h"
#include "ui/UiUtil.h"
#include "ui/FixedSizeButton.h"
#include "env/AppEnvironment.h"

#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

TEST(Toolbar, TwelveButtonsInThreeRowsOfFour)
{
    MainWindowFrame frame;
    // Object names in toolbar order, four to a row.
    const QStringList expected = {
        QStringLiteral("new"),        QStringLiteral("open"),        QStringLiteral("save"),  QStringLiteral("print"),
        QStringLiteral("easyvarola"), QStringLiteral("varola"),      QStringLiteral("clear"), QStringLiteral("option"),
        QStringLiteral("shortjudge"), QStringLiteral("detailjudge"), QStringLiteral("jisyo"), QStringLiteral("help")};
    frame.show();
    for (int number = 0; number < ToolbarButton::COUNT; ++number) {
        ToolbarButton *button = frame.toolbarButton(number);
        EXPECT_EQ(button->objectName(), expected[number]);
        // A nonzero remainder puts a button in the same row as the one before it. Each later row's
        // first button lies below the last button of the row above.
        if (number % 4) {
            EXPECT_EQ(button->y(), frame.toolbarButton(number - 1)->y()) << number;
        } else if (number) {
            EXPECT_GT(button->y(), frame.toolbarButton(number - 1)->y()) << number;
        }
    }
}

TEST(Toolbar, HoveringShowsEachHintInTurnAndLeavingBlanksThePanel)
{
    MainWindowFrame frame;
    LuckInfoPanel *panel = frame.luckInfoPanel();
    for (const int number : {0, 4, 11}) {
        sendEnter(frame.toolbarButton(number));
        // Each hovered button puts its own hint in the panel. Buttons 0, 4 and 11 sample the
        // first, second and last rows.
        EXPECT_EQ(panel->infoHtml(), ToolbarButton::hintText(number)) << number;
        sendLeave(frame.toolbarButton(number));
    }
    // Checked only after the last leave, so the panel ends blank once no button is hovered.
    EXPECT_EQ(panel->infoHtml(), UiUtil::blankHint());
    EXPECT_TRUE(ToolbarButton::hintText(0).contains(QStringLiteral("新規作成ボタン")));
}

TEST(Toolbar, ButtonsRunTheCommandsOfTheirTable)
{
    BrowserRecorder browser;
    MainWindowFrame frame;
    frame.show();
    int runs = 0;
    // Button 7 stays disabled until a command is bound to it.
    EXPECT_FALSE(frame.toolbarButton(7)->isEnabled());
    frame.bindCommand(Command::OptionDialog, [&runs] { ++runs; });
    EXPECT_TRUE(frame.toolbarButton(7)->isEnabled());
    QTest::mouseClick(frame.toolbarButton(7), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    // The help button opens the document index through BrowserRecorder without any binding.
    QTest::mouseClick(frame.toolbarButton(11), Qt::LeftButton);
    EXPECT_EQ(browser.opened, QStringList{AppEnvironment::documentPath(QStringLiteral("doc/index.htm"))});
    EXPECT_EQ(ToolbarButton::command(10), Command::UserJisyoDialog);
}

TEST(Toolbar, OnAScreen800PixelsWideEachRowOfFourStandsAsAColumnAndTheWindowFits)
{
    ScreenMetrics::setScreenSize(QSize(800, 600));
    MainWindowFrame frame;
    frame.show();
    QCoreApplication::processEvents();
    // The first button of every row of four heads a column; the others stand under it in their order.
    for (int number = 0; number < ToolbarButton::COUNT; ++number) {
        const ToolbarButton *button = frame.toolbarButton(number);
        // The head of a button's row of four. For example, button 6 has head 4 and must share its
        // x.
        const ToolbarButton *head = frame.toolbarButton(number - number % 4);
        EXPECT_EQ(button->x(), head->x()) << number;
        // Button 6 also shares the y of button 2, so each row of four stands as a column, with the
        // first row's heights.
        EXPECT_EQ(button->y(), frame.toolbarButton(number % 4)->y()) << number;
        if (number % 4) {
            EXPECT_GT(button->y(), frame.toolbarButton(number - 1)->y()) << number;
        }
    }
    // The least width leaves room for the borders that a window manager puts around the window.
    EXPECT_LE(frame.minimumSizeHint().width() + 8, 800);
    EXPECT_LE(frame.frameGeometry().width(), 800);
    // The quick search buttons' right edges must fall within the frame, so the narrow layout does
    // not clip them.
    for (const QWidget *button : {static_cast<QWidget *>(frame.quickSearch()->runButton()),
                                  static_cast<QWidget *>(frame.quickSearch()->undoButton())})
        EXPECT_LE(button->mapTo(&frame, QPoint(button->width(), 0)).x(), frame.width());
}

TEST(MainWindowLayout, SpacersAndDividerFollowTheScreenHeight)
{
    const struct
    {
        int height;
        bool spacers;
    } cases[] = {{699, false}, {700, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen height " << c.height);
        ScreenMetrics::setScreenSize(QSize(1024, c.height));
        MainWindowFrame frame;
        frame.show();
        EXPECT_EQ(frame.topSpacer()->isVisible(), c.spacers) << c.height;
        EXPECT_EQ(frame.bottomSpacer()->isVisible(), c.spacers) << c.height;
        if (!c.spacers) {
            // Without spacers the first pane of the split area is 50 pixels.
            EXPECT_EQ(frame.splitArea()->sizes().value(0), 50);
        }
        // The frame, title bar and borders included, takes the screen.
        EXPECT_EQ(frame.frameGeometry().size(), QSize(1024, c.height));
    }
}

TEST(Toolbar, PicturesSitOnTheButtonFaceWithoutABox)
{
    for (const int width : {1024, 1280}) {
        ScreenMetrics::setScreenSize(QSize(width, 768));
        MainWindowFrame frame;
        frame.show();
        for (int number = 0; number < ToolbarButton::COUNT; ++number) {
            ToolbarButton *button = frame.toolbarButton(number);
            const QImage shot = button->grab().toImage();
            const QSize picture = button->iconSize();
            // More than 8 pixels wider than the picture leaves room to sample the face beside it.
            ASSERT_GT(button->width(), picture.width() + 8) << number;
            // The picture's left edge is its own ground; beside the picture at the same height is the
            // button's face (Fusion shades the face from top to bottom only).
            const int middle = button->height() / 2;
            // One pixel inside the picture's left edge when the picture is centred. For example, a
            // 60-pixel button with a 32-pixel picture samples x = 15, compared with the face at x
            // = 3.
            const QColor ground = shot.pixelColor((button->width() - picture.width()) / 2 + 1, middle);
            const QColor face = shot.pixelColor(3, middle);
            EXPECT_EQ(ground, face) << "button " << number << " at width " << width;
            // Fusion shades a white face down to about 0xFC at mid-height, its own grey face to 0xF5.
            EXPECT_GE(qGray(face.rgb()), 0xFA) << "button " << number << " has a grey face";
        }
    }
}

TEST(MainWindowLayout, HintsDoNotPushTheDividerOnASmallScreen)
{
    ScreenMetrics::setScreenSize(QSize(1024, 600));
    MainWindowFrame frame;
    frame.show();
    QCoreApplication::processEvents();
    // Checked before any hover, so each later check shows that a hint did not move the divider.
    ASSERT_EQ(frame.splitArea()->sizes().value(0), 50);
    for (const int number : {0, 4, 9}) {
        sendEnter(frame.toolbarButton(number));
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.splitArea()->sizes().value(0), 50) << number;
        sendLeave(frame.toolbarButton(number));
    }
}
