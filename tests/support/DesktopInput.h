#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

// Pointer and key input sent through the X server's test extension, so it reaches the program exactly as a user's
// hands would: through the window manager, the pointer grab of a drag and the focus of the active window. Each
// call returns once the input has been sent, with the event loop (and any loop a drag opens) run meanwhile.
// Coordinates are global screen positions.
namespace DesktopInput {

// Presses the left button at `from`, moves past the drag distance in small steps to `to` and releases there,
// holding the named keys (xdotool names such as "ctrl") from before the press until after the release.
bool drag(QPoint from, QPoint to, const QStringList &heldKeys = {});
// A left click at the position.
bool click(QPoint at);
// A key combination in xdotool's names, such as "alt+F4" or "Escape", sent to the window that has the focus.
bool key(const QString &combination);
// Asks the window manager to activate the top-level window, as a click on its task bar entry does, and waits
// until the program sees it active.
bool activate(QWidget *window);

} // namespace DesktopInput
