#include "sheets/list/NameListTable.h"

#include "sheets/list/NameListCellDelegate.h"
#include "sheets/list/NameListHeaderView.h"
#include "sheets/list/ListSheetPopupMenu.h"
#include "sheets/list/NameListRowActions.h"
#include "sheets/list/NameRowTransferable.h"
#include "sheets/list/WaitCursor.h"
#include "env/AppEnvironment.h"
#include "judgement/FiveGridCalculator.h"
#include "model/NameListTableModel.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

struct RowActionEntry
{
    const char *name;
    Qt::Key key; // 0: no key of its own
};

constexpr std::array<RowActionEntry, NameListTable::ROW_ACTION_COUNT> ROW_ACTIONS = {{
    {"GotoTop", Qt::Key_T},
    {"GotoEnd", Qt::Key_E},
    {"CheckToggle", Qt::Key_C},
    {"Delete", Qt::Key_D},
    {"NoCheckDelete", Qt::Key_X},
    {"CheckDelete", Qt::Key_S},
    {"SameRowsDelete", Qt::Key_M},
    {"PrevRow", Qt::Key_P},
    {"NextRow", Qt::Key_N},
    {"CheckAllAction", Qt::Key(0)},
    {"UnCheckAllAction", Qt::Key(0)},
}};

// Widths that fit each column's header picture and its longest usual content.
constexpr std::array<int, NameListTableModel::COLUMNS> COLUMN_WIDTHS = {
    0, 80, 80, 120, 64, 64, 48, 48, 48, 48, 48, 48, 56, 48, 48, 80,
};

// The longest usual texts of the text columns, which grow with the list font: a family name of
// four characters, a given name of five (アイリーン) and a reading of seven kana (じゅんいちろう).
// Rarer, longer texts are shortened with an ellipsis by the cell delegate.
const std::pair<NameListColumn, const char16_t *> LONGEST_USUAL_TEXTS[] = {
    {NameListColumn::FAMILY_NAME, u"勅使河原"},
    {NameListColumn::GIVEN_NAME, u"アイリーン"},
    {NameListColumn::READING, u"じゅんいちろう"},
};
constexpr int TEXT_PADDING = 12;
// How far below and right of the pointer the picture of a dragged name goes.
constexpr int DRAG_PICTURE_OFFSET = 16;

} // namespace

NameListTable::NameListTable(NameListTableModel &model, const ListMenuServices &menuServices, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
    , m_menuServices(menuServices)
    , m_delegate(new NameListCellDelegate(model, font().pointSize(), this))
    , m_header(new NameListHeaderView(this))
{
    createRowActions();
    setHorizontalHeader(m_header);
    setModel(&m_model);
    setItemDelegate(m_delegate);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The cell delegate rules off each row; the view's own grid would add lines between the columns.
    setShowGrid(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);

    installColumns();
    connectModel();

    // One vertical scroll unit is ten favourite columns and a little: about eight rows.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(10 * m_favouriteColumnWidth + 10);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    viewport()->setAcceptDrops(true);
}

void NameListTable::createRowActions()
{
    for (int each = 0; each < ROW_ACTION_COUNT; ++each) {
        auto *action = new QAction(QString::fromLatin1(ROW_ACTIONS[std::size_t(each)].name), this);
        action->setObjectName(action->text());
        connect(action, &QAction::triggered, this, [this, each] { runRowAction(RowAction(each)); });
        m_rowActions[std::size_t(each)] = action;
    }
}

void NameListTable::installColumns()
{
    QCheckBox standard;
    m_favouriteColumnWidth = standard.sizeHint().width() + (AppEnvironment::osKind() == PlatformValues::MAC ? 8 : 4);
    m_header->setSectionResizeMode(QHeaderView::Fixed);
    // The last column takes what is left of the window's width, so no blank stands beside the table.
    m_header->setStretchLastSection(true);
    m_header->setMinimumSectionSize(m_favouriteColumnWidth);
    int headerHeight = 0;
    for (int column = 0; column < NameListTableModel::COLUMNS; ++column) {
        const QPixmap picture = m_header->headerPixmap(column);
        headerHeight = std::max(headerHeight, int(picture.deviceIndependentSize().height()));
        const int width = column == 0 ? m_favouriteColumnWidth
                                      : std::max(COLUMN_WIDTHS[std::size_t(column)],
                                                 int(picture.deviceIndependentSize().width()) + 8);
        m_header->resizeSection(column, width);
    }
    m_header->setFixedHeight(headerHeight + 4);
    fitTextColumns();
    connect(m_header, &QHeaderView::sectionClicked, this, &NameListTable::sortByColumn);
    connect(m_header, &NameListHeaderView::hoverHintChanged, this, &NameListTable::hoverHintRequested);
}

void NameListTable::connectModel()
{
    connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_rowBeforeReset = selectedRow(); });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A reset forgets the selection; the same position stays selected while the list reaches it.
        if (m_rowBeforeReset >= 0 && m_rowBeforeReset < m_model.rowCount())
            selectRow(m_rowBeforeReset);
        m_rowBeforeReset = -1;
        reportCounts();
    });
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &NameListTable::reportCounts);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &NameListTable::reportCounts);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &NameListTable::reportCounts);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &NameListTable::selectionHasChanged);
}

