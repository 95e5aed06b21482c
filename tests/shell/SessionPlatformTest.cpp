#include "shell/SessionPlatform.h"

#include "support/CaseNames.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct SessionCase
{
    const char *name;
    SessionEnvironment session;
    QString platform;
};

void PrintTo(const SessionCase &c, std::ostream *out)
{
    *out << c.name;
}

class SessionPlatformChoice : public ::testing::TestWithParam<SessionCase>
{
};

TEST_P(SessionPlatformChoice, RunsThroughXWaylandOnAWaylandSessionUnlessThePlatformWasChosen)
{
    EXPECT_EQ(SessionPlatform::platformFor(GetParam().session), GetParam().platform);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sessions, SessionPlatformChoice, ::testing::Values(
    //          chosen platform   WAYLAND_DISPLAY     XDG_SESSION_TYPE   DISPLAY
    SessionCase{"X session",                     {{}, {}, u"x11"_qs, u":0"_qs}, {}},
    SessionCase{"X server without a session",    {{}, {}, {}, u":99"_qs}, {}},
    SessionCase{"Wayland session",               {{}, u"wayland-0"_qs, u"wayland"_qs, u":0"_qs}, u"xcb"_qs},
    SessionCase{"Wayland display alone",         {{}, u"wayland-1"_qs, {}, u":1"_qs}, u"xcb"_qs},
    SessionCase{"Wayland session type alone",    {{}, {}, u"wayland"_qs, u":0"_qs}, u"xcb"_qs},
    SessionCase{"Wayland display in an X session", {{}, u"wayland-0"_qs, u"x11"_qs, u":0"_qs}, u"xcb"_qs},
    SessionCase{"Wayland chosen by the user",    {u"wayland"_qs, u"wayland-0"_qs, u"wayland"_qs, u":0"_qs}, {}},
    SessionCase{"offscreen chosen by the user",  {u"offscreen"_qs, u"wayland-0"_qs, u"wayland"_qs, u":0"_qs}, {}},
    SessionCase{"xcb chosen by the user",        {u"xcb"_qs, u"wayland-0"_qs, u"wayland"_qs, u":0"_qs}, {}},
    SessionCase{"Wayland without XWayland",      {{}, u"wayland-0"_qs, u"wayland"_qs, {}}, {}},
    SessionCase{"no session at all",             {{}, {}, {}, {}}, {}},
    SessionCase{"text console",                  {{}, {}, u"tty"_qs, {}}, {}}),
    PrintedCaseName());
// clang-format on

} // namespace
