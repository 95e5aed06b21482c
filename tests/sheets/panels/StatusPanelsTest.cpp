/*
 * Checks the name list status panel and the luck info panel. This covers the fixed-width count and
 * status formatting, the zero counts on a new panel, and when text is shown plain or rich. It also
 * covers the header and picture that appear only on screens at least 700 pixels tall, counters
 * that stay put while the status text grows, and where the info label's text starts. Labels are
 * found by their object names (status, header, total, selected, info), so those names are part of
 * what these tests rely on.
 */
#include "sheets/panels/LuckInfoPanel.h"
#include "sheets/panels/NameListStatusPanel.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"

#include <QLabel>
#include <QLayout>
#include <gtest/gtest.h>

TEST(NameListStatusPanel, CountsFillToSixCharactersAndNeverCut)
{
    const struct
    {
        int n;
        const char *shown;
    } cases[] = {{0, "     0"}, {1234, "  1234"}, {123456, "123456"}, {1234567, "1234567"}};
    for (const auto &c : cases)
        EXPECT_EQ(NameListStatusPanel::formatCount(c.n), QString::fromLatin1(c.shown)) << c.n;
}

TEST(NameListStatusPanel, StatusTextsFillToFortyOneCharacters)
{
    const QString forty(40, u'字');
    const QString fortyOne(41, u'字');
    const QString longer(50, u'x');
    // Status texts get spaces on the left up to 41 characters: 40 characters get one space, an
    // empty text becomes 41 spaces, and anything at 41 or more is left as it is.
    EXPECT_EQ(NameListStatusPanel::formatStatusText(forty), u' ' + forty);
    EXPECT_EQ(NameListStatusPanel::formatStatusText(fortyOne), fortyOne);
    EXPECT_EQ(NameListStatusPanel::formatStatusText(longer), longer);
    EXPECT_EQ(NameListStatusPanel::formatStatusText(QString()), QString(41, u' '));
}

TEST(NameListStatusPanel, ANewPanelShowsZeroInEveryCount)
{
    NameListStatusPanel panel(new QWidget);
    for (const QString &shown : {panel.totalText(), panel.checkedText(), panel.selectedText()})
        EXPECT_EQ(shown, QStringLiteral("     0"));
    panel.setCheckedCount(12);
    EXPECT_EQ(panel.checkedText(), QStringLiteral("    12"));
    panel.setListStatusText(QStringLiteral("<b>山田</b>"));
    // The status label shows markup literally, as plain text.
    EXPECT_EQ(panel.findChild<QLabel *>(QStringLiteral("status"))->textFormat(), Qt::PlainText);
    // The status text is padded like formatStatusText: the nine-character markup plus 32 spaces
    // makes 41.
    EXPECT_EQ(panel.statusText(), QString(32, u' ') + QStringLiteral("<b>山田</b>"));
}

TEST(StatusPanels, HeaderAndPictureShowFromSevenHundredPixelsUp)
{
    for (const int height : {699, 700}) {
        ScreenMetrics::setScreenSize(QSize(1024, height));
        NameListStatusPanel status(new QWidget);
        LuckInfoPanel info;
        // 700 pixels is the first height at which the header and picture are shown; 699 hides
        // both.
        const bool shown = height >= 700;
        EXPECT_EQ(!status.findChild<QLabel *>(QStringLiteral("header"))->isHidden(), shown) << height;
        EXPECT_EQ(info.isPictureShown(), shown) << height;
    }
}

TEST(LuckInfoPanel, ShowsHtmlAsRichTextAndProgressTextsAsTheyStand)
{
    LuckInfoPanel panel;
    auto *label = panel.findChild<QLabel *>(QStringLiteral("info"));
    EXPECT_EQ(panel.infoHtml(), UiUtil::blankHint());
    panel.setInfoHtml(UiUtil::hintHtml(QStringLiteral("題"), QStringLiteral("本文")));
    EXPECT_EQ(label->textFormat(), Qt::RichText);
    // This text starts with a tag-like "<山田>", yet setInfoHtml still shows it as plain text and
    // keeps it unchanged.
    panel.setInfoHtml(QStringLiteral("<山田> を検索中"));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel.infoHtml(), QStringLiteral("<山田> を検索中"));
}

TEST(NameListStatusPanel, CountersStayPutAndALongStatusEndsInAnEllipsis)
{
    NameListStatusPanel panel(new QWidget);
    panel.resize(700, 300);
    panel.show();
    auto *total = panel.findChild<QLabel *>(QStringLiteral("total"));
    auto *selected = panel.findChild<QLabel *>(QStringLiteral("selected"));
    const auto place = [&](QLabel *label) { return label->mapTo(&panel, QPoint(0, 0)); };
    panel.setListStatusText(QStringLiteral("並べ替え完了"));
    // Layouts are activated before each read, so positions are compared after the layout has been
    // applied.
    panel.layout()->activate();
    const QPoint totalAt = place(total);
    const QPoint selectedAt = place(selected);
    const QString longText = QString(80, u'長') + QStringLiteral("終わり");
    panel.setListStatusText(longText);
    panel.layout()->activate();
    EXPECT_EQ(place(total), totalAt);
    EXPECT_EQ(place(selected), selectedAt);
    EXPECT_EQ(panel.statusText(), longText);
    // The full text is kept for statusText, but the label shows it shortened with an ellipsis, so
    // its ending is cut off.
    EXPECT_TRUE(panel.shownStatusText().endsWith(u'…')) << panel.shownStatusText().toStdString();
    EXPECT_FALSE(panel.shownStatusText().contains(QStringLiteral("終わり")));
    // The counters keep clear of the window's right edge.
    EXPECT_LE(selected->parentWidget()->geometry().right(), panel.width() - 1 - 4);
}

TEST(LuckInfoPanel, PlainTextsStartWhereTheHintsStart)
{
    LuckInfoPanel panel;
    panel.resize(200, 400);
    panel.show();
    auto *label = panel.findChild<QLabel *>(QStringLiteral("info"));
    // Scans pixel columns from the left and returns the first one with a pixel darker than
    // mid-grey, or -1 for a blank label.
    const auto firstInkColumn = [&] {
        const QImage shot = label->grab().toImage();
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (qGray(shot.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    panel.setInfoHtml(UiUtil::hintHtml(QStringLiteral("題"), QStringLiteral("本文")));
    const int hintStart = firstInkColumn();
    panel.setInfoHtml(QStringLiteral("検索中"));
    // The plain text may start up to two pixels away from the hint's first ink.
    EXPECT_NEAR(firstInkColumn(), hintStart, 2);
}
