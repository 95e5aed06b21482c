#include "ui/SheetHost.h"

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
