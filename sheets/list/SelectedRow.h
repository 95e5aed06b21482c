#pragma once

#include <QItemSelectionModel>

// The selected row of a name-list table as its commands read it: the lowest selected row, or -1.
inline int lowestSelectedRow(const QItemSelectionModel *selection)
{
    if (!selection)
        return -1;
    int lowest = -1;
    for (const QModelIndex &index : selection->selectedIndexes())
        if (lowest < 0 || index.row() < lowest)
            lowest = index.row();
    return lowest;
}
