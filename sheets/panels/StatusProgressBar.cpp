#include "sheets/panels/StatusProgressBar.h"

#include <QPainter>

namespace {

// A trough a shade darker than the window, edged a shade darker again: quiet beside the white
// entry fields, which are sunken and white.
const QColor IDLE_TROUGH(0xee, 0xee, 0xee);
const QColor IDLE_EDGE(0xd4, 0xd4, 0xd4);

} // namespace

StatusProgressBar::StatusProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
}

QString StatusProgressBar::text() const
{
    return isIdle() ? QString() : QProgressBar::text();
}

void StatusProgressBar::paintEvent(QPaintEvent *event)
{
    if (!isIdle()) {
        QProgressBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(IDLE_EDGE);
    painter.setBrush(IDLE_TROUGH);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
