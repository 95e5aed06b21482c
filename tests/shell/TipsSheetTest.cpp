/*
 * Exercises the tips sheet as a widget: how it reads and writes its state file of dismissed tips,
 * how it confirms a dismissal, where it opens, and how it keeps clear of controls on the main
 * window and on other sheets. Each test builds a throwaway owner widget and a TipsSheet on it. It
 * drives the sheet through showTip, the dismiss check box or the close button. It then checks
 * visibility, geometry, the state file found through stateFilePath, or the calls that FakeFeedback
 * recorded. Tests that prepare the state file write it before the sheet is constructed, because a
 * sheet only sees what the file held when it was built. The geometry checks take the screen to be
 * 1024x768.
 */
#include "support/WidgetTestSupport.h"
#include "shell/TipsSheet.h"
#include "support/FakeFeedback.h"

#include "env/AppEnvironment.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// A rectangle as failure messages show it.
std::string rectText(const QRect &rect)
{
    // Gives, for example, "300x280 at (694, 458)", so a failed geometry expectation names the
    // rectangle it found.
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at (" + std::to_string(rect.x())
           + ", " + std::to_string(rect.y()) + ")";
}

// An absent or unreadable file gives an empty array, so "no file" and "an empty file" compare the
// same in the expectations below.
QByteArray tipsStateFile()
{
    QFile file(TipsSheet::stateFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The box is found by its object name. The sheet then asks confirmYesNo, so a test that expects a
// dismissal queues a YES answer first.
void tickDismiss(TipsSheet &sheet)
{
    QTest::mouseClick(sheet.findChild<QCheckBox *>(QStringLiteral("dismiss")), Qt::LeftButton);
}

} // namespace

// Only a line with key 60, type Integer and value 0 hides ReopenSettings. Value 1, type String or
// key 61 leave it shown, and showTip's result agrees with the sheet's visibility in every row.
TEST(TipsSheet, StateFileSuppressesExactlyTheTipsItHoldsAtZero)
{
    // clang-format off
    const struct { const char *content; bool shown; } cases[] = {
        {"60,Integer,0\n", false},
        {"60,Integer,1\n", true},
        {"60,String,0\n", true},
        {"61,Integer,0\n", true},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "state file \"" << c.content << '"');
        // Written before the sheet exists, because the expectations depend on the file being
        // loaded at construction.
        writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), c.content);
        QWidget owner;
        TipsSheet sheet(&owner);
        EXPECT_EQ(sheet.showTip(Tip::ReopenSettings), c.shown) << c.content;
        EXPECT_EQ(sheet.isVisible(), c.shown) << c.content;
    }
}

// The first line alone would hide ReopenSettings, yet the tip shows. So the whole file is dropped,
// not just the bad line, and no feedback call reports it.
TEST(TipsSheet, MalformedStateFileIsIgnoredWithoutAMessage)
{
    writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), "60,Integer,0\n61,Integer,zero\n");
    FakeFeedback feedback;
    QWidget owner;
    TipsSheet sheet(&owner);
    EXPECT_TRUE(sheet.showTip(Tip::ReopenSettings));
    EXPECT_TRUE(feedback.calls.empty());
}

// The expected file content shows that ReopenNamingSheet is recorded under key 20. A new sheet
// reading that file refuses this tip but still shows another.
TEST(TipsSheet, DismissedTipStaysDismissedAfterARestart)
{
    FakeFeedback feedback;
    feedback.answers = {ApplicationFeedback::YES};
    {
        QWidget owner;
        TipsSheet sheet(&owner);
        ASSERT_TRUE(sheet.showTip(Tip::ReopenNamingSheet));
        tickDismiss(sheet);
        EXPECT_FALSE(sheet.isVisible());
        // After the dismissal is confirmed, the box is unticked again so it is ready for the next
        // tip.
        EXPECT_FALSE(sheet.findChild<QCheckBox *>(QStringLiteral("dismiss"))->isChecked());
        ASSERT_TRUE(sheet.saveTipsState());
    }
    // Read after the inner scope has destroyed the first sheet and its owner, so the restart below
    // is a fresh instance.
    EXPECT_EQ(tipsStateFile(), QByteArray("20,Integer,0\n"));
    ASSERT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo"))[0].title, QStringLiteral("確認"));

    QWidget owner;
    TipsSheet restarted(&owner);
    EXPECT_FALSE(restarted.showTip(Tip::ReopenNamingSheet));
    EXPECT_FALSE(restarted.isVisible());
    EXPECT_TRUE(restarted.showTip(Tip::ReopenSimpleJudgement));
}

