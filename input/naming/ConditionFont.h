#pragma once

#include <QFont>

// The font of every caption, combo box and field of the condition panels, and its line height, from
// which their fixed sizes follow.
namespace ConditionFont {

QFont font();
int lineHeight();

} // namespace ConditionFont
