#include "input/naming/SheetPlacement.h"

#include "ui/ScreenMetrics.h"
#include "ui/SheetHost.h"

#include <QWidget>
#include <algorithm>

namespace SheetPlacement {

QPoint belowToolbar(const QSize &sheet, const QRect &area, const QRect &window, const QRect &screen)
{
    int x = sheet.width() <= area.width() ? area.left() + (area.width() - sheet.width()) / 2 : window.left();
    x = std::max(screen.left(), std::min(x, screen.left() + screen.width() - sheet.width()));
    int y = std::min(area.top(), screen.top() + screen.height() - sheet.height());
    y = std::max(screen.top(), y);
    return {x, y};
}

void placeBelowToolbar(QWidget *sheet, SheetHost &host)
{
    const QWidget *window = host.hostWindow();
    if (!window)
        return;
    const QRect screen(0, 0, ScreenMetrics::getScreenWidth(), ScreenMetrics::getScreenHeight());
    sheet->move(belowToolbar(sheet->frameGeometry().size(), host.sheetArea(), window->frameGeometry(), screen));
}

} // namespace SheetPlacement
