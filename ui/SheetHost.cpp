#include "ui/SheetHost.h"

#include <QWidget>

namespace {

SheetHost *current = nullptr;

} // namespace

SheetHost *SheetHost::instance()
{
    return current;
}

SheetHost::SheetHost()
{
    current = this;
}

SheetHost::~SheetHost()
{
    if (current == this)
        current = nullptr;
}

QRect SheetHost::sheetArea()
{
    const QWidget *window = hostWindow();
    return window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : QRect();
}
