/*
 * Checks the two placement functions with parameterised cases, each case printed by its name.
 * belowToolbar takes the sheet size, the list area, the main window and the screen, and returns
 * the sheet's top-left corner. centredBelowToolbar takes only the sheet size, the list area and
 * the screen.
 */
#include "input/naming/SheetPlacement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct PlacementCase
{
    const char *name;
    QSize sheet;
    QRect area;
    QRect window;
    QRect screen;
    QPoint expected;
};

// gtest finds this overload through argument lookup and uses it to label each parameter, instead
// of dumping the struct's bytes.
void PrintTo(const PlacementCase &c, std::ostream *out)
{
    *out << c.name;
}

class SheetPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(SheetPlacementTest, OpensBelowTheToolbarOnTheScreen)
{
    // In the second case, the sheet of width 1020 fits the area of width 1128 starting at 152, so
    // x = 152 + (1128 - 1020) / 2 = 206 and y is the area top, 182. In the third case, a 700-tall
    // sheet would overrun the bottom at 768, so y = 768 - 700 = 68. In the last case, a window at
    // x 300 would carry the sheet to 1320, so it is pulled back to 1024 - 1020 = 4.
    const PlacementCase &c = GetParam();
    EXPECT_EQ(SheetPlacement::belowToolbar(c.sheet, c.area, c.window, c.screen), c.expected);
}

// The main window fills the screen; its list area starts below the tool bar, right of the hint panel.
INSTANTIATE_TEST_SUITE_P(
    Screens, SheetPlacementTest,
    ::testing::Values(
        PlacementCase{"wider than the list area: from the window's left edge", QSize(1020, 496),
                      QRect(152, 182, 872, 560), QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), QPoint(0, 182)},
        PlacementCase{"fits the list area: centred over it", QSize(1020, 496), QRect(152, 182, 1128, 816),
                      QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024), QPoint(206, 182)},
        PlacementCase{"taller than the room below the tool bar: rises to the screen's bottom", QSize(500, 700),
                      QRect(152, 182, 872, 560), QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), QPoint(338, 68)},
        PlacementCase{"taller than the screen: its top stays on it", QSize(500, 900), QRect(152, 182, 872, 560),
                      QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), QPoint(338, 0)},
        PlacementCase{"a window moved off to the right: pulled back onto the screen", QSize(1020, 496),
                      QRect(452, 182, 872, 560), QRect(300, 0, 1024, 768), QRect(0, 0, 1024, 768), QPoint(4, 182)}));

struct CentredCase
{
    const char *name;
    QSize sheet;
    QRect area;
    QRect screen;
    QPoint expected;
};

void PrintTo(const CentredCase &c, std::ostream *out)
{
    *out << c.name;
}

class CentredPlacementTest : public ::testing::TestWithParam<CentredCase>
{
};

TEST_P(CentredPlacementTest, StaysCentredUnlessThatCoversTheToolbar)
{
    const CentredCase &c = GetParam();
    // The sheet is centred on the screen first: (1280 - 506) / 2 = 387 and (1024 - 562) / 2 = 231,
    // which is below the area top 182, so it stays. On 1024 by 768 the centred y would be 103, so
    // it is lowered to 182. At height 700 that would overrun 768, so it rises to 68.
    EXPECT_EQ(SheetPlacement::centredBelowToolbar(c.sheet, c.area, c.screen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CentredPlacementTest,
    ::testing::Values(CentredCase{"centred below the tool bar already: stays centred", QSize(506, 562),
                                  QRect(152, 182, 1128, 816), QRect(0, 0, 1280, 1024), QPoint(387, 231)},
                      CentredCase{"centred over the tool bar: lowered to the list area", QSize(506, 562),
                                  QRect(152, 182, 872, 560), QRect(0, 0, 1024, 768), QPoint(259, 182)},
                      CentredCase{"too tall for the room below the tool bar: rises as far as it must", QSize(506, 700),
                                  QRect(152, 182, 872, 560), QRect(0, 0, 1024, 768), QPoint(259, 68)}));

} // namespace