TEST(TipsSheet, AFifoInPlaceOfTheStateFileIsLeftAsItIsAndReportedAtEveryStart)
{
    const QString path = TipsSheet::stateFilePath();
    // Whatever fails, the next test finds no FIFO in its way.
    const auto removeAtEnd = qScopeGuard([&] { QFile::remove(path); });
    QFile::remove(path);
    // Puts a FIFO with owner-only read and write permission (0600) where the state file goes. The
    // error checked below shows that construction reports a failed read instead of blocking.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    FakeFeedback feedback;
    feedback.answers = {ApplicationFeedback::YES};
    {
        QWidget owner;
        TipsSheet sheet(&owner);
        // Reading a FIFO would wait for a writer, so its kind is checked first.
        ASSERT_EQ(feedback.messagesOf(QStringLiteral("showError")),
                  QStringList{QStringLiteral("設定保存ファイルの読込に失敗しました。")});
        ASSERT_TRUE(sheet.showTip(Tip::ReopenNamingSheet));
        tickDismiss(sheet);
        // The result is not checked here; the lstat check below shows the save left the FIFO in
        // place.
        sheet.saveTipsState();
    }
    // A save writes only over a regular file: whatever put the FIFO there still finds it.
    struct stat found
    {
    };
    // lstat is used rather than stat so that the kind of the path itself is checked.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &found), 0);
    EXPECT_TRUE(S_ISFIFO(found.st_mode));

    QWidget owner;
    TipsSheet restarted(&owner);
    // A second error means the problem is reported at each construction. The tip dismissed earlier
    // shows again because nothing was saved.
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 2u);
    EXPECT_TRUE(restarted.showTip(Tip::ReopenNamingSheet));
}

// With NO queued, the box is unticked again, but the sheet stays open and the tip is not recorded
// as dismissed.
TEST(TipsSheet, AnsweringNoKeepsTheTip)
{
    FakeFeedback feedback;
    feedback.answers = {ApplicationFeedback::NO};
    QWidget owner;
    TipsSheet sheet(&owner);
    sheet.showTip(Tip::ReopenNamingSheet);
    tickDismiss(sheet);
    EXPECT_FALSE(sheet.findChild<QCheckBox *>(QStringLiteral("dismiss"))->isChecked());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_FALSE(sheet.isDismissed(Tip::ReopenNamingSheet));
}

// show() without showTip leaves no current tip. Dismissing then only hides the sheet, and the save
// writes nothing.
TEST(TipsSheet, DismissingBeforeAnyTipRecordsNothingButHides)
{
    FakeFeedback feedback;
    feedback.answers = {ApplicationFeedback::YES};
    QWidget owner;
    TipsSheet sheet(&owner);
    sheet.show();
    tickDismiss(sheet);
    EXPECT_FALSE(sheet.isVisible());
    ASSERT_TRUE(sheet.saveTipsState());
    EXPECT_EQ(tipsStateFile(), QByteArray());
}

// resetDismissed clears only what is held in memory. The file keeps both lines until
// saveTipsState, which then writes nothing because no tip is dismissed.
TEST(TipsSheet, ResetShowsEveryTipAgainAndEmptiesTheFileAtTheNextSave)
{
    writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), "60,Integer,0\n90,Integer,0\n");
    QWidget owner;
    TipsSheet sheet(&owner);
    EXPECT_FALSE(sheet.showTip(Tip::ListColours));
    sheet.resetDismissed();
    EXPECT_EQ(tipsStateFile(), QByteArray("60,Integer,0\n90,Integer,0\n"));
    EXPECT_TRUE(sheet.showTip(Tip::ListColours));
    ASSERT_TRUE(sheet.saveTipsState());
    EXPECT_EQ(tipsStateFile(), QByteArray());
}

