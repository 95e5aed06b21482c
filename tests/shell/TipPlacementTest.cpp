#include "shell/TipPlacement.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A rectangle as failure messages show it.
std::string shown(const QRect &rect)
{
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at (" + std::to_string(rect.x())
           + ", " + std::to_string(rect.y()) + ")";
}

const QSize TIP(300, 280);
const QRect SCREEN(0, 0, 1024, 768);
// The place the tips sheet starts at: the bottom-right corner, 30 pixels in.
const QPoint CORNER(1024 - 300 - 30, 768 - 280 - 30);

QRect placed(const QList<QRect> &controls, const QList<QRect> &sheets, QPoint preferred = CORNER)
{
    return QRect(TipPlacement::clearOf(TIP, preferred, SCREEN, controls, sheets), TIP);
}

bool coversAny(const QRect &tip, const QList<QRect> &rects)
{
    for (const QRect &rect : rects) {
        if (tip.intersects(rect))
            return true;
    }
    return false;
}

TEST(TipPlacement, StaysAtItsPlaceWhileThatCoversNothing)
{
    EXPECT_EQ(placed({}, {}).topLeft(), CORNER);
    EXPECT_EQ(placed({QRect(0, 0, 100, 30)}, {QRect(0, 0, 600, 400)}).topLeft(), CORNER);
}

TEST(TipPlacement, StaysAtItsPlaceOverASheetWhileThatCoversNoControl)
{
    // A sheet over the corner, its buttons away from it: the tip lies over the sheet, where it was asked to.
    const QList<QRect> sheets{QRect(500, 300, 524, 468)};
    const QList<QRect> controls{QRect(520, 320, 80, 30), QRect(520, 720, 80, 30)};
    EXPECT_EQ(placed(controls, sheets).topLeft(), CORNER);
}

TEST(TipPlacement, AnUnusablePlaceIsBroughtOntoTheScreen)
{
    EXPECT_EQ(placed({}, {}, QPoint(2000, -50)).topLeft(), QPoint(1024 - 300, 0));
}

TEST(TipPlacement, MovesOffASheetWhereTheScreenHasRoom)
{
    // A sheet over the right half: the tip goes to the left half, as near to its corner as it can.
    const QList<QRect> sheets{QRect(500, 0, 524, 768)};
    const QList<QRect> controls{QRect(900, 700, 80, 30)};
    const QRect tip = placed(controls, sheets);
    EXPECT_FALSE(coversAny(tip, sheets)) << shown(tip);
    EXPECT_EQ(tip.right(), 499);
    EXPECT_EQ(tip.top(), CORNER.y());
}

TEST(TipPlacement, OverASheetThatLeavesNoRoomItKeepsOffTheControls)
{
    // A sheet as large as the screen, with buttons along its bottom and fields over its upper part.
    const QList<QRect> sheets{SCREEN};
    QList<QRect> controls;
    for (int x = 20; x < 1000; x += 120)
        controls.append(QRect(x, 720, 100, 30));
    controls.append(QRect(20, 20, 980, 200));
    controls.append(QRect(20, 300, 300, 30));
    const QRect tip = placed(controls, sheets);
    EXPECT_FALSE(coversAny(tip, controls)) << shown(tip);
    EXPECT_TRUE(SCREEN.contains(tip));
}

TEST(TipPlacement, WhereEveryPlaceCoversAControlItCoversTheFewest)
{
    QList<QRect> controls;
    for (int y = 0; y < 768; y += 100)
        controls.append(QRect(0, y, 1024, 10));
    // A 280 pixel high tip cannot miss two of the rows; it misses a third.
    int covered = 0;
    const QRect tip = placed(controls, {SCREEN});
    for (const QRect &control : controls)
        covered += tip.intersects(control) ? 1 : 0;
    EXPECT_EQ(covered, 2) << shown(tip);
}

} // namespace
