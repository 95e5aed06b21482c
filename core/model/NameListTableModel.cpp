/*
 * Presents a NameListSheet as a Qt table and controls when the view hears about changes. Cell
 * values come from cellValue, and header texts come from NameListColumnTexts. Single edits report
 * one row, and inserts and removals use row signals when the count the view knows matches the
 * list. Batch operations run under a busy flag through batched and BusyScope, and they report once
 * at the end through reportAllRowsChanged, which compares the list's size with m_rowCount. Undo
 * keeps snapshots in an UndoRing and restores them into the shared list.
 */
#include "model/NameListTableModel.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "judgement/FiveGridCalculator.h"
#include "model/NameListColumnTexts.h"
#include "model/SortStatusTexts.h"
#include "settings/Settings.h"

#include <algorithm>

namespace {

// Sets a busy flag for one batch and puts back what was there, however the batch ends.
class BusyScope
{
public:
    // Keeps the flag's old value so that a batch run while the model is already busy leaves it
    // busy afterwards.
    explicit BusyScope(bool &busy)
        : m_busy(busy)
        , m_previous(busy)
    {
        m_busy = true;
    }
    // Restores the old value rather than false, so an inner batch does not end an outer busy
    // period early.
    ~BusyScope() { m_busy = m_previous; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &m_busy;
    bool m_previous;
};

// Reads the setting on every call, so switching DOUNDO takes effect without recreating the model.
bool undoEnabled()
{
    return Settings::getInstance().isOn(SettingKey::DOUNDO);
}

QString initialsOf(const NameRecord &record)
{
    // Every judged name has a given-name entry; the table must never fail on a cell all the same.
    return record.getGivenEntries().isEmpty() ? QString() : record.getInitials();
}

// Level columns give level constants and yin-yang and sex give integer codes, not display text;
// the delegate turns them into colours and icons.
QVariant cellValue(const NameRecord &record, NameListColumn column)
{
    switch (column) {
    case NameListColumn::FAVOURITE: return record.getFavourite();
    case NameListColumn::FAMILY_NAME: return record.getFamilyName();
    case NameListColumn::GIVEN_NAME: return record.getGivenName();
    case NameListColumn::READING: return record.getGivenReading();
    case NameListColumn::HEAVEN_PERSON: return record.getLevelConstant(FiveGridCalculator::HEAVEN_PERSON);
    case NameListColumn::PERSON_EARTH: return record.getLevelConstant(FiveGridCalculator::PERSON_EARTH);
    case NameListColumn::HEAVEN: return record.getLevelConstant(FiveGridCalculator::HEAVEN);
    case NameListColumn::PERSON: return record.getLevelConstant(FiveGridCalculator::PERSON);
    case NameListColumn::EARTH: return record.getLevelConstant(FiveGridCalculator::EARTH);
    case NameListColumn::OUTER: return record.getLevelConstant(FiveGridCalculator::OUTER);
    case NameListColumn::TOTAL: return record.getLevelConstant(FiveGridCalculator::TOTAL);
    case NameListColumn::YIN_YANG: return int(record.getYinYangCode());
    case NameListColumn::SCORE: return record.getScoreBoxed();
    case NameListColumn::SEX: return int(record.getSexCode());
    case NameListColumn::COUNTING_METHOD: return record.getStrokeMethodBoxed();
    case NameListColumn::INITIALS: return initialsOf(record);
    // COUNT is no real column; it gives an empty value like any other index outside the table.
    case NameListColumn::COUNT: break;
    }
    return QVariant();
}

} // namespace

// The row count is taken as what the view knows from the start; every later announcement compares
// against it.
NameListTableModel::NameListTableModel(NameListSheet &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
    , m_rowCount(list.size())
{
}

int NameListTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int NameListTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMNS;
}

// The display and edit roles give the same raw value; the favourite cell also gives a check state
// so the view can draw a checkbox.
QVariant NameListTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return QVariant();
    // While busy the announced rows may outnumber the list's.
    const NameRecordPtr record = getRecord(index.row());
    if (!record)
        return QVariant();
    const auto column = NameListColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cellValue(*record, column);
    case Qt::CheckStateRole:
        if (column == NameListColumn::FAVOURITE)
            return record->getFavourite() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    default: return QVariant();
    }
}

