#include "core/report/ReportFixture.h"
#include "support/FullDisk.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace ReportFixture;
using namespace ListFileFixture;

namespace {

struct Page
{
    const char *name;
    std::function<std::optional<QString>(ResultReportExporter &, const NameListSheet &)> write;
};

// The first match in the bytes, read one character a byte so that positions are byte offsets.
QRegularExpressionMatch firstMatch(const QByteArray &bytes, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(QString::fromLatin1(bytes));
}

qsizetype startOf(const QByteArray &bytes, const QString &pattern)
{
    const QRegularExpressionMatch match = firstMatch(bytes, pattern);
    return match.hasMatch() ? match.capturedStart() : -1;
}

} // namespace

// A browser takes the character set from a <meta charset> among the first 1,024 bytes, found as a tag
// of the head: one inside <style> is style text, and a page without one shows in the browser's legacy
// default as mojibake.
TEST(PageCharset, EveryPageDeclaresUtf8FirstInItsHead)
{
    const Page pages[] = {
        {"chosen names", [](ResultReportExporter &exporter,
                            const NameListSheet &list) { return exporter.writeReportFile(list.getFavourites()); }},
        {"favourites", [](ResultReportExporter &exporter,
                          const NameListSheet &list) { return exporter.showFavouritesInBrowser(list); }},
        {"favourites table",
         [](ResultReportExporter &exporter, const NameListSheet &list) { return exporter.exportHtml(list); }},
    };
    NameListSheet list;
    list.addLoadedName(family({YAMA, TA}, QStringLiteral("やまだ")), given({HANA, MI}), Sex::FEMALE,
                       CountingMethod::NEW_FORM, true);
    for (const Page &page : pages) {
        SCOPED_TRACE(page.name);
        Exporter e;
        const std::optional<QString> path = page.write(e.exporter, list);
        ASSERT_TRUE(path);
        const QByteArray bytes = FullDisk::contentOf(*path);
        const QRegularExpressionMatch head = firstMatch(bytes, QStringLiteral("<head>"));
        ASSERT_TRUE(head.hasMatch());
        const QRegularExpressionMatch charset = firstMatch(bytes,
                                                           QStringLiteral(R"(<meta\s+charset\s*=\s*"?utf-8"?\s*/?>)"));
        ASSERT_TRUE(charset.hasMatch()) << "no <meta charset>";
        EXPECT_EQ(charset.capturedStart(), head.capturedEnd()) << "the first tag in the head";
        EXPECT_LE(charset.capturedEnd(), 1024);
        const qsizetype style = startOf(bytes, QStringLiteral("<style"));
        ASSERT_GE(style, 0);
        EXPECT_LT(charset.capturedStart(), style);
        // Nothing of the head's own is left inside the style sheet.
        const qsizetype styleEnd = startOf(bytes, QStringLiteral("</style>"));
        EXPECT_FALSE(bytes.mid(style + 1, styleEnd - style - 1).contains('<'));
    }
}
