/*
 * Tests how ResultReportExporter opens a text in a browser. The program and argument list depend
 * on the system name that TestHome sets: rundll32 with a file protocol handler on Windows, open on
 * Mac OS X and xdg-open on Linux. Each open is one launch with its arguments in a list, never
 * through a shell. The Exporter fixture records launches instead of running them. The program-wide
 * exporter from AppServices accepts a recording launcher, and texts that are empty or start with
 * "-" are not launched.
 */
#include "report/ResultReportExporter.h"

#include "core/report/ReportFixture.h"
#include "services/AppServices.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

using namespace ReportFixture;

TEST(BrowserLauncher, OneArgumentListPerSystemWithoutAShell)
{
    struct Case
    {
        const char *system;
        QString text;
        QString program;
        QStringList arguments;
    };
    const QString handler = QStringLiteral("url.dll,FileProtocolHandler");
    // clang-format off
    const Case cases[] = {
        {"Windows XP", QStringLiteral("C:\\Temp\\selected123.htm"), QStringLiteral("rundll32"),
         {handler, QStringLiteral("C:\\Temp\\selected123.htm")}},
        {"Windows XP", QStringLiteral("file:/C:/Temp/a.htm"), QStringLiteral("rundll32"),
         {handler, QStringLiteral("file:///C:/Temp/a.htm")}},
        {"Windows 7", QStringLiteral("file:///C:/Temp/a.htm"), QStringLiteral("rundll32"),
         {handler, QStringLiteral("file:///C:/Temp/a.htm")}},
        {"Windows XP", QStringLiteral("see file:/a then file:/b"), QStringLiteral("rundll32"),
         {handler, QStringLiteral("see file:///a then file:/b")}},
        {"Mac OS X", QStringLiteral("/Users/a b/check1.htm"), QStringLiteral("open"),
         {QStringLiteral("/Users/a b/check1.htm")}},
        {"Linux", QStringLiteral("/tmp/my lists/selected1.htm"), QStringLiteral("xdg-open"),
         {QStringLiteral("/tmp/my lists/selected1.htm")}},
        // Addresses are passed as they stand, escapes and shell characters included.
        {"Linux", QStringLiteral("https://example.jp/lib/question.ht%6D%6C?a=1&b=$(x);y"), QStringLiteral("xdg-open"),
         {QStringLiteral("https://example.jp/lib/question.ht%6D%6C?a=1&b=$(x);y")}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.system);
        // Each case gets its own home with that system name and a fresh exporter.
        const TestHome home(QString::fromLatin1(c.system));
        Exporter e;
        e.exporter.openInBrowser(c.text);
        // Exactly one launch per open.
        ASSERT_EQ(e.launches.size(), 1u) << c.system;
        EXPECT_EQ(e.launches[0].program, c.program) << c.system;
        EXPECT_EQ(e.launches[0].arguments, c.arguments) << c.system;
    }
}

TEST(BrowserLauncher, TheProgramsExporterIsOneInstanceThatTakesADouble)
{
    // reportExporter returns the same object on every call.
    ResultReportExporter &shared = AppServices::reportExporter();
    EXPECT_EQ(&shared, &AppServices::reportExporter());
    std::vector<Launch> launches;
    shared.setBrowserLauncher(std::make_unique<RecordingLauncher>(launches));
    shared.openInBrowser(QStringLiteral("https://example.jp/"));
    // The launcher is put back to null before launches goes out of scope at the end of the test.
    shared.setBrowserLauncher(nullptr);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].arguments, QStringList{QStringLiteral("https://example.jp/")});
}

TEST(BrowserLauncher, ATextThatWouldReadAsAnOptionIsNotPassedOn)
{
    // An empty text and texts that begin with a dash produce no launch at all.
    for (const QString &text : {QString(), QStringLiteral("-x"), QStringLiteral("--help")}) {
        const TestHome home(QStringLiteral("Linux"));
        Exporter e;
        e.exporter.openInBrowser(text);
        EXPECT_TRUE(e.launches.empty()) << qPrintable(text);
    }
}
