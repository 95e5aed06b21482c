#pragma once

#include <QLayout>

// Layouts of the panels inside a sheet: they lie flush with their widget's edges, as the sheet around
// them keeps the margins. Each answers the layout it was given, so a layout is made, laid flush and
// named in one statement: `auto *row = Layouts::flush(new QHBoxLayout(panel), 2);`.
namespace Layouts {

// No margins; the style's room between the items.
template <typename Layout>
Layout *flush(Layout *layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// No margins, and the room given between the items.
template <typename Layout>
Layout *flush(Layout *layout, int spacing)
{
    flush(layout)->setSpacing(spacing);
    return layout;
}

} // namespace Layouts
