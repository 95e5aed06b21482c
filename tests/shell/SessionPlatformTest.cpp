/*
 * Table test of SessionPlatform::platformFor. Each row gives a user-chosen platform,
 * WAYLAND_DISPLAY, XDG_SESSION_TYPE and DISPLAY, and the expected platform. xcb is expected only
 * where no platform was chosen, DISPLAY is set, and either a Wayland display or a wayland session
 * type is present, including a Wayland display inside an x11 session. Every other row expects no
 * platform: plain X, a platform the user chose, Wayland without DISPLAY, no session at all, and a
 * text console.
 */
#include "shell/SessionPlatform.h"

#include "support/CaseNames.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// name labels the case, session holds the four environment values in the order of the table's
// header, and platform is the expected answer.
struct SessionCase
{
    const char *name;
    SessionEnvironment session;
    QString platform;
};

// gtest calls PrintTo to describe a parameter in its messages, so a failure names the case instead
// of dumping its bytes.
void PrintTo(const SessionCase &c, std::ostream *out)
{
    *out << c.name;
}

class SessionPlatformChoice : public ::testing::TestWithParam<SessionCase>
{
};

TEST_P(SessionPlatformChoice, RunsThroughXWaylandOnAWaylandSessionUnlessThePlatformWasChosen)
{
    // The function under test is given only the session values, so each row checks one combination
    // on its own.
    EXPECT_EQ(SessionPlatform::platformFor(GetParam().session), GetParam().platform);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sessions, SessionPlatformChoice, ::testing::Values(
    //          chosen platform   WAYLAND_DISPLAY     XDG_SESSION_TYPE   DISPLAY
    SessionCase{"X session",                     {{}, {}, QStringLiteral("x11"), QStringLiteral(":0")}, {}},
    SessionCase{"X server without a session",    {{}, {}, {}, QStringLiteral(":99")}, {}},
    SessionCase{"Wayland session",               {{}, QStringLiteral("wayland-0"), QStringLiteral("wayland"), QStringLiteral(":0")}, QStringLiteral("xcb")},
    SessionCase{"Wayland display alone",         {{}, QStringLiteral("wayland-1"), {}, QStringLiteral(":1")}, QStringLiteral("xcb")},
    SessionCase{"Wayland session type alone",    {{}, {}, QStringLiteral("wayland"), QStringLiteral(":0")}, QStringLiteral("xcb")},
    SessionCase{"Wayland display in an X session", {{}, QStringLiteral("wayland-0"), QStringLiteral("x11"), QStringLiteral(":0")}, QStringLiteral("xcb")},
    SessionCase{"Wayland chosen by the user",    {QStringLiteral("wayland"), QStringLiteral("wayland-0"), QStringLiteral("wayland"), QStringLiteral(":0")}, {}},
    SessionCase{"offscreen chosen by the user",  {QStringLiteral("offscreen"), QStringLiteral("wayland-0"), QStringLiteral("wayland"), QStringLiteral(":0")}, {}},
    SessionCase{"xcb chosen by the user",        {QStringLiteral("xcb"), QStringLiteral("wayland-0"), QStringLiteral("wayland"), QStringLiteral(":0")}, {}},
    SessionCase{"Wayland without XWayland",      {{}, QStringLiteral("wayland-0"), QStringLiteral("wayland"), {}}, {}},
    SessionCase{"no session at all",             {{}, {}, {}, {}}, {}},
    SessionCase{"text console",                  {{}, {}, QStringLiteral("tty"), {}}, {}}),
    PrintedCaseName());
// clang-format on

} // namespace
