#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the tips sheet opens: a tip explains the window the user works in, so it must not lie over the buttons,
// fields and menus of any window, the main window's included, nor under a sheet that opens with it.
namespace TipPlacement {

// The place of a frame of this size on the area: the preferred place while it covers no control there, whatever
// sheet it lies over; otherwise, of the places on the area, one that covers the fewest controls, then the least
// of the sheets, then lies nearest to the preferred place.
QPoint clearOf(const QSize &frame, QPoint preferred, const QRect &area, const QList<QRect> &controls,
               const QList<QRect> &sheets);

// The controls of every other window on the screen (buttons, text fields, selectors, menu bars, tabs, the hint
// panel), with those of the main window that no sheet hides, and the frames of the other windows but the main
// window, which lies under all of them; in screen positions, the given window itself not counted.
struct Occupied
{
    QList<QRect> controls;
    QList<QRect> sheets;
};
Occupied occupiedBesides(const QWidget *window, const QWidget *mainWindow);

// The window manager's frame around the window, as the window system reports it now; none before the window
// manager has framed it. (A widget keeps the frame it read first, which may be from before the framing.)
QMargins frameMarginsOf(const QWidget *window);

// Whether the other windows' frames hide every part of the frame: such a window is not seen.
bool isWhollyCovered(const QRect &frame, const QList<QRect> &sheets);

} // namespace TipPlacement
