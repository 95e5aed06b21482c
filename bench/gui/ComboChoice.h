#pragma once

#include "sheets/list/StyledComboBox.h"

// Selects the item a parent reads as the label.
inline void choose(StyledComboBox *combo, const char16_t *label)
{
    combo->setCurrentIndex(combo->findText(QString::fromUtf16(label)));
}
