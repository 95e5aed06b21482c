/*
 * Checks the information sheet that the main window frame creates: its title and page text, that
 * links go to the system browser while the pane stays on its page, that the close button and the
 * menu items keep the menu check mark in step with the sheet's visibility, and that the page lays
 * out whole. Each test builds its own MainWindowFrame and calls createSheets first, because the
 * sheet is only reached through the frame by its SheetId.
 */
#include "shell/InformationSheetDialog.h"

#include "shell/ExporterBrowserRecorder.h"
#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"
#include "env/AppEnvironment.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

InformationSheetDialog *informationSheet(const MainWindowFrame &frame)
{
    // qobject_cast yields null when no sheet is registered under this id or it is of another
    // class, so the first test asserts non-null before using it.
    return qobject_cast<InformationSheetDialog *>(frame.sheet(SheetId::Information));
}

// Follows the page's n-th link from the top with the keyboard, as a user does with Tab and Enter.
void followLink(QTextBrowser *pane, int n)
{
    // Focus and a cursor back at the start make the Tab count begin at the top on every call, so n
    // = 2 lands on the second link even after an earlier call left the cursor on the first.
    pane->setFocus();
    pane->moveCursor(QTextCursor::Start);
    for (int i = 0; i < n; ++i)
        QTest::keyClick(pane, Qt::Key_Tab);
    QTest::keyClick(pane, Qt::Key_Return);
}

} // namespace

TEST(InformationSheet, ShowsTitleVersionAndTheSupportAddresses)
{
    MainWindowFrame frame;
    frame.createSheets();
    InformationSheetDialog *sheet = informationSheet(frame);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("情報シート"));
    const QString text = sheet->aboutPane()->toPlainText();
    // Each expected piece must appear in the pane's plain text; the streamed value names the piece
    // that is missing.
    for (const QString &expected :
         {AppEnvironment::platformProductTitle(), QStringLiteral("バージョン"), QStringLiteral("1.0(Hotfix20120101)"),
          QStringLiteral("サポート　ホームページ"), AppEnvironment::webSite() + QStringLiteral("support/"),
          QStringLiteral("サポートメールアドレス"), QStringLiteral("support@varolapro.example.jp")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // The logo is checked in the page's HTML source, since plain text carries no images.
    EXPECT_TRUE(InformationSheetDialog::aboutPage().contains(QStringLiteral(
        "<img src=\"qrc:/resources/mac/images/common/info/varola_logo32.png\" width=\"32\" height=\"32\">")));
    EXPECT_TRUE(sheet->aboutPane()->isReadOnly());
}

TEST(InformationSheet, LinksOpenInTheBrowser)
{
    MainWindowFrame frame;
    frame.createSheets();
    InformationSheetDialog *sheet = informationSheet(frame);
    // Triggering the command shows the sheet, so the key presses reach a visible pane.
    frame.action(Command::InfoDialog)->trigger();
    // Declared before either link is followed, so the recorder collects both URLs in the order
    // they were opened.
    ExporterBrowserRecorder browser;
    followLink(sheet->aboutPane(), 1);
    followLink(sheet->aboutPane(), 2);
    EXPECT_EQ(browser.opened, QStringList({AppEnvironment::webSite() + QStringLiteral("support/"),
                                           QStringLiteral("mailto:support@varolapro.example.jp")}));
    // The page stays as it was: the sheet never follows a link itself.
    EXPECT_TRUE(sheet->aboutPane()->toPlainText().contains(QStringLiteral("バージョン")));
}

TEST(InformationSheet, CloseButtonAndMenuBothClearTheMenuMark)
{
    MainWindowFrame frame;
    frame.createSheets();
    InformationSheetDialog *sheet = informationSheet(frame);
    QAction *item = frame.mainMenu().sheetItem(SheetId::Information);
    ASSERT_EQ(item->text(), QStringLiteral("情報シート"));
    item->trigger();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(item->isChecked());
    auto *close = sheet->findChild<QPushButton *>(QStringLiteral("windowclose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(item->isChecked());

    // The Help menu entry runs the same command, and the sheet's own item follows it, so both
    // items share one checked state.
    frame.mainMenu().item(MainMenuBar::Menu::Help, Command::InfoDialog)->trigger();
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(item->isChecked());
}

TEST(InformationSheet, TheSupportAddressKeepsAsMuchRoomToTheFrameAsTheLabels)
{
    MainWindowFrame frame;
    frame.createSheets();
    InformationSheetDialog *sheet = informationSheet(frame);
    frame.action(Command::InfoDialog)->trigger();
    // Rendering the viewport to an image lets the margins be measured in pixels.
    const QImage page = sheet->aboutPane()->viewport()->grab().toImage();
    // The labels are dark text, the addresses blue links; the logo is the only other ink and is red.
    int leftmostLabelInk = page.width();
    int rightmostLinkInk = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor ink = page.pixelColor(x, y);
            // Any pixel dark in all three channels counts as label ink.
            if (ink.red() < 90 && ink.green() < 90 && ink.blue() < 90)
                leftmostLabelInk = std::min(leftmostLabelInk, x);
            // Strong blue with little red and green counts as link ink; the red logo matches
            // neither test.
            if (ink.blue() > 150 && ink.red() < 90 && ink.green() < 90)
                rightmostLinkInk = std::max(rightmostLinkInk, x);
        }
    }
    ASSERT_LT(leftmostLabelInk, page.width());
    ASSERT_GE(rightmostLinkInk, 0);
    // The room right of the rightmost link pixel must be at least the room left of the leftmost
    // label pixel; with a width of 400, labels starting at x 20 and links ending at x 370, 400 - 1
    // - 370 = 29 ≥ 20 passes.
    EXPECT_GE(page.width() - 1 - rightmostLinkInk, leftmostLabelInk);
}

// The page opens whole: every label stands on one line of its column, the pane needs no scroll bar, and the sheet
// is narrow enough for an 800-pixel screen.
TEST(InformationSheet, ThePageShowsWholeWithEveryLabelOnOneLine)
{
    MainWindowFrame frame;
    frame.createSheets();
    InformationSheetDialog *sheet = informationSheet(frame);
    frame.action(Command::InfoDialog)->trigger();
    QTextBrowser *pane = sheet->aboutPane();
    QTextDocument *page = pane->document();
    for (const QString &label : {QStringLiteral("バージョン"), QStringLiteral("サポート　ホームページ"),
                                 QStringLiteral("サポートメールアドレス")}) {
        SCOPED_TRACE(label.toStdString());
        // Searching on the label's first four characters finds the block that holds it; a layout
        // with one line means the label did not wrap.
        const QTextBlock block = page->find(label.left(4)).block();
        ASSERT_TRUE(block.isValid());
        EXPECT_EQ(block.layout()->lineCount(), 1);
    }
    // A scroll bar maximum of 0 means the page fits the pane in that direction.
    EXPECT_EQ(pane->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0);
    // frameGeometry includes the window frame, so the whole sheet must fit within 800 pixels.
    EXPECT_LE(sheet->frameGeometry().width(), 800);
}
