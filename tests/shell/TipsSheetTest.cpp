#include "support/WidgetTestSupport.h"
#include "shell/TipsSheet.h"
#include "support/FakeFeedback.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray stateFile()
{
    QFile file(TipsSheet::stateFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tickDismiss(TipsSheet &sheet)
{
    QTest::mouseClick(sheet.findChild<QCheckBox *>(QStringLiteral("dismiss")), Qt::LeftButton);
}

} // namespace

TEST(TipsSheet, StateFileSuppressesExactlyTheTipsItHoldsAtZero)
{
    const struct { const char *content; bool shown; } cases[] = {
        {"60,Integer,0\n", false},
        {"60,Integer,1\n", true},
        {"60,String,0\n", true},
        {"61,Integer,0\n", true},
    };
    for (const auto &c : cases) {
        writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), c.content);
        QWidget owner;
        TipsSheet sheet(&owner);
        EXPECT_EQ(sheet.showTip(60), c.shown) << c.content;
        EXPECT_EQ(sheet.isVisible(), c.shown) << c.content;
    }
}

TEST(TipsSheet, MalformedStateFileIsIgnoredWithoutAMessage)
{
    writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), "60,Integer,0\n61,Integer,zero\n");
    FakeFeedback feedback;
    QWidget owner;
    TipsSheet sheet(&owner);
    EXPECT_TRUE(sheet.showTip(60));
    EXPECT_TRUE(feedback.calls.empty());
}

TEST(TipsSheet, DismissedTipStaysDismissedAfterARestart)
{
    FakeFeedback feedback;
    feedback.answers = {ApplicationFeedback::YES};
    {
        QWidget owner;
        TipsSheet sheet(&owner);
        ASSERT_TRUE(sheet.showTip(20));
        tickDismiss(sheet);
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_FALSE(sheet.findChild<QCheckBox *>(QStringLiteral("dismiss"))->isChecked());
        ASSERT_TRUE(sheet.saveTipsState());
    }
    EXPECT_EQ(stateFile(), QByteArray("20,Integer,0\n"));
    ASSERT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo"))[0].title, QStringLiteral("確認"));

    QWidget owner;
    TipsSheet restarted(&owner);
    EXPECT_FALSE(restarted.showTip(20));
    EXPECT_FALSE(restarted.isVisible());
    EXPECT_TRUE(restarted.showTip(40));
}

TEST(TipsSheet, AnsweringNoKeepsTheTip)
{
    FakeFeedback feedback;
    feedback.answers = {ApplicationFeedback::NO};
    QWidget owner;
    TipsSheet sheet(&owner);
    sheet.showTip(20);
    tickDismiss(sheet);
    EXPECT_FALSE(sheet.findChild<QCheckBox *>(QStringLiteral("dismiss"))->isChecked());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_FALSE(sheet.isDismissed(20));
}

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
    EXPECT_EQ(stateFile(), QByteArray());
}

TEST(TipsSheet, ResetShowsEveryTipAgainAndEmptiesTheFileAtTheNextSave)
{
    writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), "60,Integer,0\n90,Integer,0\n");
    QWidget owner;
    TipsSheet sheet(&owner);
    EXPECT_FALSE(sheet.showTip(90));
    sheet.resetDismissed();
    EXPECT_EQ(stateFile(), QByteArray("60,Integer,0\n90,Integer,0\n"));
    EXPECT_TRUE(sheet.showTip(90));
    ASSERT_TRUE(sheet.saveTipsState());
    EXPECT_EQ(stateFile(), QByteArray());
}

TEST(TipsSheet, SitsThirtyPixelsFromTheBottomRightCorner)
{
    QWidget owner;
    TipsSheet sheet(&owner);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("おたすけシート"));
    EXPECT_EQ(sheet.x() + sheet.width(), 1024 - 30);
    EXPECT_EQ(sheet.y() + sheet.height(), 768 - 30);
    auto *close = sheet.findChild<QPushButton *>(QStringLiteral("close"));
    EXPECT_EQ(close->toolTip(), QStringLiteral("おたすけシートを閉じます"));
    sheet.showTip(93);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(TipsSheet::pageName(93), QStringLiteral("listsheet_print.htm"));
    EXPECT_EQ(TipsSheet::pageName(30), QString());
}
