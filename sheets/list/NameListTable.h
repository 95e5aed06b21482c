#pragma once

#include "sheets/list/ListMenuServices.h"
#include "sheets/list/ListSheetEvent.h"
#include "record/NameRecord.h"

#include <QTableView>
#include <array>
#include <vector>

class NameListCellDelegate;
class ListSheetPopupMenu;
class NameListHeaderView;
class NameListTableModel;
class NameRowTransferable;

// The table of one name-list window: a row per name in list order, drawn by one cell delegate,
// sorted by a click on a column header, moved through and edited with single letter keys, and both
// the source and a target of row drags. Row heights and column widths are fixed, so a list of
// 50,000 names paints only the rows in view.
class NameListTable : public QTableView
{
    Q_OBJECT

public:
    static constexpr int ROW_HEIGHT = 30;

    // The row actions; their object names are the names in the key table.
    enum RowAction {
        GOTO_TOP,
        GOTO_END,
        CHECK_TOGGLE,
        DELETE_ROW,
        NO_CHECK_DELETE,
        CHECK_DELETE,
        SAME_ROWS_DELETE,
        PREV_ROW,
        NEXT_ROW,
        CHECK_ALL,
        UNCHECK_ALL,
        ROW_ACTION_COUNT
    };

    // The services are those of the table's popup menu.
    NameListTable(NameListTableModel &model, const ListMenuServices &menuServices, QWidget *parent = nullptr);

    NameListTableModel &getTableModel() const { return m_model; }
    // None outside the list.
    NameRecordPtr getRecordAt(int row) const;
    NameRecordPtr getSelectedRecord() const;
    // -1 without a selection.
    int selectedRow() const;
    std::vector<NameRecordPtr> getFavourites() const;
    bool loadFile(const QString &path);

    QAction *rowAction(RowAction action) const { return m_rowActions[std::size_t(action)]; }
    // Selects the one row and scrolls it into view.
    void changeSelection(int row);

    // The five grid totals of the row and the strokes of each given-name character, as HTML; empty
    // outside the list.
    QString tooltipTextAt(int row) const;
    // Applies the list font setting again.
    void refreshRenderers();
    void refreshDisplay();
    // Sends countsChanged with the present counts.
    void reportCounts();
    int favouriteColumnWidth() const { return m_favouriteColumnWidth; }
    NameListHeaderView *headerView() const { return m_header; }

    // Puts a dragged name into this table at the row: copy inserts the same record, move first
    // takes it out of its own table. False, changing nothing, when it cannot be done: no record,
    // no row, an action other than copy or move, or a drop that would grow a full list.
    bool dropRow(const NameRowTransferable &payload, Qt::DropAction action, int row);
    // Whether dropRow would put the name in.
    bool takesDrop(const NameRowTransferable &payload, Qt::DropAction action, int row) const;

signals:
    void sheetSelectionChanged(const ListSheetEvent &event);
    // Names in the list, favourites, and the selected row counted from 1 (0 for none).
    void countsChanged(int total, int favourites, int selected);
    // An explanation for the hover information panel.
    void hoverHintRequested(const QString &html);
    // The popup menu took a character into or out of the user's kanji selection.
    void kanjiSelectionChanged();
    // The popup menu's requests to the name judgement sheet (see ListSheetPopupMenu).
    void addToNameJudgementRequested();
    void favouritesReportRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Letter keys are row actions: typing never jumps to a row.
    void keyboardSearch(const QString &) override {}
    bool viewportEvent(QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // A right click selects the row under the pointer and opens the list's popup menu on it.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createRowActions();
    void installColumns();
    // Widens the text columns to their longest usual texts in the present list font.
    void fitTextColumns();
    void connectModel();
    void runRowAction(RowAction action);
    void sortByColumn(int column);
    void selectionHasChanged();
    void popupMenuShown();
    void popupMenuHidden();

    NameListTableModel &m_model;
    ListMenuServices m_menuServices;
    NameListCellDelegate *m_delegate;
    NameListHeaderView *m_header;
    ListSheetPopupMenu *m_popupMenu = nullptr;
    std::array<QAction *, ROW_ACTION_COUNT> m_rowActions{};
    int m_favouriteColumnWidth = 20;
    // The selected row while the model resets, put back afterwards.
    int m_rowBeforeReset = -1;
};
