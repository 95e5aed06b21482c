/*
 * Makes up the table on the kanji dictionary sheet from three pieces. A delegate paints each cell
 * in a colour chosen by selection and by the model's enabled flag. A header draws one picture per
 * column, reports left-button releases as sort requests and sends hover hints to the host. The
 * QTableView wires both to the model. Sorting is done by the model, and the table only shows a
 * wait cursor around it; the delegate reads the font-size setting when it is built and again only
 * through refreshRenderers.
 */
#include "input/kanji/UserDictionaryTable.h"

#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "settings/Settings.h"
#include "model/UserDictionaryTableModel.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Rows keep this height whatever the font, because the vertical header is set to fixed sizes.
constexpr int ROW_HEIGHT = 30;
// Used both as the header's size hint and as its fixed height.
constexpr int HEADER_HEIGHT = 24;

// What clicking a header cell does, shown while the pointer rests on it.
QString columnHint(int column)
{
    // The check column has a hint of its own; every other column gets its name and the model's
    // sort caption.
    if (column == UserDictionaryTableModel::ENABLED)
        return UiUtil::hintHtml(
            QStringLiteral("検索対象"),
            QStringLiteral("チェックの付いた漢字が検索に使われます。クリックするとチェックの有無で並び替えます。"));
    return UiUtil::hintHtml(UserDictionaryTableModel::columnName(column),
                            UserDictionaryTableModel::sortCaption(column, false)
                                + QStringLiteral("に並び替えます。もう一度クリックすると逆順になります。"));
}

} // namespace

UserDictionaryCellRenderer::UserDictionaryCellRenderer(const QFont &baseFont, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_baseFont(baseFont)
    , m_font(baseFont)
{
    applyFontSize();
}

void UserDictionaryCellRenderer::applyFontSize()
{
    // Starting again from the base font keeps repeated calls from adding 4 points twice; with the
    // setting on, a 12-point base becomes 16 points.
    m_font = m_baseFont;
    if (Settings::getInstance().isOn(SettingKey::USERJISYO_FONTSIZE))
        m_font.setPointSizeF(m_baseFont.pointSizeF() + 4);
}

void UserDictionaryCellRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool enabled = index.data(UserDictionaryTableModel::EnabledRole).toBool();
    // Selection wins over the enabled colour, and the enabled colour wins over the plain one; the
    // fill covers the whole cell, check column included.
    const Rgb &background = selected  ? AppEnvironment::ROW_HIGHLIGHT_COLOR
                            : enabled ? AppEnvironment::ROW_FAVOURITE_COLOR
                                      : AppEnvironment::ROW_PLAIN_COLOR;
    painter->fillRect(option.rect, UiUtil::color(background));
    if (index.column() == UserDictionaryTableModel::ENABLED) {
        // The base delegate draws the check box on a copy with selection and background removed,
        // so only the box lands on the fill above.
        QStyleOptionViewItem box = option;
        initStyleOption(&box, index);
        box.state &= ~QStyle::State_Selected;
        box.backgroundBrush = Qt::NoBrush;
        QStyledItemDelegate::paint(painter, box, index);
        return;
    }
    // Only READING is left-aligned; every other column is centred.
    const Qt::Alignment alignment = index.column() == UserDictionaryTableModel::READING
                                        ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignCenter;
    painter->save();
    painter->setFont(m_font);
    painter->setPen(Qt::black);
    // Long reading lists end in "…" rather than being cut mid-character.
    const QRect textArea = option.rect.adjusted(4, 0, -4, 0);
    const QString text = QFontMetrics(m_font).elidedText(index.data().toString(), Qt::ElideRight, textArea.width());
    painter->drawText(textArea, int(alignment), text);
    painter->restore();
}