TEST(TipsSheet, SitsThirtyPixelsFromTheBottomRightCorner)
{
    QWidget owner;
    TipsSheet sheet(&owner);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("おたすけシート"));
    // The sheet is placed at construction. x + width is one past the right edge, so 994 leaves the
    // last column at 993, 30 pixels short of the screen's last column, 1023.
    EXPECT_EQ(sheet.x() + sheet.width(), 1024 - 30);
    EXPECT_EQ(sheet.y() + sheet.height(), 768 - 30);
    auto *close = sheet.findChild<QPushButton *>(QStringLiteral("close"));
    EXPECT_EQ(close->toolTip(), QStringLiteral("おたすけシートを閉じます"));
    sheet.showTip(Tip::PrintInBrowser);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(TipsSheet::pageName(Tip::PrintInBrowser), QStringLiteral("listsheet_print.htm"));
    // Tip(30) gives an empty page name.
    EXPECT_EQ(TipsSheet::pageName(Tip(30)), QString());
}

TEST(TipsSheet, HeadingsKeepTheSizeThePagesAskFor)
{
    QWidget owner;
    TipsSheet sheet(&owner);
    sheet.showTip(Tip::SortByHeader);
    const QTextDocument *page = sheet.findChild<QTextBrowser *>(QStringLiteral("tipPane"))->document();
    const QTextBlock heading = page->firstBlock();
    // The first block of the page must be a level 1 heading for the size checks to mean anything.
    ASSERT_EQ(heading.blockFormat().headingLevel(), 1);
    // The pages ask for 11 points, 1 more than the text.
    EXPECT_EQ(heading.begin().fragment().charFormat().font().pointSizeF(), 11.0);
    // The block after the heading is body text at 10 points.
    EXPECT_EQ(heading.next().begin().fragment().charFormat().font().pointSizeF(), 10.0);
    EXPECT_EQ(heading.text(), QStringLiteral("見出しで並べ替える"));
}

TEST(TipsSheet, DismissLabelReadsOnOneLineFromThePanesEdge)
{
    QWidget owner;
    TipsSheet sheet(&owner);
    sheet.show();
    const auto *pane = sheet.findChild<QTextBrowser *>(QStringLiteral("tipPane"));
    const auto *label = sheet.findChild<QLabel *>();
    const auto *box = sheet.findChild<QCheckBox *>(QStringLiteral("dismiss"));
    EXPECT_EQ(label->x(), pane->x());
    // Less than two line heights means the label did not wrap.
    EXPECT_LT(label->height(), 2 * label->fontMetrics().height());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    // The box starts after the last pixel of the label's text, so the two never overlap.
    EXPECT_GT(box->x(), label->x() + label->fontMetrics().horizontalAdvance(label->text()) - 1);
    // Vertical centres compared with integer halves, so the box and the label line up to the
    // pixel.
    EXPECT_EQ(box->y() + box->height() / 2, label->y() + label->height() / 2);
}

