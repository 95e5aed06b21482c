#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the tips sheet opens: a tip explains the sheet the user works in, so it must not lie over that sheet's
// buttons and fields, nor under a sheet that opens with it.
namespace TipPlacement {

// The place of a frame of this size on the area: the preferred place while it covers no control and no sheet
// there; otherwise, of the places on the area, one that covers the fewest controls, then the least of the
// sheets, then lies nearest to the preferred place.
QPoint clearOf(const QSize &frame, QPoint preferred, const QRect &area, const QList<QRect> &controls,
               const QList<QRect> &sheets);

// The frames of the other windows on the screen and the controls in them (buttons, text fields, selectors), in
// screen positions; the main window and the given window itself are not counted.
struct Occupied
{
    QList<QRect> controls;
    QList<QRect> sheets;
};
Occupied occupiedBesides(const QWidget *window, const QWidget *mainWindow);

} // namespace TipPlacement
