#pragma once

#include <QString>

// The status line before and after a table is sorted, naming the order it takes; the name list and
// the user dictionary say it alike.
namespace SortStatusTexts {

QString sorting(const QString &order);
QString sorted(const QString &order);

} // namespace SortStatusTexts
