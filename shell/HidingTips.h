#pragma once

#include "ui/SheetId.h"
#include "ui/Tip.h"

#include <QList>

// The tip a sheet leaves when it is put away, whichever way it went: its command, its close box or its own
// button.
namespace HidingTips {

// The tips in the order they are offered: the first the user has not dismissed shows. None for a sheet that
// leaves no tip.
QList<Tip> of(SheetId sheet, bool wizardAtLastStep);

} // namespace HidingTips