// Accepts both roles because a checkbox click sends a check state while an editor sends a boolean;
// any other role or column leaves the record untouched.
bool NameListTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isCell(index) || NameListColumn(index.column()) != NameListColumn::FAVOURITE)
        return false;
    const NameRecordPtr record = getRecord(index.row());
    if (!record)
        return false;
    if (role == Qt::EditRole)
        record->setFavourite(value.toBool());
    else if (role == Qt::CheckStateRole)
        record->setFavourite(value.toInt() == Qt::Checked);
    else
        return false;
    // While busy this stays quiet, and the change shows up when the batch is reported.
    reportRowChanged(index.row());
    return true;
}

Qt::ItemFlags NameListTableModel::flags(const QModelIndex &index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    // Every row can be dragged to another place, another list or the judgement sheet, and takes drops.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                                | Qt::ItemIsDropEnabled;
    if (NameListColumn(index.column()) == NameListColumn::FAVOURITE)
        return flags | Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
    return flags;
}

// Vertical headers fall back to the base class, which numbers the rows.
QVariant NameListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= COLUMNS)
        return QVariant();
    const auto column = NameListColumn(section);
    switch (role) {
    case Qt::DisplayRole: return NameListColumnTexts::caption(column);
    case Qt::ToolTipRole: return NameListColumnTexts::headerHint(column);
    case HeaderImageRole: return NameListColumnTexts::headerImage(column);
    default: return QVariant();
    }
}

// The test count > size - row rejects ranges past the end without computing row + count, which
// could overflow; with 5 rows, row 3 and count 3 give 3 > 2, so nothing is removed.
bool NameListTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || count > m_list.size() - row)
        return false;
    if (announcesRows()) {
        beginRemoveRows(parent, row, row + count - 1);
        m_list.removeRows(row, count);
        m_rowCount = m_list.size();
        endRemoveRows();
    } else {
        m_list.removeRows(row, count);
        reportAllRowsChanged();
    }
    return true;
}

// A row with no record, such as one past the list while busy, is silently ignored.
void NameListTableModel::toggleFavourite(int row)
{
    if (const NameRecordPtr record = getRecord(row)) {
        record->toggleFavourite();
        reportRowChanged(row);
    }
}

// Clamping turns -2 into 0 and turns 99 into 5 for a 5-row list, which is an append; a null record
// is dropped without any signal.
void NameListTableModel::insertRecordAt(NameRecordPtr record, int position)
{
    if (!record)
        return;
    const int at = std::clamp(position, 0, m_list.size());
    if (announcesRows()) {
        beginInsertRows(QModelIndex(), at, at);
        m_list.insertNameAt(std::move(record), at);
        m_rowCount = m_list.size();
        endInsertRows();
    } else {
        m_list.insertNameAt(std::move(record), at);
        reportAllRowsChanged();
    }
}

// The result is default-constructed first, so each operation must return a default-constructible
// type such as int or bool.
template <class Operation>
auto NameListTableModel::batched(Operation operation)
{
    decltype(operation()) result{};
    {
        const BusyScope busy(m_busy);
        result = operation();
    }
    reportAllRowsChanged();
    return result;
}

int NameListTableModel::applyListOperation(int operation)
{
    return batched([&] { return m_list.applyListOperation(operation); });
}

int NameListTableModel::markMatching(FiveGridCalculator::Item item, int levelCode, MarkCriteria::Comparison comparison,
                                     NameListSheet::Action action)
{
    return batched([&] { return m_list.markMatching(item, levelCode, comparison, action); });
}

