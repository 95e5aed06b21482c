#include "shell/ActiveListFollower.h"

#include "shell/NameListSheetBundle.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

ActiveListFollower::ActiveListFollower(QMdiArea &area, QObject *parent)
    : QObject(parent)
    , m_area(area)
{
    connect(&m_area, &QMdiArea::subWindowActivated, this, &ActiveListFollower::followActiveWindow);
}

void ActiveListFollower::stopFollowing()
{
    // The current list follows no window that is going, and the sheets let go of the list first.
    m_area.disconnect(this);
    for (QMdiSubWindow *window : m_area.subWindowList())
        window->disconnect(this);
    setCurrentBundle(nullptr);
}

void ActiveListFollower::setCurrentBundle(NameListSheetBundle *bundle)
{
    if (m_currentBundle == bundle)
        return;
    m_currentBundle = bundle;
    emit currentListChanged(bundle);
}

void ActiveListFollower::follow(QMdiSubWindow *window)
{
    // The area reports no change of the active window when the active one is minimised, nor when a
    // minimised one is restored: the window's own state is followed as well.
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this, window](Qt::WindowStates before, Qt::WindowStates now) { windowStateChanged(window, before, now); });
}

void ActiveListFollower::windowStateChanged(QMdiSubWindow *window, Qt::WindowStates before, Qt::WindowStates now)
{
    const bool wasMinimised = before.testFlag(Qt::WindowMinimized);
    const bool minimised = now.testFlag(Qt::WindowMinimized);
    if (wasMinimised == minimised)
        return;
    if (!minimised) {
        // The list that comes back is the one in front.
        m_area.setActiveSubWindow(window);
    } else if (window == m_area.activeSubWindow()) {
        // A minimised window stays active in the area; as on the desktop, the list now on display in
        // front takes its place, and with every list minimised none is active.
        m_area.setActiveSubWindow(frontShownWindow());
    }
    followActiveWindow();
}

QMdiSubWindow *ActiveListFollower::frontShownWindow() const
{
    const QList<QMdiSubWindow *> lists = m_area.subWindowList(QMdiArea::StackingOrder);
    const auto front = std::find_if(lists.rbegin(), lists.rend(), [](const QMdiSubWindow *window) {
        return window->isVisible() && !window->isMinimized();
    });
    return front == lists.rend() ? nullptr : *front;
}

void ActiveListFollower::followActiveWindow()
{
    // The area reports no active window also when the program merely lost the focus; the window it
    // still holds as current stays the current list unless it is closing. A minimised window may be
    // active (its title bar clicked): the list on display in front is the one the user works on.
    QMdiSubWindow *window = m_area.activeSubWindow() ? m_area.activeSubWindow() : m_area.currentSubWindow();
    if (window && window->isMinimized())
        window = frontShownWindow();
    const bool showing = window && window->isVisible();
    setCurrentBundle(showing ? NameListSheetBundle::of(window) : nullptr);
    keepMinimisedListsInSight();
}

void ActiveListFollower::keepMinimisedListsInSight()
{
    // A minimised list is a bar at the foot of the list area. The lists fill the area, and the list that comes
    // forward would cover the bar, the only way back to the minimised list.
    for (QMdiSubWindow *window : m_area.subWindowList())
        if (window->isMinimized())
            window->raise();
}
