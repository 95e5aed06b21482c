/*
 * The default sheet area: the whole host window, in screen coordinates.
 */
#include "ui/SheetHost.h"

#include <QWidget>

QRect SheetHost::sheetArea()
{
    const QWidget *window = hostWindow();
    return window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : QRect();
}
