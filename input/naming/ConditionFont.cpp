#include "input/naming/ConditionFont.h"

#include "ui/UiUtil.h"

#include <QFontMetrics>

namespace ConditionFont {

QFont font()
{
    return UiUtil::applicationFont(15);
}

int lineHeight()
{
    // Ascent, descent and leading, as the toolkit reports them.
    return QFontMetrics(font()).lineSpacing();
}

} // namespace ConditionFont