TEST(TipsSheet, EveryTipIsListedInTheHelpPage)
{
    QFile help(AppEnvironment::documentPath(QStringLiteral("doc/index.htm")));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString helpPage = QString::fromUtf8(help.readAll());
    ASSERT_TRUE(helpPage.contains(QStringLiteral("テクニック一覧")));
    // In QRegularExpression the dot does not match a newline by default, so the title must sit on
    // one line. The greedy capture runs to the last </title> on that line.
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    int listed = 0;
    for (const Tip tip : EVERY_TIP) {
        const QString name = TipsSheet::pageName(tip);
        SCOPED_TRACE(name.toStdString());
        const auto page = AppEnvironment::openResource(QStringLiteral("document/tips/") + name);
        ASSERT_NE(page, nullptr);
        // The tip pages are EUC-JP encoded, unlike the UTF-8 help page.
        const QString text = QStringDecoder("EUC-JP").decode(page->readAll());
        const QString tipTitle = title.match(text).captured(1);
        ASSERT_FALSE(tipTitle.isEmpty());
        EXPECT_TRUE(helpPage.contains(QStringLiteral("<h3>") + tipTitle + QStringLiteral("</h3>")));
        ++listed;
    }
    // The loop stops at the first failed ASSERT, so reaching 16 confirms that EVERY_TIP holds
    // sixteen tips and that each was checked.
    EXPECT_EQ(listed, 16);
}

TEST(TipsSheet, TheSettingsTipTellsWhichWayOfClosingKeepsTheChanges)
{
    // Its 閉じる applies the choices for this run; Esc and the close box leave what was not saved untaken.
    const auto page = AppEnvironment::openResource(QStringLiteral("document/tips/")
                                                   + TipsSheet::pageName(Tip::ReopenSettings));
    ASSERT_NE(page, nullptr);
    const QString text = QStringDecoder("EUC-JP").decode(page->readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("「閉じる」ボタンで閉じると、選んだ設定が今回の起動のあいだ使われます")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Escキーやウインドウの×ボタンで閉じたときは、保存していない変更は使われません")));
}

namespace {

// Records, in order, the sheets that were shown and the tips sheet being raised.
class StackingLog : public QObject
{
public:
    // Filters the events of both widgets. The other widget is only told apart as "not the tips
    // sheet".
    StackingLog(QWidget *tips, QWidget *other)
        : m_tips(tips)
    {
        tips->installEventFilter(this);
        other->installEventFilter(this);
    }
    QStringList entries;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A z-order change on the tips sheet counts as being raised, and a show event on the other
        // widget counts as that sheet appearing.
        if (watched == m_tips && event->type() == QEvent::ZOrderChange)
            entries.append(QStringLiteral("tips raised"));
        else if (watched != m_tips && event->type() == QEvent::Show)
            entries.append(QStringLiteral("other shown"));
        // Returning false lets every event still reach the widget it was sent to.
        return false;
    }

private:
    QWidget *m_tips;
};

} // namespace

TEST(TipsSheet, AVisibleTipsSheetIsNotBroughtForwardNorMoved)
{
    QWidget owner;
    TipsSheet sheet(&owner);
    QDialog other(&owner);
    sheet.showTip(Tip::ReopenSimpleJudgement);
    other.show();
    QCoreApplication::processEvents();
    const QPoint place = sheet.pos();
    // Installed after the first tip and the other dialog's show, so only what the second showTip
    // causes is logged.
    StackingLog log(&sheet, &other);
    sheet.showTip(Tip::WizardInputsGoToNamingSheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.currentTip(), Tip::WizardInputsGoToNamingSheet);
    EXPECT_FALSE(log.entries.contains(QStringLiteral("tips raised"))) << log.entries.join(u',').toStdString();
    EXPECT_EQ(sheet.pos(), place);
}

// Each case puts a dialog over the visible sheet and asks for the next tip. The sheet is raised
// only when the dialog hides all of it.
TEST(TipsSheet, ASheetThatOthersHideEntirelyComesForwardAtTheNextTip)
{
    // clang-format off
    const struct { const char *name; QMargins beyondTheTip; bool raised; } cases[] = {
        {"a sheet over all of it", QMargins(10, 10, 10, 10), true},
        {"a sheet over all but its left edge", QMargins(-5, 10, 10, 10), false},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        TipsSheet sheet(&owner);
        sheet.showTip(Tip::ReopenSimpleJudgement);
        QCoreApplication::processEvents();
        QDialog cover(&owner);
        // A negative left margin shrinks the rectangle. With -5, the cover starts 5 pixels right
        // of the sheet's frame, so a strip stays in sight and the sheet is not raised.
        cover.setGeometry(sheet.frameGeometry().marginsAdded(c.beyondTheTip));
        cover.show();
        QCoreApplication::processEvents();
        StackingLog log(&sheet, &cover);
        sheet.showTip(Tip::WizardInputsGoToNamingSheet);
        QCoreApplication::processEvents();
        EXPECT_EQ(log.entries.contains(QStringLiteral("tips raised")), c.raised)
            << log.entries.join(u',').toStdString();
        EXPECT_TRUE(sheet.isVisible());
    }
}

