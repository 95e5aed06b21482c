#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;
class SheetHost;

namespace SheetPlacement {

// Where a sheet of the given size opens over the main window: at the top of the area below the tool
// bar, centred over it when it fits. A sheet wider than that area starts at the window's left edge,
// so it covers the panel beside the area whole instead of leaving a sliver of it showing. The sheet
// stays on the screen; one taller than the room below the tool bar rises only as far as it must.
QPoint belowToolbar(const QSize &sheet, const QRect &area, const QRect &window, const QRect &screen);

// Where a sheet that is centred on the screen opens: centred still, but lowered to the top of the area
// below the tool bar when the centre would put it over the tool bar, and kept on the screen.
QPoint centredBelowToolbar(const QSize &sheet, const QRect &area, const QRect &screen);

// Move the sheet to those places, for the host's area and window on the screen the program measured.
void placeBelowToolbar(QWidget *sheet, SheetHost &host);
void placeCentredBelowToolbar(QWidget *sheet, SheetHost &host);

} // namespace SheetPlacement
