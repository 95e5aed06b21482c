#pragma once

#include "list/NameListColumn.h"

#include <QString>

// What the name-list table shows about each column: its caption, the name of its header image, the
// hover hint of its header and the words for its two sort directions.
namespace NameListColumnTexts {

QString caption(NameListColumn column);
// A built-in image name under the images folder; the table loads it.
QString headerImage(NameListColumn column);
// The hover hint HTML of the column's header.
QString headerHint(NameListColumn column);
// The direction a sort by the column takes: the base order when reverse is false.
QString sortDirectionLabel(NameListColumn column, bool reverse);

} // namespace NameListColumnTexts
