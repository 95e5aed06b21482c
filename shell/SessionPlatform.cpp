/*
 * Decides from session variables whether to force the xcb plug-in, and sets or clears
 * QT_QPA_PLATFORM for this process.
 */
#include "shell/SessionPlatform.h"

#include <QtGlobal>

QString SessionPlatform::platformFor(const SessionEnvironment &session)
{
    const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == u"wayland";
    // For example, WAYLAND_DISPLAY set, DISPLAY set and QT_QPA_PLATFORM empty gives xcb. A
    // user-set platform, a non-Wayland session or no DISPLAY gives empty.
    if (!session.chosenPlatform.isEmpty() || !wayland || session.x11Display.isEmpty())
        return {};
    return QStringLiteral("xcb");
}

SessionEnvironment SessionPlatform::ofThisProcess()
{
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("DISPLAY")};
}

bool SessionPlatform::chooseForThisProcess()
{
    const QString platform = platformFor(ofThisProcess());
    if (platform.isEmpty())
        return false;
    qputenv("QT_QPA_PLATFORM", platform.toLatin1());
    return true;
}

void SessionPlatform::forgetChoice()
{
    qunsetenv("QT_QPA_PLATFORM");
}
