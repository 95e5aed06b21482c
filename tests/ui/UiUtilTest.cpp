/*
 * Tests the screen-placement helpers, document opening, hint markup, icon cache, platform title,
 * fonts, fixed-size buttons and the sheet file filter. ScreenMetrics::setScreenSize fixes the
 * screen the placement tests measure against, and TestHome, built with a system name, makes the
 * code see that system while it lives. BrowserRecorder and FakeFeedback capture what would be
 * opened in the browser or shown as an error. Most tests run a table of cases under SCOPED_TRACE,
 * so a failure names its case.
 */
#include "ui/FixedSizeButton.h"
#include "ui/PlatformLook.h"
#include "ui/ScreenMetrics.h"
#include "ui/SheetFileFilter.h"
#include "support/WidgetTestSupport.h"
#include "ui/UiUtil.h"
#include "env/PlatformValues.h"
#include "support/TestHome.h"
#include "support/FakeFeedback.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyle>

#include <QFontMetrics>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The boundary cases step one dimension below its limit at a time: 1199x800 and 1200x799 must both
// be small, so each side is expected to be checked on its own with an inclusive bound.
TEST(UiUtil, LargeScreenNeedsBothAtLeast1200By800)
{
    const struct
    {
        int width, height;
        bool large;
    } cases[] = {{1200, 800, true}, {1199, 800, false}, {1200, 799, false}, {1920, 1080, true}, {1024, 768, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << c.width << "x" << c.height);
        ScreenMetrics::setScreenSize(QSize(c.width, c.height));
        EXPECT_EQ(UiUtil::isLargeScreen(), c.large) << c.width << "x" << c.height;
    }
}

// The width of 2000 is cut to the 1024-wide screen, leaving x at 0. The height of 300 fits and is
// centred: (768 - 300) / 2 = 234.
TEST(UiUtil, PlaceDialogClipsToTheScreenAndCentres)
{
    ScreenMetrics::setScreenSize(QSize(1024, 768));
    QWidget window;
    UiUtil::placeDialog(&window, 2000, 300);
    EXPECT_EQ(window.size(), QSize(1024, 300));
    EXPECT_EQ(window.pos(), QPoint(0, 234));
}

// Asking for 1025x769 on a 1024x768 screen gives (1024 - 1025) / 2 = -0.5 on each axis, which must
// become 0 rather than -1. The window keeps its own 10x10 size, so the size passed in only steers
// the placement.
TEST(UiUtil, CentreOnScreenTruncatesTowardZero)
{
    ScreenMetrics::setScreenSize(QSize(1024, 768));
    QWidget window;
    window.resize(10, 10);
    UiUtil::centerOnScreen(&window, QSize(1025, 769));
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    EXPECT_EQ(window.size(), QSize(10, 10));
}

namespace {

// Writes an empty file at the path, with the folders it needs.
void touch(const QString &path)
{
    // mkpath makes any missing parent folders, and opening for writing then creates the empty
    // file. An ASSERT here returns only from this helper, not from the calling test.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

// The three calls cover a base with no trailing slash, one with a slash, and one ending in a
// backslash. The first two must give the same single-slash path, and the third must keep the
// backslash as its only separator.
TEST(UiUtil, OpenDocumentJoinsFolderAndPathWithOneSeparator)
{
    QTemporaryDir root;
    const QString base = root.path() + QStringLiteral("/document");
    // A folder whose name ends in a backslash, as a Windows base does: the page follows it without a "/".
    const QString windowsBase = root.path() + QStringLiteral("/win\\");
    touch(base + QStringLiteral("/doc/index.htm"));
    touch(windowsBase + QStringLiteral("doc/index.htm"));
    BrowserRecorder browser;
    UiUtil::openDocument(base, QStringLiteral("doc/index.htm"));
    UiUtil::openDocument(base + u'/', QStringLiteral("doc/index.htm"));
    UiUtil::openDocument(windowsBase, QStringLiteral("doc/index.htm"));
    EXPECT_EQ(browser.opened,
              QStringList({base + QStringLiteral("/doc/index.htm"), base + QStringLiteral("/doc/index.htm"),
                           windowsBase + QStringLiteral("doc/index.htm")}));
}

// A page that does not exist and a folder standing where the page should be must both fail. Each
// must raise exactly one showError whose text opens with the not-found message and contains the
// joined path, and the browser must never be asked to open anything.
TEST(UiUtil, OpenDocumentThatIsMissingShowsTheErrorInsteadOfTheBrowser)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("doc/index.htm")); // a folder where the page should be
    BrowserRecorder browser;
    FakeFeedback feedback;
    for (const QString &page : {QStringLiteral("doc/missing.htm"), QStringLiteral("doc/index.htm")}) {
        SCOPED_TRACE(page.toStdString());
        // Clearing the recorded calls before each page makes the single-error check apply to that
        // page alone.
        feedback.calls.clear();
        EXPECT_FALSE(UiUtil::openDocument(root.path(), page));
        const QStringList errors = feedback.messagesOf(QStringLiteral("showError"));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("文書が見つかりません。"))) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(root.path() + u'/' + page)) << errors[0].toStdString();
    }
    EXPECT_TRUE(browser.opened.isEmpty());
}

// No BrowserRecorder is alive here, so the call must report that nothing was opened.
TEST(UiUtil, OpenDocumentWithoutBrowserReportsNothingOpened)
{
    EXPECT_FALSE(UiUtil::openDocument(QStringLiteral("/tmp"), QStringLiteral("doc/index.htm")));
}

