#pragma once

#include "record/NameRecord.h"
#include "model/NameListTableModel.h"

#include <QItemSelectionModel>
#include <QPointer>

// The row actions of a name-list table on its model and selection: moving the selection, toggling a
// favourite, deleting the selected name and the five list operations, with their status texts. The
// one implementation of them: the table's keys and menu actions, its popup menu and the simple
// judgement sheet's buttons all run these. Selecting a row sets the selection's current index; the
// table scrolls to it.
class NameListRowActions
{
public:
    NameListRowActions(NameListTableModel *model, QItemSelectionModel *selection);

    bool isActive() const { return m_model && m_selection; }
    // The lowest selected row, or -1.
    int selectedRow() const;
    NameRecordPtr selectedRecord() const;

    void gotoTop();
    void gotoEnd();
    void previousRow();
    void nextRow();
    void toggleFavourite();
    void deleteSelected();
    // One of the list operations 0 to 4 of NameListSheet::ListOperation.
    void listOperation(int operation);

private:
    void selectRow(int row);

    QPointer<NameListTableModel> m_model;
    QPointer<QItemSelectionModel> m_selection;
};
