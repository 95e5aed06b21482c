#include "ui/WindowFrameFit.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace WindowFrameFit {

namespace {

// Borders and a title bar a little larger than common window managers draw.
constexpr QMargins USUAL_FRAME(4, 30, 4, 8);

void cover(QWidget *window, const QRect &area)
{
    const QRect inside = insideCovering(area, frameMargins(window));
    window->resize(inside.size());
    // A window's position is that of its frame.
    window->move(area.topLeft());
}

// Covers the area once more when the window's frame first shows up: the window manager frames a window after it
// is mapped and then moves its inside in by the frame, which Qt reports as a move.
class FrameArrival final : public QObject
{
public:
    FrameArrival(QWidget *window, const QRect &area)
        : QObject(window)
        , m_window(window)
        , m_area(area)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool geometryEvent = event->type() == QEvent::Move || event->type() == QEvent::Resize
                                   || event->type() == QEvent::Show;
        if (watched == m_window && geometryEvent && !frameMargins(m_window).isNull()) {
            m_window->removeEventFilter(this);
            if (m_window->windowState() == Qt::WindowNoState)
                cover(m_window, m_area);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    QRect m_area;
};

} // namespace

QMargins frameMargins(const QWidget *window)
{
    const QRect inside = window->geometry();
    const QRect frame = window->frameGeometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

QMargins expectedFrameMargins(const QWidget *window)
{
    const auto ownFrame = [](const QWidget *w) {
        const QWindow *handle = w->windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    };
    const QMargins frame = ownFrame(window);
    return frame.isNull() && window->parentWidget() ? ownFrame(window->parentWidget()->window()) : frame;
}

QRect insideCovering(const QRect &area, const QMargins &frame)
{
    return area.marginsRemoved(frame);
}

QSize roomInside(const QWidget *window, const QRect &area)
{
    const QMargins frame = frameMargins(window);
    return area.marginsRemoved(frame.isNull() ? USUAL_FRAME : frame).size();
}

void coverArea(QWidget *window, const QRect &area)
{
    cover(window, area);
    if (frameMargins(window).isNull())
        new FrameArrival(window, area);
}

void placeInCorner(QWidget *window, const QRect &area, int gap)
{
    const QMargins frame = expectedFrameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    const QPoint corner(area.right() - gap - outer.width() + 1, area.bottom() - gap - outer.height() + 1);
    // The inside is placed, not the frame: Qt places a frame by the margins it last knew, none before the window
    // manager framed it.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

} // namespace WindowFrameFit