// Title and text go into the markup exactly as given: "A&<" is not turned into entities and "<br>"
// stays markup, so any escaping is up to the caller.
TEST(UiUtil, HintBlockCarriesTitleAndTextUnescaped)
{
    const QString hint = UiUtil::hintHtml(QStringLiteral("A&<"), QStringLiteral("B<br>C"));
    EXPECT_TRUE(hint.startsWith(QStringLiteral("<html>")));
    EXPECT_TRUE(hint.contains(QStringLiteral("<font color=\"#994c00\">A&<</font>")));
    EXPECT_TRUE(hint.contains(QStringLiteral("<td>B<br>C</td></tr></table>")));
}

// Two loads of the same name must share a cacheKey, so the second is served from a per-name cache
// rather than loaded again. An unknown name yields a null icon and a null image, not a failure.
TEST(UiUtil, IconsAreLoadedOncePerName)
{
    const QIcon first = UiUtil::getIcon(nullptr, QStringLiteral("common/top/top_help.gif"));
    const QIcon second = UiUtil::getIcon(nullptr, QStringLiteral("common/top/top_help.gif"));
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_TRUE(UiUtil::getIcon(nullptr, QStringLiteral("no/such/picture.gif")).isNull());
    EXPECT_TRUE(UiUtil::loadImage(nullptr, QStringLiteral("no/such/picture.gif")).isNull());
}

// Each TestHome system name selects its own title suffix. Windows XP and Windows 7 get different
// marks, and a system outside these, Linux here, gets the other-OS title.
TEST(UiUtil, TitleCarriesThePlatformMark)
{
    // clang-format off
    const struct { const char *system; const char *title; } cases[] = {
        {"Windows XP", "ヴァロラPro(Win)"},
        {"Windows 7", "ヴァロラPro(Win VISTA or 7)"},
        {"Mac OS X", "ヴァロラ Mac Pro(Mac)"},
        {"Linux", "ヴァロラ Other OS"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.system);
        TestHome home(QString::fromLatin1(c.system));
        EXPECT_EQ(UiUtil::osTitleSuffix(), QString::fromUtf8(c.title)) << c.system;
    }
}

// Without a TestHome, the Japanese Windows face names map to IPA families and the generic
// SansSerif maps to IPAGothic. A face the mapping does not know, such as Lucida Grande, passes
// through unchanged.
TEST(PlatformLook, WindowsFacesBecomeIpaFontsOnLinux)
{
    // clang-format off
    const struct { const char *name; const char *family; } cases[] = {
        {"ＭＳ　明朝", "IPAMincho"}, {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ　ゴシック", "IPAGothic"},
        {"SansSerif", "IPAGothic"}, {"Lucida Grande", "Lucida Grande"}};
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(PlatformLook::fontFamilyFor(QString::fromUtf8(c.name)), QString::fromUtf8(c.family)) << c.name;
    // The OTHER platform value takes Qt's Fusion style.
    EXPECT_EQ(PlatformLook::nativeStyleName(PlatformValues::OTHER), QStringLiteral("Fusion"));
}

// Under a Windows TestHome the same Mincho name comes back as given, so the face mapping depends
// on the system reported.
TEST(PlatformLook, WindowsKeepsItsOwnFaces)
{
    TestHome home(QStringLiteral("Windows 7"));
    EXPECT_EQ(PlatformLook::fontFamilyFor(QStringLiteral("ＭＳ　明朝")), QStringLiteral("ＭＳ　明朝"));
}

// apply() must succeed before anything else is checked. QFontInfo reports the family the font
// actually resolved to, so this test also needs the IPA fonts installed.
TEST(PlatformLook, TheInterfaceFontIsTheInstalledIpaGothic)
{
    ASSERT_TRUE(PlatformLook::apply());
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(UiUtil::applicationFont(12)).family(), QStringLiteral("IPAGothic"));
    // Widgets that name the environment's Mincho font for themselves still get it.
    EXPECT_EQ(QFontInfo(UiUtil::environmentFont(12)).family(), QStringLiteral("IPAMincho"));
}

// FiveCharButton is five line heights wide and one line height plus 10 high, and its size is fixed
// by equal minimum and maximum sizes. A plain FixedSizeButton only takes the 12-point font and
// keeps a zero minimum size.
TEST(FixedSizeButton, SizeFollowsTheLineHeightOfTheTwelvePointFont)
{
    FiveCharButton five(QStringLiteral("検索"));
    const int lineHeight = QFontMetrics(five.buttonFont()).lineSpacing();
    EXPECT_EQ(five.size(), QSize(5 * lineHeight, lineHeight + 10));
    EXPECT_EQ(five.minimumSize(), five.maximumSize());

    FixedSizeButton free(QStringLiteral("検索"));
    EXPECT_EQ(free.font().pointSize(), 12);
    EXPECT_EQ(free.minimumSize(), QSize(0, 0));
}

// Only a non-empty base name followed by a final .vrl suffix, in any letter case, is accepted.
// ".vrl" with no base, "names." and "names.vrl.txt" are all refused.
TEST(SheetFileFilter, AcceptsFoldersAndListFilesInAnyCase)
{
    QTemporaryDir dir;
    // clang-format off
    const struct { const char *name; bool accepted; } cases[] = {
        {"names.vrl", true}, {"NAMES.VRL", true}, {"a.b.vrl", true}, {".vrl", false},
        {"names.", false},   {"names", false},    {"names.vrl.txt", false}, {"namesvrl", false}};
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(SheetFileFilter::accept(QFileInfo(dir.path() + u'/' + QString::fromLatin1(c.name))), c.accepted)
            << c.name;
    // The temporary folder itself is accepted even though its name has no .vrl suffix, so folders
    // pass the filter whatever they are called.
    EXPECT_TRUE(SheetFileFilter::accept(QFileInfo(dir.path())));
    EXPECT_EQ(SheetFileFilter::getDescription(), QStringLiteral("ヴァロラおなまえリストシート(*.vrl)"));
}
