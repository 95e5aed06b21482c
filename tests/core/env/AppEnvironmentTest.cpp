/*
 * Checks the platform values AppEnvironment picks from a system name, the user-file and document
 * paths it derives, and its colour, number and comparison helpers and resource lookup. The
 * settings from initialiseFor are global. Tests that call it set it back to Linux with the current
 * directory before they finish.
 */
#include "env/AppEnvironment.h"

#include "support/TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AppEnvironment, SystemNameChoosesThePlatformValues)
{
    // clang-format off
    struct Case { const char *name; int kind; bool vistaOr7; const char *dictionary; const char *resources; const char16_t *font; const char *folder; };
    // Vista and 7 share one dictionary file, and XP and Linux share another. Linux takes the mac
    // resource folder and the Windows font. Only Windows capitalises the P in the user folder
    // name.
    const Case cases[] = {
        {"Windows 7", 0, true, "dic/jisyoV.bin", "resources/win/", u"ＭＳ　明朝", ".varolaPro"},
        {"Windows Vista", 0, true, "dic/jisyoV.bin", "resources/win/", u"ＭＳ　明朝", ".varolaPro"},
        {"Windows XP", 0, false, "dic/jisyoX.bin", "resources/win/", u"ＭＳ　明朝", ".varolaPro"},
        {"Mac OS X", 1, false, "dic/jisyoM.bin", "resources/mac/", u"Lucida Grande", ".varolapro"},
        {"Linux", 2, false, "dic/jisyoX.bin", "resources/mac/", u"ＭＳ　明朝", ".varolapro"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PlatformValues v = PlatformValues::forSystemName(QString::fromLatin1(c.name));
        EXPECT_EQ(v.osKind, c.kind) << c.name;
        EXPECT_EQ(v.isVistaOr7, c.vistaOr7) << c.name;
        EXPECT_EQ(v.kanjiDictionaryFile, QLatin1String(c.dictionary)) << c.name;
        EXPECT_EQ(v.resourceDir, QLatin1String(c.resources)) << c.name;
        EXPECT_EQ(v.fontName, QString::fromUtf16(c.font)) << c.name;
        EXPECT_EQ(v.userFolderName, QLatin1String(c.folder)) << c.name;
        EXPECT_EQ(v.charset, u"UTF-8");
    }
    // The product title keeps a trailing space that the platform title lacks.
    EXPECT_EQ(PlatformValues::forSystemName(QStringLiteral("Linux")).productTitle, u"ヴァロラ Other OS ");
    EXPECT_EQ(PlatformValues::forSystemName(QStringLiteral("Linux")).platformProductTitle, u"ヴァロラ Other OS");
}

TEST(AppEnvironment, UserFilesLiveInTheFolderUnderHome)
{
    {
        TestHome windows(QStringLiteral("Windows 7"));
        // On Windows the path is joined with backslashes; the block ends this home before the
        // Linux one is made.
        EXPECT_EQ(AppEnvironment::userFilePath(QStringLiteral("jvarola.dat")),
                  windows.path() + QStringLiteral("\\.varolaPro\\jvarola.dat"));
    }
    TestHome linux;
    EXPECT_EQ(AppEnvironment::userFilePath(QStringLiteral("jvarola.dat")),
              linux.path() + QStringLiteral("/.varolapro/jvarola.dat"));
    EXPECT_TRUE(QFileInfo(linux.userFolder()).isDir()); // created at initialisation
}

TEST(AppEnvironment, DocumentsAreFoundBesideTheProgram)
{
    TestHome home;
    // A program in /opt/varola/bin finds its documents in document/mac under the parent folder.
    AppEnvironment::initialiseFor(QStringLiteral("Linux"), home.path(), QStringLiteral("/opt/varola/bin"));
    EXPECT_EQ(AppEnvironment::documentBase(), u"/opt/varola/document/mac");
    EXPECT_EQ(AppEnvironment::documentPath(QStringLiteral("doc/index.htm")), u"/opt/varola/document/mac/doc/index.htm");
    // Resets the global settings so later tests see the usual Linux setup.
    AppEnvironment::initialiseFor(QStringLiteral("Linux"), home.path(), QDir::currentPath());
}

TEST(AppEnvironment, InstalledProgramFindsItsDocumentsUnderItsDataFolder)
{
    TestHome home;
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/varolapro/document/mac")));
    // Present beside it too: the installed layout wins wherever a build tree once was.
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("document/mac")));
    // With both layouts present, share/varolapro is chosen.
    AppEnvironment::initialiseFor(QStringLiteral("Linux"), home.path(), prefix.path() + QStringLiteral("/bin"));
    EXPECT_EQ(AppEnvironment::documentBase(), prefix.path() + QStringLiteral("/share/varolapro/document/mac"));
    // Windows keeps its own folder, whatever lies around the program.
    AppEnvironment::initialiseFor(QStringLiteral("Windows 7"), home.path(), prefix.path() + QStringLiteral("/bin"));
    EXPECT_EQ(AppEnvironment::documentBase(), prefix.path() + QStringLiteral("/bin/document/win"));
    AppEnvironment::initialiseFor(QStringLiteral("Linux"), home.path(), QDir::currentPath());
}

TEST(AppEnvironment, LevelColoursGrowPaler)
{
    // The three points fit a step of 15 per level on green and blue from 55 and 0, reaching white
    // by level 20.
    EXPECT_EQ(AppEnvironment::levelColor(0), (Rgb{255, 55, 0}));
    EXPECT_EQ(AppEnvironment::levelColor(9), (Rgb{255, 190, 135}));
    EXPECT_EQ(AppEnvironment::levelColor(20), (Rgb{255, 255, 255}));
    // Each component is written as two lowercase hex digits, so 55 becomes 37.
    EXPECT_EQ(AppEnvironment::colorToHex(Rgb{255, 55, 0}), u"#ff3700");
    EXPECT_EQ(AppEnvironment::colorToHex(AppEnvironment::WIZARD_COLOR_DARK), u"#6666cc");
}

TEST(AppEnvironment, SharedNumbersWrapAt81)
{
    // 81 wraps to 0 while 80 stays as it is.
    EXPECT_EQ(AppEnvironment::boxedInt(81), 0);
    EXPECT_EQ(AppEnvironment::boxedInt(80), 80);
}

TEST(AppEnvironment, DescendingComparisons)
{
    // Results are reversed from the usual order, so sorting with them puts larger values first and
    // true before false.
    EXPECT_EQ(AppEnvironment::compareInts(1, 2), 1);
    EXPECT_EQ(AppEnvironment::compareInts(2, 1), -1);
    EXPECT_EQ(AppEnvironment::compareInts(2, 2), 0);
    EXPECT_EQ(AppEnvironment::compareFlags(false, true), 1);
    EXPECT_EQ(AppEnvironment::compareFlags(true, false), -1);
    EXPECT_EQ(AppEnvironment::compareFlags(true, true), 0);
}

TEST(AppEnvironment, MissingResourceIsNone)
{
    // A missing resource gives a null device and an empty URL rather than an error.
    EXPECT_EQ(AppEnvironment::openResource(QStringLiteral("no/such.bin")), nullptr);
    EXPECT_FALSE(AppEnvironment::getResourceUrl(QStringLiteral("no/such.bin")).has_value());
}

} // namespace