// A sheet the user moved and then hid goes back to the corner for the next tip.
TEST(TipsSheet, EveryTipOpensInTheCornerAgain)
{
    QWidget owner;
    TipsSheet sheet(&owner);
    sheet.showTip(Tip::ReopenSettings);
    QCoreApplication::processEvents();
    // The user moves the tip aside and closes it.
    sheet.move(10, 10);
    sheet.hide();
    sheet.showTip(Tip::UsingTheSettings);
    QCoreApplication::processEvents();
    // bottomRight() is inclusive, so 1024 - 30 - 1 = 993 is the last column.
    EXPECT_EQ(sheet.frameGeometry().bottomRight(), QPoint(1024 - 30 - 1, 768 - 30 - 1))
        << rectText(sheet.frameGeometry());
}

// A main window as large as the screen, with a menu bar and, in the bottom-right corner where the tips sheet
// opens, a row of buttons of its own.
class MainWindowWithButtons : public QWidget
{
public:
    // Buttons at x = 560, 660, 760, 860 and 960, all at y 640. The tip's starting frame, 694 to
    // 993 across and 458 to 737 down, overlaps this row.
    MainWindowWithButtons()
    {
        setGeometry(0, 0, 1024, 768);
        auto *menus = new QMenuBar(this);
        menus->addMenu(QStringLiteral("おなまえリストシート"));
        menus->setGeometry(0, 0, 1024, 20);
        for (int x = 560; x < 1000; x += 100)
            (new QPushButton(QStringLiteral("実行"), this))->setGeometry(x, 640, 90, 30);
    }
    QList<QRect> controls() const
    {
        QList<QRect> found;
        for (const QWidget *control : findChildren<QWidget *>()) {
            // Not those of the sheets it owns.
            if (control->window() != this)
                continue;
            if (qobject_cast<const QPushButton *>(control) || qobject_cast<const QMenuBar *>(control))
                found.append(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
        }
        return found;
    }
};

TEST(TipsSheet, AShownTipKeepsOffTheMainWindowsOwnControls)
{
    MainWindowWithButtons owner;
    owner.show();
    TipsSheet sheet(&owner);
    sheet.showTip(Tip::ReopenSettings);
    QCoreApplication::processEvents();
    const QRect tip = sheet.frameGeometry();
    for (const QRect &control : owner.controls())
        EXPECT_FALSE(tip.intersects(control)) << rectText(tip) << " covers " << rectText(control);
    // Moving off the controls must not push the tip past the screen edge.
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(tip)) << rectText(tip);
}

// Buttons stand in four columns at x = 10, 266, 522 and 778, in rows 50 pixels apart from y 10 to
// 710.
TEST(TipsSheet, WhatASheetHidesOfTheMainWindowIsNotInTheWay)
{
    // Rows of buttons across the whole main window; a sheet without controls over its left half.
    QWidget owner;
    owner.setGeometry(0, 0, 1024, 768);
    QList<const QPushButton *> buttons;
    for (int y = 10; y < 760; y += 50) {
        for (int x = 10; x < 1000; x += 256) {
            auto *button = new QPushButton(QStringLiteral("実行"), &owner);
            button->setGeometry(x, y, 240, 20);
            buttons.append(button);
        }
    }
    owner.show();
    QDialog sheetOverTheLeft(&owner);
    sheetOverTheLeft.setGeometry(0, 0, 512, 768);
    sheetOverTheLeft.show();
    TipsSheet sheet(&owner);
    sheet.showTip(Tip::ReopenSettings);
    QCoreApplication::processEvents();
    const QRect tip = sheet.frameGeometry();
    for (const QPushButton *button : buttons) {
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        // A button counts as hidden only if the dialog's frame wholly contains it. A partly
        // covered button still counts as in sight.
        const bool inSight = !sheetOverTheLeft.frameGeometry().contains(place);
        EXPECT_FALSE(inSight && tip.intersects(place)) << rectText(tip) << " covers " << rectText(place);
    }
}

