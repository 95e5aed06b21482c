#pragma once

#include <QString>

// The variables by which a desktop session tells a program which window system it offers.
struct SessionEnvironment
{
    QString chosenPlatform; // QT_QPA_PLATFORM: the user's own choice
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString sessionType;    // XDG_SESSION_TYPE
    QString x11Display;     // DISPLAY: the X server, XWayland on a Wayland session
};

// The program places its own windows (the start window, the sheets, the tips corner), which a Wayland client may not
// do; through XWayland they are placed as under X. So on a Wayland session it runs on xcb, unless the user chose a
// platform or the session has no X server to reach.
namespace SessionPlatform {

// The platform plug-in to run on; empty leaves the choice to Qt.
QString platformFor(const SessionEnvironment &session);
SessionEnvironment ofThisProcess();
// Before the application object is built, which reads the choice; true when it chose.
bool chooseForThisProcess();
// After the application object is built: what the program starts, the browser, chooses for itself.
void forgetChoice();

} // namespace SessionPlatform
