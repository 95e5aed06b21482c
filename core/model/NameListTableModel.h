#pragma once

#include "list/MarkCriteria.h"
#include "list/NameListColumn.h"
#include "list/NameListSheet.h"
#include "model/UndoRing.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <functional>
#include <vector>

// The table of one name list: a row per record in list order and the sixteen NameListColumn columns.
// Cells hold values (the favourite flag, texts, level and other codes) and headers hold captions,
// hints and image names; the table's delegate turns codes and names into colours and icons.
//
// Every change to the list that the table must see goes through this model. While the busy flag is
// set (a search or a batch operation in progress) the model announces nothing and keeps the row
// count it last announced; clearing the flag announces the result once. A batch whose row count
// changed is announced as a reset, one with the same count as all cells changed.
//
// Undo restores into the list the model was given, so every holder of that list sees the result.
class NameListTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int COLUMNS = int(NameListColumn::COUNT);

    enum Role {
        // The name of the built-in image a column header shows.
        HeaderImageRole = Qt::UserRole + 1,
    };

    // Appends the names of a name-list file to the list and tells the user through the feedback
    // how it went; false when the file could not be read whole (names read before stay).
    using FileLoader = std::function<bool(NameListSheet &list, const QString &path)>;

    explicit NameListTableModel(NameListSheet &list, QObject *parent = nullptr);

    NameListSheet &list() const { return m_list; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only the favourite cell takes a value, as a boolean (edit role) or a check state.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Null for a row outside the list.
    NameRecordPtr getRecord(int row) const { return m_list.getRecord(row); }
    std::vector<NameRecordPtr> getFavourites() const { return m_list.getFavourites(); }
    int favouriteCount() const { return m_list.favouriteCount(); }
    void toggleFavourite(int row);
    // A position outside the list is taken as its nearer end.
    void insertRecordAt(NameRecordPtr record, int position);

    // The list's operations of the same names, announced once at the end; each returns its count.
    int applyListOperation(int operation);
    int markMatching(FiveGridCalculator::Item item, int levelCode, MarkCriteria::Comparison comparison,
                     NameListSheet::Action action);
    int markByText(const QString &text, MarkCriteria::TextMode mode, NameListSheet::Action action);
    int markByCondition(int value, MarkCriteria::Condition condition, NameListSheet::Action action);

    // Sorts by the column, in its base order the first time and the other way each time after, with
    // status texts before and after. An empty list or a column outside the table changes nothing.
    // The wait cursor is the caller's: the table shows it around the call.
    void sortByColumn(int column);

    // Keeps a snapshot of the list for undo, when the DOUNDO setting is on.
    void saveUndoSnapshot();
    // Puts the newest snapshot back, or tells the user why it cannot.
    void undo();

    bool isBusy() const { return m_busy; }
    // Clearing the flag announces what changed while it was set.
    void setBusy(bool busy);

    void setFileLoader(FileLoader loader) { m_loadFile = std::move(loader); }
    // Appends the file's names through the loader; false when there is no loader or it failed.
    bool loadFile(const QString &path);

    // Tells the table that any row may have changed: a reset when the row count differs from the
    // one last announced, otherwise every cell changed. Nothing while busy.
    void reportAllRowsChanged();

private:
    // Runs a list operation with the busy flag set, then announces the result once.
    template <class Operation>
    auto batched(Operation operation);
    // Row signals describe a single change exactly only when the table knows the current count.
    bool announcesRows() const { return !m_busy && m_rowCount == m_list.size(); }
    // A cell of this table among the rows announced.
    bool isCell(const QModelIndex &index) const;
    void reportRowChanged(int row);

    NameListSheet &m_list;
    FileLoader m_loadFile;
    UndoRing m_undo;
    // Per column: the next sort by it runs in reverse order.
    std::array<bool, COLUMNS> m_reverseNext{};
    bool m_busy = false;
    // The row count the table was last told.
    int m_rowCount = 0;
};
