/*
 * Shows the user-dictionary entries for the stroke count and counting method held in
 * KanjiSheetView, one row per entry and five columns. Rows are not stored: currentList looks up
 * the dictionary's index on every call, so changing the view changes the rows. m_announcedRows
 * holds the count the view was last told, and reportAllRowsChanged compares against it to choose
 * between a reset and dataChanged. Column texts, header images and sort captions come from
 * constant arrays indexed by column number.
 */
#include "model/UserDictionaryTableModel.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "kanji/UserKanjiComparator.h"
#include "model/SortStatusTexts.h"
#include "dictionary/KanjiDictionary.h"
#include "model/KanjiSheetView.h"

#include <algorithm>

namespace {

// These three tables are indexed by column number, so their order must match the column constants
// ENABLED through READING.
const char16_t *const COLUMN_NAMES[] = {u"", u"漢字", u"新体字", u"本体字", u"読み"};
const char *const HEADER_IMAGES[] = {
    "common/userjisyo/namelisthead_null.gif", "common/userjisyo/userjisyohead_kanji.png",
    "common/userjisyo/userjisyohead_sinji.png", "common/userjisyo/userjisyohead_honji.png",
    "common/userjisyo/userjisyohead_yomi.png"};
const char16_t *const SORT_CAPTIONS[][2] = {
    {u"お気に入りでない→お気に入り", u"お気に入り→お気に入りでない"},
    {u"漢字順", u"漢字逆順"},
    {u"新体字画数順", u"新体字画数逆順"},
    {u"本体字画数順", u"本体字画数逆順"},
    {u"読み順", u"読み逆順"},
};

bool isColumn(int column)
{
    return column >= 0 && column < UserDictionaryTableModel::COLUMNS;
}

} // namespace

// The constructor counts the rows of the current selection, so the first report compares against
// what the view sees at creation.
UserDictionaryTableModel::UserDictionaryTableModel(KanjiDictionary &dictionary, KanjiSheetView &view, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dictionary(dictionary)
    , m_view(view)
{
    m_announcedRows = rowCount();
}

QString UserDictionaryTableModel::columnName(int column)
{
    return isColumn(column) ? QString::fromUtf16(COLUMN_NAMES[column]) : QString();
}

QString UserDictionaryTableModel::sortCaption(int column, bool reversed)
{
    return isColumn(column) ? QString::fromUtf16(SORT_CAPTIONS[column][reversed ? 1 : 0]) : QString();
}

// find may give no list when no entry has the selected stroke count; every caller then treats the
// table as empty.
UserAwareIndexMap::List *UserDictionaryTableModel::currentList() const
{
    UserAwareIndexMap &index = m_view.countingMethod() == CountingMethod::OLD_FORM
                                   ? m_dictionary.userEntriesByOldStrokes()
                                   : m_dictionary.userEntriesByNewStrokes();
    return index.find(m_view.selectedStrokes());
}

// Rows outside the current list, or a missing list, give null instead of failing.
UserKanjiEntry *UserDictionaryTableModel::entryAt(int row) const
{
    const UserAwareIndexMap::List *list = currentList();
    return list && row >= 0 && row < int(list->size()) ? (*list)[std::size_t(row)] : nullptr;
}

int UserDictionaryTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const UserAwareIndexMap::List *list = currentList();
    return list ? int(list->size()) : 0;
}

int UserDictionaryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMNS;
}

// EnabledRole is answered for every column so the delegate can dim whole rows; the ENABLED column
// itself gives only a check state, and strokes are shown as text.
QVariant UserDictionaryTableModel::data(const QModelIndex &index, int role) const
{
    const UserKanjiEntry *entry = index.isValid() ? entryAt(index.row()) : nullptr;
    if (!entry)
        return {};
    if (role == EnabledRole)
        return entry->isEnabled();
    if (index.column() == ENABLED)
        return role == Qt::CheckStateRole ? QVariant(entry->isEnabled() ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case CHARACTER: return entry->getCharacter();
    case NEW_FORM: return QString::number(entry->getStrokes(CountingMethod::NEW_FORM));
    case OLD_FORM: return QString::number(entry->getStrokes(CountingMethod::OLD_FORM));
    case READING: return entry->joinedText();
    default: return {};
    }
}

QVariant UserDictionaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !isColumn(section))
        return {};
    if (role == Qt::DisplayRole)
        return columnName(section);
    if (role == HeaderImageRole)
        return QString::fromLatin1(HEADER_IMAGES[section]);
    return {};
}

Qt::ItemFlags UserDictionaryTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == ENABLED ? flags | Qt::ItemIsUserCheckable | Qt::ItemIsEditable : flags;
}

// A checkbox click sends a check state compared with Qt::Checked, while an editor sends a plain
// boolean; only the ENABLED column accepts either.
bool UserDictionaryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    UserKanjiEntry *entry = index.isValid() && index.column() == ENABLED ? entryAt(index.row()) : nullptr;
    if (!entry || (role != Qt::CheckStateRole && role != Qt::EditRole))
        return false;
    entry->setEnabled(role == Qt::CheckStateRole ? value.toInt() == Qt::Checked : value.toBool());
    if (!m_busy)
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), COLUMNS - 1));
    return true;
}

// Changing the selection usually changes the row count, which reportAllRowsChanged turns into a
// reset.
void UserDictionaryTableModel::select(int strokes, CountingMethod countingMethod)
{
    m_view.setSelectedStrokes(strokes);
    m_view.setCountingMethod(countingMethod);
    reportAllRowsChanged();
}

// Only the entries under the current selection change; entries under other stroke counts keep
// their flags.
void UserDictionaryTableModel::setAllEnabled(bool enabled)
{
    if (UserAwareIndexMap::List *list = currentList())
        for (UserKanjiEntry *entry : *list)
            entry->setEnabled(enabled);
    reportAllRowsChanged();
}

// An empty or missing list, or a bad column, returns before any status text or flag change.
void UserDictionaryTableModel::sortByColumn(int column)
{
    UserAwareIndexMap::List *list = currentList();
    if (!isColumn(column) || !list || list->empty())
        return;
    const bool reversed = m_reversed[std::size_t(column)];
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    const QString caption = sortCaption(column, reversed);
    feedback.setStatusText(SortStatusTexts::sorting(caption));
    m_busy = true;
    // The comparator puts larger values first when its order flag is set; a first click sorts ascending.
    const UserKanjiComparator comparator(column, reversed);
    // stable_sort keeps entries that compare equal in their previous order, so sorting by one
    // column after another keeps the earlier order among ties.
    std::stable_sort(list->begin(), list->end(), comparator);
    m_busy = false;
    feedback.setStatusText(SortStatusTexts::sorted(caption));
    m_reversed[std::size_t(column)] = !reversed;
    // Sorting keeps the count, so this becomes one dataChanged over all rows.
    reportAllRowsChanged();
}

// With 3 rows known and 0 after a new selection, the view is reset and learns 0; with equal counts
// above zero, all cells are reported changed.
void UserDictionaryTableModel::reportAllRowsChanged()
{
    if (m_busy)
        return;
    const int rows = rowCount();
    if (rows != m_announcedRows) {
        beginResetModel();
        m_announcedRows = rows;
        endResetModel();
    } else if (rows > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, COLUMNS - 1));
    }
}