NameRecordPtr NameListTable::getRecordAt(int row) const
{
    return m_model.getRecord(row);
}

int NameListTable::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

NameRecordPtr NameListTable::getSelectedRecord() const
{
    return getRecordAt(selectedRow());
}

std::vector<NameRecordPtr> NameListTable::getFavourites() const
{
    return m_model.getFavourites();
}

bool NameListTable::loadFile(const QString &path)
{
    const WaitCursor wait;
    return m_model.loadFile(path);
}

void NameListTable::changeSelection(int row)
{
    if (row < 0 || row >= m_model.rowCount())
        return;
    selectRow(row);
    scrollTo(m_model.index(row, 0));
}

void NameListTable::refreshRenderers()
{
    m_delegate->applyFontSize();
    fitTextColumns();
    viewport()->update();
}

void NameListTable::fitTextColumns()
{
    const QFontMetrics metrics(m_delegate->cellFont());
    for (const auto &[column, text] : LONGEST_USUAL_TEXTS) {
        const int index = int(column);
        const int picture = int(m_header->headerPixmap(index).deviceIndependentSize().width()) + 8;
        const int content = metrics.horizontalAdvance(QString::fromUtf16(text)) + TEXT_PADDING;
        m_header->resizeSection(index, std::max({COLUMN_WIDTHS[std::size_t(index)], picture, content}));
    }
}

void NameListTable::refreshDisplay()
{
    doItemsLayout();
    viewport()->update();
}

void NameListTable::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier) {
        for (int each = 0; each < ROW_ACTION_COUNT; ++each) {
            if (ROW_ACTIONS[std::size_t(each)].key != Qt::Key(0)
                && event->key() == ROW_ACTIONS[std::size_t(each)].key) {
                m_rowActions[std::size_t(each)]->trigger();
                event->accept();
                return;
            }
        }
    }
    QTableView::keyPressEvent(event);
}

void NameListTable::runRowAction(RowAction action)
{
    NameListRowActions actions(&m_model, selectionModel());
    switch (action) {
    case GOTO_TOP: actions.gotoTop(); break;
    case GOTO_END: actions.gotoEnd(); break;
    case CHECK_TOGGLE: actions.toggleFavourite(); break;
    case DELETE_ROW: actions.deleteSelected(); break;
    case NO_CHECK_DELETE: actions.listOperation(NameListSheet::REMOVE_NON_FAVOURITES); break;
    case CHECK_DELETE: actions.listOperation(NameListSheet::REMOVE_FAVOURITES); break;
    case SAME_ROWS_DELETE: actions.listOperation(NameListSheet::REMOVE_DUPLICATES); break;
    case PREV_ROW: actions.previousRow(); break;
    case NEXT_ROW: actions.nextRow(); break;
    case CHECK_ALL: actions.listOperation(NameListSheet::FAVOURITE_ALL); break;
    case UNCHECK_ALL: actions.listOperation(NameListSheet::UNFAVOURITE_ALL); break;
    case ROW_ACTION_COUNT: break;
    }
}

void NameListTable::sortByColumn(int column)
{
    const WaitCursor wait;
    m_model.sortByColumn(column);
}

void NameListTable::reportCounts()
{
    const int row = selectedRow();
    emit countsChanged(m_model.rowCount(), m_model.favouriteCount(), row < 0 ? 0 : row + 1);
}

void NameListTable::selectionHasChanged()
{
    reportCounts();
    emit sheetSelectionChanged(ListSheetEvent(this));
}

QString NameListTable::tooltipTextAt(int row) const
{
    const NameRecordPtr record = getRecordAt(row);
    if (!record)
        return QString();
    QString text = QStringLiteral("<html>");
    const std::pair<const char16_t *, int> grids[] = {
        {u"天格　", FiveGridCalculator::HEAVEN}, {u"人格　", FiveGridCalculator::PERSON},
        {u"地格　", FiveGridCalculator::EARTH},  {u"外格　", FiveGridCalculator::OUTER},
        {u"総格　", FiveGridCalculator::TOTAL},
    };
    for (const auto &[label, grid] : grids)
        text += QString::fromUtf16(label) + QString::number(record->getGrid(grid)) + QStringLiteral("　");
    text += QStringLiteral("<br><br><font size=+1>");
    const NameEntry &given = record->getGivenEntries();
    for (int i = 0; i < given.size(); ++i)
        text += given.getCharacterAt(i) + QStringLiteral("　")
                + QString::number(given.getStrokeAt(i, record->getStrokeMethod())) + QStringLiteral("画　");
    return text + QStringLiteral("</font></html>");
}