UserDictionaryHeader::UserDictionaryHeader(SheetHost &host, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_host(host)
{
    setMouseTracking(true);
    // Qt's own section clicking is off; sorting comes only from sortRequested in
    // mouseReleaseEvent.
    setSectionsClickable(false);
    setHighlightSections(false);
}

QSize UserDictionaryHeader::sizeHint() const
{
    return QSize(QHeaderView::sizeHint().width(), HEADER_HEIGHT);
}

void UserDictionaryHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->fillRect(rect, UiUtil::color(AppEnvironment::BACKGROUND_COLOR));
    // A missing model gives an empty name; an image that does not load leaves just the background
    // fill.
    const QString name =
        model()
            ? model()->headerData(logicalIndex, Qt::Horizontal, UserDictionaryTableModel::HeaderImageRole).toString()
            : QString();
    const QImage image = UiUtil::loadImage(this, name);
    if (image.isNull())
        return;
    // The picture sits centred in its cell. A wider cell continues the picture's plain edges, so the
    // header runs without gaps; a narrower one cuts the picture short. Either way the picture's last
    // column, the divider between cells, ends the cell.
    const int divider = image.width() - 1;
    const int left = std::max(rect.left(), rect.x() + (rect.width() - image.width()) / 2);
    const int top = rect.y() + (rect.height() - image.height()) / 2;
    // Example: a 60-pixel image in a cell from x 0 to 99 gives divider 59, left 20 and body 59.
    // Column 0 stretches over 0..19, columns 0..58 land at 20..78, column 58 stretches over 79..98
    // and the divider sits at 99.
    const int body = std::min(divider, rect.right() - left);
    const auto drawColumns = [&](int from, int to, int column, int columns) {
        if (to > from)
            painter->drawImage(QRect(from, top, to - from, image.height()), image,
                               QRect(column, 0, columns, image.height()));
    };
    drawColumns(rect.left(), left, 0, 1);
    drawColumns(left, left + body, 0, body);
    // In a 40-pixel cell the same image gets left 0 and body 39, so this call draws nothing and
    // the divider lands at 39.
    drawColumns(left + body, rect.right(), divider - 1, 1);
    drawColumns(rect.right(), rect.right() + 1, divider, 1);
}

void UserDictionaryHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // logicalIndexAt gives -1 outside any section, and such a release requests no sort.
        const int column = logicalIndexAt(event->position().toPoint());
        if (column >= 0)
            emit sortRequested(column);
    }
    QHeaderView::mouseReleaseEvent(event);
}

void UserDictionaryHeader::mouseMoveEvent(QMouseEvent *event)
{
    const int column = logicalIndexAt(event->position().toPoint());
    // A hint is sent only when the pointer enters another column; moving onto no section records
    // -1 but leaves the last hint showing.
    if (column != m_hovered) {
        m_hovered = column;
        if (column >= 0)
            showColumnHint(column);
    }
    QHeaderView::mouseMoveEvent(event);
}

void UserDictionaryHeader::leaveEvent(QEvent *event)
{
    // Reset so that re-entering the same column shows its hint again.
    m_hovered = -1;
    m_host.showHoverHint(UiUtil::blankHint());
    QHeaderView::leaveEvent(event);
}

void UserDictionaryHeader::showColumnHint(int column)
{
    m_host.showHoverHint(columnHint(column));
}

UserDictionaryTable::UserDictionaryTable(UserDictionaryTableModel *model, SheetHost &host, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
    , m_renderer(new UserDictionaryCellRenderer(UiUtil::applicationFont(12), this))
{
    setObjectName(QStringLiteral("kanjiTable"));
    auto *header = new UserDictionaryHeader(host, this);
    setHorizontalHeader(header);
    setModel(model);
    setItemDelegate(m_renderer);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(true);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }")
                      .arg(UiUtil::color(AppEnvironment::TABLE_GRID_COLOR).name()));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    header->setFixedHeight(HEADER_HEIGHT);
    header->setStretchLastSection(true);

    QCheckBox probe;
    // The probe check box's width plus 8 pixels on Mac, 4 elsewhere.
    const int checkWidth = probe.sizeHint().width() + (AppEnvironment::osKind() == PlatformValues::MAC ? 8 : 4);
    // Capped at checkWidth so the fixed check column can be exactly checkWidth even when that is
    // under 20.
    header->setMinimumSectionSize(std::min(checkWidth, 20));
    header->setSectionResizeMode(UserDictionaryTableModel::ENABLED, QHeaderView::Fixed);
    header->resizeSection(UserDictionaryTableModel::ENABLED, checkWidth);
    // Relies on CHARACTER to OLD_FORM being consecutive columns.
    for (int column = UserDictionaryTableModel::CHARACTER; column <= UserDictionaryTableModel::OLD_FORM; ++column)
        header->resizeSection(column, 64);
    // Set after the loop, so READING gets 160 even if it lies within that range; the last column
    // then stretches to fill the rest.
    header->resizeSection(UserDictionaryTableModel::READING, 160);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(header, &UserDictionaryHeader::sortRequested, this, [this](int column) {
        // The wait cursor is set and restored in pairs around the model's sort.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_model->sortByColumn(column);
        QApplication::restoreOverrideCursor();
    });
}

UserKanjiEntry *UserDictionaryTable::selectedEntry() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    // With single row selection this is the one selected row; its view row number goes straight to
    // the model.
    return rows.isEmpty() ? nullptr : m_model->entryAt(rows.front().row());
}

void UserDictionaryTable::refreshRenderers()
{
    m_renderer->applyFontSize();
    // Repaints with the new font; row and column sizes stay as they are.
    viewport()->update();
}
