#include "shell/TipPlacement.h"

#include "sheets/panels/LuckInfoPanel.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegion>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>
#include <QWindow>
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

// What the user works with, and the hint panel that explains what the pointer rests on. A scroll bar belongs to
// the view it moves, whose rows and text a tip may lie over.
bool isControl(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QMenuBar *>(widget)
           || qobject_cast<const QTabBar *>(widget) || qobject_cast<const LuckInfoPanel *>(widget);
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
    if (std::get<0>(bestCost) == 0)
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
    // A window the window manager has not framed yet is framed as the main window is, and framing moves a
    // window placed by its frame by the frame's top and left: until then, what it holds may lie at either place.
    const QMargins usual = mainWindow ? frameMarginsOf(mainWindow) : QMargins();
    Occupied occupied;
    struct Other
    {
        const QWidget *window;
        QPoint shift;
    };
    QList<Other> others;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || other->windowType() == Qt::Popup
            || other->windowType() == Qt::ToolTip)
            continue;
        const bool framed = !frameMarginsOf(other).isNull();
        const QPoint shift = framed ? QPoint() : QPoint(usual.left(), usual.top());
        others.append({other, shift});
        if (other != mainWindow) {
            const QRect frame = other->geometry().marginsAdded(framed ? frameMarginsOf(other) : usual);
            occupied.sheets.append(frame.united(frame.translated(shift)));
        }
    }
    for (const Other &other : others) {
        for (const QWidget *child : other.window->findChildren<QWidget *>()) {
            // The main window's children include the sheets it owns, each a window of its own.
            if (child->window() != other.window || !isControl(child) || !child->isVisible())
                continue;
            // A control scrolled or clipped out of its window's sight is not in the way.
            const QRect seen = child->visibleRegion().boundingRect();
            if (seen.isEmpty())
                continue;
            QRect control(child->mapToGlobal(seen.topLeft()), seen.size());
            control = control.united(control.translated(other.shift));
            // The main window lies under every sheet: what the sheets hide of it is not in sight.
            if (other.window == mainWindow && isWhollyCovered(control, occupied.sheets))
                continue;
            occupied.controls.append(control);
        }
    }
    return occupied;
}

QMargins frameMarginsOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool isWhollyCovered(const QRect &frame, const QList<QRect> &sheets)
{
    QRegion seen(frame);
    for (const QRect &sheet : sheets)
        seen -= sheet;
    return seen.isEmpty();
}

} // namespace TipPlacement