int NameListTableModel::markByText(const QString &text, MarkCriteria::TextMode mode, NameListSheet::Action action)
{
    return batched([&] { return m_list.markByText(text, mode, action); });
}

int NameListTableModel::markByCondition(int value, MarkCriteria::Condition condition, NameListSheet::Action action)
{
    return batched([&] { return m_list.markByCondition(value, condition, action); });
}

// m_reverseNext starts all false, so the first sort by a column uses the base order, and each
// later sort by the same column flips it; other columns keep their own state.
void NameListTableModel::sortByColumn(int column)
{
    if (column < 0 || column >= COLUMNS || m_list.isEmpty())
        return;
    const auto sortColumn = NameListColumn(column);
    const bool reverse = m_reverseNext[std::size_t(column)];
    const QString order = NameListColumnTexts::caption(sortColumn)
                          + NameListColumnTexts::sortDirectionLabel(sortColumn, reverse);
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    feedback.setStatusText(SortStatusTexts::sorting(order));
    m_list.sortRecords(sortColumn, reverse);
    feedback.setStatusText(SortStatusTexts::sorted(order));
    m_reverseNext[std::size_t(column)] = !reverse;
    reportAllRowsChanged();
}

// Callers take the snapshot before changing the list, so undo returns to the state before that
// change; with DOUNDO off, nothing is kept.
void NameListTableModel::saveUndoSnapshot()
{
    if (undoEnabled())
        m_undo.push(m_list.snapshot());
}

// With undo switched off, the method returns before reporting, since the list was not touched.
void NameListTableModel::undo()
{
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    if (!undoEnabled()) {
        feedback.showError(QStringLiteral("設定シートでUNDO(戻す)をしないを選択しています。\n"
                                          "そのため、UNDOを実行できませんでした。UNDOを実行可能にするためには"
                                          "設定シートでUNDO「する」を選択してください。"),
                           QStringLiteral("エラー"));
        return;
    }
    // An empty ring only shows an error; the report below then finds nothing changed and emits
    // plain dataChanged.
    if (m_undo.isEmpty())
        feedback.showError(QStringLiteral("UNDOできません"), QStringLiteral("エラー"));
    else
        m_list.restoreFrom(m_undo.takeNewest());
    reportAllRowsChanged();
}

// Only a change from busy to not busy announces anything; setting the flag again, or clearing a
// clear flag, stays silent.
void NameListTableModel::setBusy(bool busy)
{
    const bool ending = m_busy && !busy;
    m_busy = busy;
    if (ending)
        reportAllRowsChanged();
}

// Without a loader, nothing is read and nothing is reported.
bool NameListTableModel::loadFile(const QString &path)
{
    if (!m_loadFile)
        return false;
    // The names read before a failure stay, so the table is told in either case.
    return batched([&] { return m_loadFile(m_list, path); });
}

// With 5 rows known and 7 in the list, the view is reset and learns the count 7; with 5 and 5, one
// dataChanged covers all 5 rows and 16 columns; with 0 and 0, nothing is emitted.
void NameListTableModel::reportAllRowsChanged()
{
    if (m_busy)
        return;
    if (m_rowCount != m_list.size()) {
        beginResetModel();
        m_rowCount = m_list.size();
        endResetModel();
    } else if (m_rowCount > 0) {
        emit dataChanged(index(0, 0), index(m_rowCount - 1, COLUMNS - 1));
    }
}

// Only rows below the count the view knows are cells, so the view never asks about rows it was not
// told of.
bool NameListTableModel::isCell(const QModelIndex &index) const
{
    // Views ask about invalid indexes as a matter of course, so this check stays quiet.
    return index.isValid() && index.model() == this && index.row() < m_rowCount && index.column() < COLUMNS;
}

// Rows at or past the known count are not reported, since the view has no index for them.
void NameListTableModel::reportRowChanged(int row)
{
    if (!m_busy && row < m_rowCount)
        emit dataChanged(index(row, 0), index(row, COLUMNS - 1));
}
