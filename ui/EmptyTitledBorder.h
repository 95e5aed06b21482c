#pragma once

#include <QMargins>

class QWidget;

// A titled border with no title, round a settings row: a thin outline a shade darker than the
// row's background, a little inside the row's edge. A bordered widget keeps its contents within
// margins() and draws the outline from its paint event.
namespace EmptyTitledBorder {

QMargins margins();
void paint(QWidget &widget);

} // namespace EmptyTitledBorder