bool NameListTable::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = tooltipTextAt(rowAt(help->pos().y()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QTableView::viewportEvent(event);
}

void NameListTable::startDrag(Qt::DropActions)
{
    // The drop does the whole work, taking the row out of this table on a move; the view's own
    // removal after a move would delete a second row.
    const int row = selectedRow();
    const NameRecordPtr record = getRecordAt(row);
    if (!record)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(new NameRowTransferable(this, record, row));
    // The name's own cells go along beside the pointer, so the user sees which name is on the way
    // and still sees the row or button the pointer is over.
    const int left = columnViewportPosition(int(NameListColumn::FAMILY_NAME));
    const int right = columnViewportPosition(int(NameListColumn::READING)) + columnWidth(int(NameListColumn::READING));
    drag->setPixmap(viewport()->grab(QRect(left, rowViewportPosition(row), right - left, rowHeight(row))));
    drag->setHotSpot(QPoint(-DRAG_PICTURE_OFFSET, -DRAG_PICTURE_OFFSET));
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void NameListTable::contextMenuEvent(QContextMenuEvent *event)
{
    const int row = rowAt(event->pos().y());
    if (row < 0)
        return;
    changeSelection(row);
    if (!m_popupMenu) {
        m_popupMenu = new ListSheetPopupMenu(&m_model, selectionModel(), m_menuServices, this);
        connect(m_popupMenu, &QMenu::aboutToShow, this, &NameListTable::popupMenuShown);
        connect(m_popupMenu, &QMenu::aboutToHide, this, &NameListTable::popupMenuHidden);
        connect(m_popupMenu, &ListSheetPopupMenu::kanjiSelectionChanged, this, &NameListTable::kanjiSelectionChanged);
        connect(m_popupMenu, &ListSheetPopupMenu::addToNameJudgementRequested, this,
                &NameListTable::addToNameJudgementRequested);
        connect(m_popupMenu, &ListSheetPopupMenu::favouritesReportRequested, this,
                &NameListTable::favouritesReportRequested);
    }
    m_popupMenu->showFor(event->globalPos());
    event->accept();
}

void NameListTable::popupMenuShown()
{
    // The menu acts on its own row: that row stays highlighted, and a selection that moves meanwhile
    // reaches no one (not the counts, the sheets or this view's own painting), so nothing seems to
    // follow a name the menu does not act on.
    m_delegate->setPopupRow(m_popupMenu->getPopupRow());
    selectionModel()->blockSignals(true);
    viewport()->update();
}

void NameListTable::popupMenuHidden()
{
    // The menu hides before its item runs, so the item's own selection reaches everyone again.
    selectionModel()->blockSignals(false);
    m_delegate->setPopupRow(-1);
    viewport()->update();
}

void NameListTable::dragEnterEvent(QDragEnterEvent *event)
{
    if (NameRowTransferable::from(event->mimeData()) && (event->possibleActions() & (Qt::CopyAction | Qt::MoveAction)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void NameListTable::dragMoveEvent(QDragMoveEvent *event)
{
    // The view scrolls near its edges; whether to accept is this table's own decision.
    QTableView::dragMoveEvent(event);
    // The pointer shows a refusal wherever the drop would change nothing.
    const NameRowTransferable *payload = NameRowTransferable::from(event->mimeData());
    if (payload && takesDrop(*payload, event->dropAction(), rowAt(event->position().toPoint().y())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void NameListTable::dropEvent(QDropEvent *event)
{
    stopAutoScroll();
    setState(NoState);
    const NameRowTransferable *payload = NameRowTransferable::from(event->mimeData());
    const bool dropped = payload && dropRow(*payload, event->dropAction(), rowAt(event->position().toPoint().y()));
    if (dropped)
        event->acceptProposedAction();
    else
        event->ignore();
    viewport()->update();
}

bool NameListTable::takesDrop(const NameRowTransferable &payload, Qt::DropAction action, int row) const
{
    NameListTable *source = payload.getSourceTable();
    if (!payload.getRecord() || row < 0 || row >= m_model.rowCount())
        return false;
    if (action != Qt::CopyAction && action != Qt::MoveAction)
        return false;
    const bool moving = action == Qt::MoveAction;
    // A move takes out the row the name was dragged from, which must still hold it.
    if (moving && (!source || source->getRecordAt(payload.getSourceRow()) != payload.getRecord()))
        return false;
    // A list that a search or a batch is filling takes no names and gives none away: the run
    // announces its rows once at its end and would hide such a change from the table meanwhile.
    if (m_model.isBusy() || (moving && source->getTableModel().isBusy()))
        return false;
    // The list holds at most its capacity: a name that would grow a full list is refused.
    return (moving && source == this) || m_model.list().size() < NameListSheet::CAPACITY;
}

bool NameListTable::dropRow(const NameRowTransferable &payload, Qt::DropAction action, int row)
{
    if (!takesDrop(payload, action, row))
        return false;
    const NameRecordPtr &record = payload.getRecord();
    NameListTable *source = payload.getSourceTable();
    const bool moving = action == Qt::MoveAction;
    const int sourceRow = payload.getSourceRow();
    if (moving && !source->getTableModel().removeRow(sourceRow))
        return false;
    m_model.insertRecordAt(record, row);
    // The name stays selected where it landed; a list it left keeps the same position selected, as
    // after a deletion.
    if (moving && source != this && source->selectedRow() < 0)
        source->changeSelection(sourceRow);
    changeSelection(row);
    return true;
}