// A sheet with a row of buttons along its bottom, over the bottom right of the screen where the tips sheet opens.
class SheetWithButtons : public QDialog
{
public:
    // The dialog starts at (424, 268) and its buttons sit 460 pixels down from its top, so the row
    // lies across the lower part of the tip's starting frame.
    explicit SheetWithButtons(QWidget *owner)
        : QDialog(owner)
    {
        setGeometry(424, 268, 600, 500);
        for (int x = 10; x < 590; x += 100)
            (new QPushButton(QStringLiteral("閉じる"), this))->setGeometry(x, 460, 90, 30);
    }
    // Compares global rectangles, so the tip's frameGeometry can be passed as it is.
    bool coveredBy(const QRect &tip) const
    {
        for (const QPushButton *button : findChildren<QPushButton *>()) {
            if (tip.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                return true;
        }
        return false;
    }
};

TEST(TipsSheet, AShownTipKeepsOffTheButtonsOfTheSheets)
{
    // clang-format off
    const struct { const char *name; bool sheetFirst; } cases[] = {
        {"the sheet is open before the tip", true},
        // As when finishing the wizard: its hiding asks for a tip, then the naming sheet opens.
        {"the sheet opens after the tip, within the same action", false},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        TipsSheet sheet(&owner);
        SheetWithButtons other(&owner);
        // Without this precondition the test would pass even if the sheet never moved.
        ASSERT_TRUE(other.coveredBy(sheet.frameGeometry())) << "the tip would not start over the buttons";
        if (c.sheetFirst)
            other.show();
        sheet.showTip(Tip::WizardInputsGoToNamingSheet);
        EXPECT_TRUE(sheet.isVisible());
        // Shown after showTip but before events are processed. The sheet has to notice a dialog
        // that appeared after its tip was set.
        if (!c.sheetFirst)
            other.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(other.coveredBy(sheet.frameGeometry())) << rectText(sheet.frameGeometry());
        // Getting clear of the buttons must not push the tip past the screen edge.
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(sheet.frameGeometry())) << rectText(sheet.frameGeometry());
    }
}

TEST(TipsSheet, NoTipPageScrollsSideways)
{
    QWidget owner;
    TipsSheet sheet(&owner);
    const auto *pane = sheet.findChild<QTextBrowser *>(QStringLiteral("tipPane"));
    for (const Tip tip : EVERY_TIP) {
        SCOPED_TRACE(TipsSheet::pageName(tip).toStdString());
        ASSERT_TRUE(sheet.showTip(tip));
        QCoreApplication::processEvents();
        // A maximum of 0 means the page fits the pane's width.
        EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0);
        // Both bars stay, so the text does not reflow between short and long pages.
        EXPECT_TRUE(pane->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(pane->verticalScrollBar()->isVisible());
    }
}

TEST(TipsSheet, APageWiderThanThePaneStillScrollsSideways)
{
    QWidget owner;
    TipsSheet sheet(&owner);
    auto *pane = sheet.findChild<QTextBrowser *>(QStringLiteral("tipPane"));
    sheet.show();
    pane->setHtml(QStringLiteral("<table width=\"600\"><tr><td>広い表</td></tr></table>"));
    QCoreApplication::processEvents();
    // The earlier test's zero maximum therefore comes from the pages fitting, not from sideways
    // scrolling being switched off.
    EXPECT_GT(pane->horizontalScrollBar()->maximum(), 0);
}
