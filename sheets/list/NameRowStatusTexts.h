#pragma once

#include <QString>

class NameRecord;

// The status line after a change to one row of a name list, naming the given name and its reading.
// The table's keys and the list's popup menu say it alike.
namespace NameRowStatusTexts {

// After the favourite mark was toggled: added or removed, as the record now is.
QString favouriteToggled(const NameRecord &record);
QString deleted(const NameRecord &record);

} // namespace NameRowStatusTexts
