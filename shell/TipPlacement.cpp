#include "shell/TipPlacement.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <tuple>

namespace TipPlacement {

namespace {

// The places tried: a grid over the area, and the places that just clear each window and control.
constexpr int GRID_STEP = 16;

QList<int> candidates(int low, int high, int length, int preferred, const QList<QRect> &rects, bool horizontal)
{
    QList<int> at{low, high, preferred};
    for (int p = low; p < high; p += GRID_STEP)
        at.append(p);
    for (const QRect &rect : rects) {
        at.append((horizontal ? rect.right() : rect.bottom()) + 1);
        at.append((horizontal ? rect.left() : rect.top()) - length);
    }
    QList<int> inRange;
    for (int p : at) {
        if (p >= low && p <= high)
            inRange.append(p);
    }
    return inRange;
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget);
}

} // namespace

QPoint clearOf(const QSize &frame, QPoint preferred, const QRect &area, const QList<QRect> &controls,
               const QList<QRect> &sheets)
{
    const int right = std::max(area.left(), area.left() + area.width() - frame.width());
    const int bottom = std::max(area.top(), area.top() + area.height() - frame.height());
    preferred = QPoint(std::clamp(preferred.x(), area.left(), right), std::clamp(preferred.y(), area.top(), bottom));

    auto cost = [&](QPoint at) {
        const QRect placed(at, frame);
        const auto covered = std::count_if(controls.begin(), controls.end(),
                                           [&](const QRect &control) { return placed.intersects(control); });
        qint64 sheetArea = 0;
        for (const QRect &sheet : sheets)
            sheetArea += overlap(placed, sheet);
        return std::make_tuple(covered, sheetArea, (at - preferred).manhattanLength());
    };

    QPoint best = preferred;
    auto bestCost = cost(preferred);
    if (std::get<0>(bestCost) == 0 && std::get<1>(bestCost) == 0)
        return preferred;
    QList<QRect> all = controls + sheets;
    for (int x : candidates(area.left(), right, frame.width(), preferred.x(), all, true)) {
        for (int y : candidates(area.top(), bottom, frame.height(), preferred.y(), all, false)) {
            const auto c = cost(QPoint(x, y));
            if (c < bestCost) {
                bestCost = c;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

Occupied occupiedBesides(const QWidget *window, const QWidget *mainWindow)
{
    Occupied occupied;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || other == mainWindow || !other->isVisible() || other->windowType() == Qt::Popup
            || other->windowType() == Qt::ToolTip)
            continue;
        occupied.sheets.append(other->frameGeometry());
        for (const QWidget *child : other->findChildren<QWidget *>()) {
            if (isControl(child) && child->isVisible())
                occupied.controls.append(QRect(child->mapToGlobal(QPoint(0, 0)), child->size()));
        }
    }
    return occupied;
}

} // namespace TipPlacement
