#pragma once

#include <QObject>
#include <QPointer>

class NameListSheetBundle;
class QMdiArea;
class QMdiSubWindow;

// Follows which name list the user works on in the list area: the list on display in front, the one every
// command and sheet works on. The area alone does not say so: it reports no change when the active window is
// minimised or a minimised one is restored, and none also when the program merely loses the focus.
class ActiveListFollower : public QObject
{
    Q_OBJECT

public:
    ActiveListFollower(QMdiArea &area, QObject *parent);

    // None while no list window is active or every list window is minimised.
    NameListSheetBundle *currentBundle() const { return m_currentBundle; }
    // Lets the current list follow the window as it is minimised and restored; every list window in the area
    // gets this once it is there.
    void follow(QMdiSubWindow *window);
    // Lets go of the area and its windows before they go, and of the current list, which is reported as none.
    void stopFollowing();

signals:
    void currentListChanged(NameListSheetBundle *bundle);

private:
    void setCurrentBundle(NameListSheetBundle *bundle);
    void followActiveWindow();
    void windowStateChanged(QMdiSubWindow *window, Qt::WindowStates before, Qt::WindowStates now);
    // The list window on display in front, minimised ones left out; none when every list is minimised.
    QMdiSubWindow *frontShownWindow() const;
    void keepMinimisedListsInSight();

    QMdiArea &m_area;
    QPointer<NameListSheetBundle> m_currentBundle;
};
