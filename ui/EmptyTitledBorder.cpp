#include "ui/EmptyTitledBorder.h"

#include <QPainter>
#include <QWidget>

namespace {

// Air outside the outline, so the outlines of rows stacked without spacing stand apart.
constexpr int OUTSIDE = 2;
constexpr int LINE = 1;
// Air between the outline and the row's contents.
constexpr int INSIDE = 3;
// The outline is a shade darker than the row's background, as a group box's is.
constexpr int OUTLINE_DARKNESS = 130;

} // namespace

QMargins EmptyTitledBorder::margins()
{
    const int side = OUTSIDE + LINE + INSIDE;
    return QMargins(side, side, side, side);
}

void EmptyTitledBorder::paint(QWidget &widget)
{
    QPainter painter(&widget);
    painter.setPen(QPen(widget.palette().color(QPalette::Window).darker(OUTLINE_DARKNESS), LINE));
    // A pen of one pixel draws right of and below the rectangle's edges.
    painter.drawRect(widget.rect().adjusted(OUTSIDE, OUTSIDE, -OUTSIDE - LINE, -OUTSIDE - LINE));
}
