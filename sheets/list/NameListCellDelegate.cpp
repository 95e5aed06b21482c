/*
 * Paints each cell of the name list and turns a left click on the favourite cell into a favourite
 * toggle. For each cell, paint fetches the row's record and fills the background by its state. It
 * then rules the bottom edge and draws the content that kindOf picks for the column: a style check
 * box, elided text, or a cached picture named by imageFor. The font is worked out by applyFontSize
 * from the base size and the list font setting; call it again whenever that setting changes.
 * Pictures are cached by image name in a mutable hash, so the const paint can fill the cache.
 */
#include "sheets/list/NameListCellDelegate.h"

#include "sheets/list/NameListCellRenderers.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "settings/Settings.h"
#include "model/NameListTableModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

using namespace NameListCellRenderers;

NameListCellDelegate::NameListCellDelegate(NameListTableModel &model, int baseFontSize, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_baseFontSize(baseFontSize)
{
    // Paint uses m_font from the first row onwards, so the font is set here before the view can
    // paint.
    applyFontSize();
}

void NameListCellDelegate::applyFontSize()
{
    const bool large = Settings::getInstance().isOn(SettingKey::NAMELIST_FONTSIZE);
    // With a base of 9 points, the large setting gives 9 + FONT_STEP = 13 points; otherwise the
    // font stays at 9.
    m_font = UiUtil::applicationFont(m_baseFontSize + (large ? FONT_STEP : 0));
    // Any bold or italic that the application font carries is dropped, so all cells read alike.
    m_font.setBold(false);
    m_font.setItalic(false);
}

const QPixmap &NameListCellDelegate::pixmap(const QString &name) const
{
    // Each image name is loaded once; later paints of that name reuse the stored pixmap.
    auto found = m_pixmaps.find(name);
    if (found == m_pixmaps.end())
        found = m_pixmaps.insert(name, QPixmap::fromImage(UiUtil::loadImage(nullptr, name)));
    return *found;
}

void NameListCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const NameRecordPtr record = m_model.getRecord(index.row());
    if (!record)
        return;
    // While a popup row is set, only that row is highlighted and the selection is ignored; with -1
    // the selected state decides.
    const bool highlighted = m_popupRow >= 0 ? index.row() == m_popupRow : bool(option.state & QStyle::State_Selected);
    // Rows are parted by a rule along their bottom edge and nothing between the columns, so a row
    // reads as one name from its check box to its initials.
    const QRect cell = option.rect.adjusted(0, 0, 0, -1);
    painter->fillRect(cell, rowBackground(*record, highlighted));
    painter->setPen(gridLineColor());
    // The rule lies on the bottom pixel row of option.rect, which the shrunk cell leaves out, so
    // the fill never paints over it.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    const auto column = NameListColumn(index.column());
    const QVariant value = m_model.data(index, Qt::DisplayRole);
    switch (kindOf(column)) {
    case Kind::CheckBox: {
        QStyleOptionViewItem box(option);
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        // The box takes the style's indicator size and sits centred in the cell, however wide the
        // column is.
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget);
        box.rect = QRect(0, 0, side, side);
        box.rect.moveCenter(cell.center());
        // Only the enabled and on/off states are passed, so the box never shows hover or focus;
        // the model's value is read as a bool.
        box.state = QStyle::State_Enabled | (value.toBool() ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
        break;
    }
    case Kind::Text:
    case Kind::Score:
        painter->setFont(m_font);
        painter->setPen(Qt::black);
        // Text too wide for the cell is cut with an ellipsis at its end, and the result is
        // centred.
        painter->drawText(cell, Qt::AlignCenter, fittedText(value.toString(), m_font, cell.width()));
        break;
    default: {
        const QString name = imageFor(column, value);
        // A column or value without a picture leaves just the background and rule.
        if (name.isEmpty())
            break;
        const QPixmap &picture = pixmap(name);
        // Using the device-independent size keeps a high-resolution picture at its logical size,
        // centred in the cell.
        QRect target(QPoint(), picture.deviceIndependentSize().toSize());
        target.moveCenter(cell.center());
        painter->drawPixmap(target, picture);
        break;
    }
    }
}

QSize NameListCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The table has fixed row heights and column widths; nothing measures cells.
    return QSize(option.rect.width(), 30);
}

bool NameListCellDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                       const QModelIndex &index)
{
    // Only a button release in the favourite column is handled; everything else returns false and
    // gets the base delegate's default handling.
    if (event->type() != QEvent::MouseButtonRelease || NameListColumn(index.column()) != NameListColumn::FAVOURITE)
        return false;
    if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    // Returning true consumes the click, so the release does no further handling as an edit.
    m_model.toggleFavourite(index.row());
    return true;
}
