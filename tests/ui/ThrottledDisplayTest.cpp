#include "ui/ThrottledDisplay.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A display on a clock the test moves by hand, recording every value it shows.
struct Recorded
{
    qint64 nowMs = 1000;
    std::vector<int> shown;
    ThrottledDisplay<int> display{[this](const int &value) { shown.push_back(value); }, [this] { return nowMs; }};
};

TEST(ThrottledDisplay, AValueAlreadyOnScreenIsNotShownAgain)
{
    Recorded r;
    for (int i = 0; i < 1000; ++i)
        r.display.report(7);
    r.display.report(8);
    r.display.report(8);
    EXPECT_EQ(r.shown, (std::vector<int>{7, 8}));
    EXPECT_FALSE(r.display.isHolding());
}

TEST(ThrottledDisplay, AShortBurstShowsAtOnceAndTheNextValueWaitsForTheBudget)
{
    Recorded r;
    for (int value = 1; value <= PaintBudget::BURST; ++value)
        r.display.report(value);
    EXPECT_EQ(int(r.shown.size()), PaintBudget::BURST);
    r.display.report(100);
    r.display.report(101);
    EXPECT_EQ(r.shown.back(), PaintBudget::BURST);
    EXPECT_TRUE(r.display.isHolding());
    // Time enough for one paint: the timer shows the latest value, not the one in between.
    r.nowMs += 1000 / PaintBudget::RATE_PER_SECOND + 1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.shown.back() == 101; }));
    EXPECT_EQ(int(r.shown.size()), PaintBudget::BURST + 1);
    EXPECT_FALSE(r.display.isHolding());
}

TEST(ThrottledDisplay, ValuesEveryMillisecondForASecondAreShownAtMostAtTheRateAndEndWithTheLast)
{
    Recorded r;
    for (int ms = 0; ms < 1000; ++ms, ++r.nowMs)
        r.display.report(ms);
    EXPECT_LE(int(r.shown.size()), PaintBudget::RATE_PER_SECOND + PaintBudget::BURST);
    EXPECT_GE(int(r.shown.size()), PaintBudget::RATE_PER_SECOND - 1);
    r.nowMs += 1000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.shown.back() == 999; })) << r.shown.back();
}

TEST(ThrottledDisplay, AHeldValueThatReturnsToTheShownOneIsNeverPainted)
{
    Recorded r;
    for (int value = 1; value <= PaintBudget::BURST; ++value)
        r.display.report(value);
    r.display.report(50);
    r.display.report(PaintBudget::BURST);
    EXPECT_FALSE(r.display.isHolding());
    // With budget for every paint, the next value comes after the moment the held one was due: had that
    // one still been waiting, it would have been painted first.
    r.nowMs += 1000;
    QTimer::singleShot(2 * 1000 / PaintBudget::RATE_PER_SECOND, [&r] { r.display.report(60); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.shown.back() == 60; }));
    std::vector<int> expected;
    for (int value = 1; value <= PaintBudget::BURST; ++value)
        expected.push_back(value);
    expected.push_back(60);
    EXPECT_EQ(r.shown, expected);
}

TEST(ThrottledDisplay, TextsAreComparedByContent)
{
    qint64 now = 0;
    std::vector<QString> shown;
    ThrottledDisplay<QString> display([&](const QString &text) { shown.push_back(text); }, [&] { return now; });
    display.report(QStringLiteral("50%完了(3件該当)"));
    display.report(QStringLiteral("50%") + QStringLiteral("完了(3件該当)"));
    display.report(QString());
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("50%完了(3件該当)"), QString()}));
}

} // namespace
