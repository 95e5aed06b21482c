/*
 * Draws the name-list column headers as pictures and reports which column the pointer is over.
 * paintSection fills white, centres the section's picture from headerPixmap and draws a rule at
 * the right edge. headerPixmap asks the model's HeaderImageRole once per section and keeps the
 * result. viewportEvent follows the pointer, emits the hovered column's tooltip text through
 * hoverHintChanged, and blanks it on leaving instead of showing tooltips.
 */
#include "sheets/list/NameListHeaderView.h"

#include "sheets/list/NameListCellRenderers.h"
#include "ui/UiUtil.h"
#include "model/NameListTableModel.h"

#include <QMouseEvent>
#include <QPainter>

NameListHeaderView::NameListHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsMovable(false);
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    // Without mouse tracking, MouseMove arrives only while a button is held, and the hover hint
    // would not follow the pointer.
    setMouseTracking(true);
}

QPixmap NameListHeaderView::headerPixmap(int section) const
{
    // The first lookup for a section is kept, so later changes to the model's header images do not
    // reach a cached section.
    auto found = m_pixmaps.find(section);
    if (found == m_pixmaps.end()) {
        const QString name =
            model() ? model()->headerData(section, Qt::Horizontal, NameListTableModel::HeaderImageRole).toString()
                    : QString();
        found = m_pixmaps.insert(section, QPixmap::fromImage(UiUtil::loadImage(this, name)));
    }
    return *found;
}

void NameListHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->fillRect(rect, Qt::white);
    // The picture is centred whatever its size, on the white fill.
    const QPixmap picture = headerPixmap(logicalIndex);
    QRect target(QPoint(), picture.deviceIndependentSize().toSize());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, picture);
    // A thin line between the column headers, in the colour of the rules under the rows.
    painter->setPen(NameListCellRenderers::gridLineColor());
    painter->drawLine(rect.topRight(), rect.bottomRight());
}

bool NameListHeaderView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter: {
        const QPointF position = event->type() == QEvent::Enter ? static_cast<QEnterEvent *>(event)->position()
                                                                : static_cast<QMouseEvent *>(event)->position();
        // Outside every section this is -1.
        const int section = logicalIndexAt(position.toPoint());
        // The hint is emitted only when the section changes, so moving within one column sends
        // nothing; moving onto no section records -1 but emits nothing.
        if (section != m_hoveredSection && model()) {
            m_hoveredSection = section;
            if (section >= 0)
                emit hoverHintChanged(model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString());
        }
        break;
    }
    case QEvent::Leave:
        // Resetting here means that re-entering the same column emits its hint again.
        m_hoveredSection = -1;
        emit hoverHintChanged(UiUtil::blankHint());
        break;
    case QEvent::ToolTip:
        // The explanation goes to the hover panel, not into a tooltip.
        return true;
    default: break;
    }
    // Every event except ToolTip still reaches the base header, so clicks and section handling
    // work as usual.
    return QHeaderView::viewportEvent(event);
}
