/*
 * Carries out the row actions of a name-list table on its model and selection model. Both are held
 * by QPointer, so each action first checks isActive and does nothing once either is gone. The
 * actions work from the lowest selected row, change the model or move the selection with
 * selectRow, and then set or clear the status text through the application feedback. A favourite
 * toggle is announced to every NameListTableModel found under any top-level window, because one
 * record can appear in several lists.
 */
#include "sheets/list/NameListRowActions.h"

#include "sheets/list/NameRowStatusTexts.h"
#include "sheets/list/SelectedRow.h"
#include "sheets/list/WaitCursor.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "model/NameListTableModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QSet>

namespace {

void clearStatusText()
{
    // An empty text clears whatever the previous action reported.
    AppEnvironment::getFeedback().setStatusText(QString());
}

// A record may stand in several lists at once: every table that shows a name list hears that its
// rows may have changed, so a favourite toggled through one list shows in all of them.
void announceToEveryList(NameListTableModel *own)
{
    // The set starts with the acting model, so it is refreshed even if no view shows it; a model
    // shown by several views is refreshed once.
    QSet<NameListTableModel *> models{own};
    for (QWidget *window : QApplication::topLevelWidgets())
        for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
            if (auto *model = qobject_cast<NameListTableModel *>(view->model()))
                models.insert(model);
    for (NameListTableModel *model : models)
        if (!model->isBusy())
            model->reportAllRowsChanged();
}

} // namespace

NameListRowActions::NameListRowActions(NameListTableModel *model, QItemSelectionModel *selection)
    : m_model(model)
    , m_selection(selection)
{
}

int NameListRowActions::selectedRow() const
{
    // With no selection, or once the model or selection is gone, this is -1.
    return isActive() ? lowestSelectedRow(m_selection) : -1;
}

NameRecordPtr NameListRowActions::selectedRecord() const
{
    return isActive() ? m_model->getRecord(selectedRow()) : nullptr;
}

void NameListRowActions::selectRow(int row)
{
    // The whole row becomes the only selection, with column 0 as the current index.
    m_selection->setCurrentIndex(m_model->index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void NameListRowActions::gotoTop()
{
    if (!isActive())
        return;
    // On an empty list nothing is selected, but the status text is still cleared.
    if (m_model->rowCount() > 0)
        selectRow(0);
    clearStatusText();
}

void NameListRowActions::gotoEnd()
{
    if (!isActive())
        return;
    if (m_model->rowCount() > 0)
        selectRow(m_model->rowCount() - 1);
    clearStatusText();
}

void NameListRowActions::previousRow()
{
    const int row = selectedRow();
    // At row 0, or with no selection, nothing happens and the status text stays.
    if (row <= 0)
        return;
    selectRow(row - 1);
    clearStatusText();
}

void NameListRowActions::nextRow()
{
    if (!isActive())
        return;
    const int row = selectedRow();
    // With no selection, the first row is selected and the status text is left as it was.
    if (row < 0) {
        if (m_model->rowCount() > 0)
            selectRow(0);
        return;
    }
    // At the last row the selection stays put.
    if (row + 1 >= m_model->rowCount())
        return;
    selectRow(row + 1);
    clearStatusText();
}

void NameListRowActions::toggleFavourite()
{
    // The row is read before the toggle because the announcement may reset the models and lose the
    // selection; the row is selected again below.
    const int row = selectedRow();
    const NameRecordPtr record = selectedRecord();
    if (!record)
        return;
    record->toggleFavourite();
    announceToEveryList(m_model);
    selectRow(row);
    AppEnvironment::getFeedback().setStatusText(NameRowStatusTexts::favouriteToggled(*record));
}

void NameListRowActions::deleteSelected()
{
    const int row = selectedRow();
    // The record is kept so the status text can still name it after its row is removed;
    // reselecting the same row then picks the name that moved up into it.
    const NameRecordPtr record = selectedRecord();
    if (!record)
        return;
    m_model->removeRows(row, 1);
    AppEnvironment::getFeedback().setStatusText(NameRowStatusTexts::deleted(*record));
    selectRow(row);
}

void NameListRowActions::listOperation(int operation)
{
    if (!isActive())
        return;
    // The wait cursor lasts until the operation returns.
    const WaitCursor wait;
    m_model->applyListOperation(operation);
}
