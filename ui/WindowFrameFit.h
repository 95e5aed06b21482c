#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Fits a window by its frame, the title bar and borders that the window manager adds around it, where Qt's own
// sizes are those of the inside alone. The frame is known only once the window manager has framed the shown
// window, so a fit is made at once with the frame known so far and made again when the frame arrives.
namespace WindowFrameFit {

// The margins the frame adds around the window's inside; none before the window manager framed it.
QMargins frameMargins(const QWidget *window);
// The margins the window's frame has, as the window system tells them, or is about to have: until the window
// manager has framed it, those of the window it belongs to; none when neither is framed.
QMargins expectedFrameMargins(const QWidget *window);
// The inside whose frame, with these margins, covers the area exactly.
QRect insideCovering(const QRect &area, const QMargins &frame);
// The most room the window's inside can have on the area: the area less the window's frame, or less a frame as
// window managers commonly draw one while the window's own is not known yet. Windows that arrange themselves by
// the room they have ask this before they are first shown.
QSize roomInside(const QWidget *window, const QRect &area);
// Gives the window the geometry whose frame covers the area, now and again once the window manager has framed
// it, unless by then the window is no longer in its normal state (maximised, for example).
void coverArea(QWidget *window, const QRect &area);
// Places the window so that its frame's bottom-right corner lies `gap` pixels in from the area's, by the frame it
// has or is about to have: a window about to be shown for the first time is placed just before it is shown.
void placeInCorner(QWidget *window, const QRect &area, int gap);

} // namespace WindowFrameFit
