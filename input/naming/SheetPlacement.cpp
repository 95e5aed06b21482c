#include "input/naming/SheetPlacement.h"

#include "ui/ScreenMetrics.h"
#include "ui/SheetHost.h"

#include <QWidget>
#include <algorithm>

namespace SheetPlacement {

namespace {

// The point moved so that a sheet of that size lies on the screen, its top left corner first.
QPoint onScreen(QPoint at, const QSize &sheet, const QRect &screen)
{
    at.setX(std::max(screen.left(), std::min(at.x(), screen.left() + screen.width() - sheet.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.top() + screen.height() - sheet.height())));
    return at;
}

// The screen less the desktop's own panels, which no sheet should go under.
QRect screenRect()
{
    return ScreenMetrics::availableArea();
}

} // namespace

QPoint belowToolbar(const QSize &sheet, const QRect &area, const QRect &window, const QRect &screen)
{
    const int x = sheet.width() <= area.width() ? area.left() + (area.width() - sheet.width()) / 2 : window.left();
    return onScreen(QPoint(x, area.top()), sheet, screen);
}

QPoint centredBelowToolbar(const QSize &sheet, const QRect &area, const QRect &screen)
{
    const QPoint centred(screen.left() + (screen.width() - sheet.width()) / 2,
                         screen.top() + (screen.height() - sheet.height()) / 2);
    return onScreen(QPoint(centred.x(), std::max(centred.y(), area.top())), sheet, screen);
}

void placeBelowToolbar(QWidget *sheet, SheetHost &host)
{
    const QWidget *window = host.hostWindow();
    if (!window)
        return;
    sheet->move(belowToolbar(sheet->frameGeometry().size(), host.sheetArea(), window->frameGeometry(), screenRect()));
}

void placeCentredBelowToolbar(QWidget *sheet, SheetHost &host)
{
    sheet->move(centredBelowToolbar(sheet->frameGeometry().size(), host.sheetArea(), screenRect()));
}

} // namespace SheetPlacement
