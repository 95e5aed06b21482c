/*
 * Checks the HTML judgement pages the exporter writes by comparing each file, character for
 * character, with a page rebuilt here from the same records. expectedBlock rebuilds one name's
 * block, expectedJudgementPage wraps the blocks in the shared head and outer table, and
 * listWithFavourites builds a list sheet with favourites and other names mixed. The tests cover
 * the chosen-names page, the print-luck setting, escaping of text taken from names, and the
 * favourites page with its count limits and error messages. Each test uses a fresh Exporter, so
 * its folder and recorded launches are its own.
 */
#include "report/ResultReportExporter.h"

#include "env/AppEnvironment.h"
#include "core/report/ReportFixture.h"
#include "support/FakeFeedback.h"

#include <gtest/gtest.h>

using namespace ReportFixture;
using namespace ListFileFixture;

namespace {

// Indexed together with GRID_COLOURS by grid number 0 to 4, in the same order that getGrid,
// getItemLabel and gridMeaning take their index.
const QString GRID_NAMES[] = {QStringLiteral("天格"), QStringLiteral("人格"), QStringLiteral("地格"),
                              QStringLiteral("外格"), QStringLiteral("総格")};
// One background colour per grid, at the same index as that grid's name.
const QString GRID_COLOURS[] = {QStringLiteral("#ccffff"), QStringLiteral("#ffff99"), QStringLiteral("#ff9999"),
                                QStringLiteral("#339999"), QStringLiteral("#cc6699")};

// The block as the report's layout gives it; A is the chosen names' variant, B the favourites'.
QString expectedBlock(const NameRecord &r, int k, int n, bool variantA, bool printLuck = true)
{
    // The header row holds the family and given name, then the given reading in parentheses.
    // Variant A adds the initials, then come the sex word, the product title and "(k/n)", the
    // block's place among n blocks, e.g. "(2/3)" for the second of three.
    QString html = QStringLiteral("<div class=\"judgement\"><table border=\"0\" width=\"100%\"><tr bgcolor=\"#dd0000\">"
                                  "<td><font color=\"white\"><b>")
                   + r.getFamilyName() + r.getGivenName() + u'(' + r.getGivenReading()
                   + (variantA ? QStringLiteral(")さん&nbsp;(") + r.getInitials() + QStringLiteral(")&nbsp;")
                               : QStringLiteral(")さん&nbsp;"))
                   + (r.getSex().isFemale() ? QStringLiteral("女の子") : QStringLiteral("男の子"))
                   + QStringLiteral("&nbsp;の姓名判断結果</b></font></td><td bgcolor=\"#dd0000\" align=\"right\">"
                                    "<font color=\"white\"><b>")
                   + AppEnvironment::productTitle()
                   + QStringLiteral("(%1/%2)</b></font></td></tr></table>").arg(k).arg(n);
    html += QStringLiteral(
        "<table border=\"0\" width=\"100%\"><tr><td width=\"12%\"><table border=\"0\" width=\"12%\" height=\"105\">");
    // Appends one row per character: the character in large type and its stroke count under the
    // record's own counting method, so one kanji can show different counts in NEW_FORM and
    // OLD_FORM records.
    const auto character = [&](const KanjiEntry *entry) {
        html += QStringLiteral("<tr><td width=\"50%\" bgcolor=\"#ffccff\"><font size=\"7\"><b>") + entry->getCharacter()
                + QStringLiteral("</b></font></td><td width=\"50%\">&nbsp;")
                + QString::number(entry->getStrokes(r.getStrokeMethod())) + QStringLiteral("</td></tr>");
    };
    // Family characters come before given ones, in the order the name is written.
    for (const KanjiEntry *entry : r.getFamilyEntries().entries())
        character(entry);
    for (const KanjiEntry *entry : r.getGivenEntries())
        character(entry);
    // The last row of the left table names the counting method; NEW_FORM gets one label and every
    // other method gets the other.
    html += QStringLiteral(
                "<tr><td width=\"50%\"><font size=\"2\">算出方式</font></td><td width=\"50%\"><font size=\"2\">")
            + (r.getStrokeMethod() == CountingMethod::NEW_FORM ? QStringLiteral("新体字") : QStringLiteral("本体字"))
            + QStringLiteral("</font></td></tr></table>");
    html += QStringLiteral("</td><td width=\"88%\"><table border=\"0\" width=\"100%\">");
    // Variant B puts a non-breaking space before each bold grid value; variant A does not.
    const QString p = variantA ? QStringLiteral("<b>") : QStringLiteral("&nbsp;<b>");
    for (int i = 0; i < 5; ++i) {
        // After the grid name, variant A continues on the same line after a non-breaking space,
        // while variant B breaks the line.
        html += QStringLiteral("<tr><td width=\"7%\" bgcolor=\"") + GRID_COLOURS[i] + QStringLiteral("\"><b>")
                + GRID_NAMES[i] + (variantA ? QStringLiteral("</b>&nbsp;") : QStringLiteral("</b><br>"));
        const QString meaning = QStringLiteral("<td width=\"93%\" bgcolor=\"#ffccff\"><font color=\"black\">")
                                + r.gridMeaning(i, true) + QStringLiteral("</font></td></tr>");
        // A grid without an item label shows its number and 画 in one bold run. A labelled grid
        // shows the label on its own line only when printLuck is set, then the bare number, with
        // no 画.
        if (r.getItemLabel(i).isEmpty()) {
            html += p + QString::number(r.getGrid(i)) + QStringLiteral("画</b></td>") + meaning;
        } else {
            if (printLuck)
                html += p + r.getItemLabel(i) + QStringLiteral("</b><br>");
            html += p + QString::number(r.getGrid(i)) + QStringLiteral("</b><br></td>") + meaning;
        }
    }
    return html + QStringLiteral("</table></td></tr></table></div>");
}

// The font stack written into the body style of the page head; it must match the exporter's
// exactly, since whole pages are compared.
const QString FONTS = QStringLiteral("font-family:'ヒラギノ角ゴ Pro W3','Hiragino Kaku Gothic Pro','メイリオ',Meiryo,"
                                     "'ＭＳ Ｐゴシック',sans-serif;");

// Both judgement pages: the same head, then the blocks in one table.
QString expectedJudgementPage(const QString &blocks)
{
    // The meta charset comes first in the head, ahead of the style sheet. The @page and .judgement
    // rules keep each block whole across printed pages and stop wrapping in inner cells, except in
    // the 93% meaning cell.
    return QStringLiteral("<html><head><meta charset=\"UTF-8\"><meta http-equiv=\"Content-Language\" content=\"ja\">"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                          "<style TYPE=text/css>body { ")
           + FONTS
           + QStringLiteral("} @page { size: A4; margin: 12mm 10mm; } "
                            ".judgement { break-inside: avoid; page-break-inside: avoid; } "
                            ".judgement td td { white-space: nowrap; } "
                            ".judgement td td[width=\"93%\"] { white-space: normal; }</style>"
                            "<title>姓名判断結果</title></head><body text=\"black\">"
                            "<table border=\"0\" width=\"100%\"><tr bgcolor=\"white\"><td>")
           + blocks + QStringLiteral("</td></tr></table></body></html>");
}

// Inserts each other name at index 2i+1, clamped to the end. For (3, 2): [T,T,T] becomes
// [T,F,T,T], then [T,F,T,F,T]. For (0, 3) every insert lands at the end, giving three
// non-favourites.
NameListSheet listWithFavourites(int favourites, int others)
{
    // The other names stand between the favourites.
    std::vector<bool> flags(std::size_t(favourites), true);
    for (int i = 0; i < others; ++i)
        flags.insert(flags.begin() + std::min(std::ptrdiff_t(2 * i + 1), std::ptrdiff_t(flags.size())), false);
    NameListSheet list;
    // Given names follow i % 3 (MI at i = 0, 3, 6…, HANA otherwise). Odd positions are female, and
    // the counting method code alternates between 1 and 2, so the favourites vary in sex and
    // method.
    for (std::size_t i = 0; i < flags.size(); ++i)
        list.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({i % 3 ? HANA : MI}),
                           i % 2 ? Sex::FEMALE : Sex::MALE, countingMethodFromCode(1 + int(i % 2)), flags[i]);
    return list;
}

} // namespace

// Three records: the same name under both counting methods plus a female name. They are numbered
// 1/3 to 3/3 in the order given, all in variant A.
TEST(JudgementReport, ChosenNamesPageNumbersEveryName)
{
    Exporter e;
    const std::vector<NameRecordPtr> records{
        yamadaTaro(CountingMethod::NEW_FORM), yamadaTaro(CountingMethod::OLD_FORM),
        record(family({TA}, QStringLiteral("だ")), given({MI, KO}), Sex::FEMALE, CountingMethod::OLD_FORM)};
    // An empty optional means no page was written.
    const auto path = e.exporter.writeReportFile(records);
    ASSERT_TRUE(path);
    EXPECT_TRUE(QFileInfo(*path).fileName().startsWith(u"selected"));
    EXPECT_TRUE(path->endsWith(u".htm"));
    EXPECT_EQ(readText(*path),
              expectedJudgementPage(expectedBlock(*records[0], 1, 3, true) + expectedBlock(*records[1], 2, 3, true)
                                    + expectedBlock(*records[2], 3, 3, true)));
    EXPECT_TRUE(readText(*path).contains(u"(1/3)") && readText(*path).contains(u"(3/3)"));
}

TEST(JudgementReport, WithoutPrintLuckTheGridsShowOnlyTheirNumbers)
{
    Exporter e;
    // Only for this test; SettingsOverride puts every setting back to its default when it goes out
    // of scope.
    const SettingsOverride printLuck(SettingKey::PRINT_LUCK, 0);
    const NameRecordPtr taro = yamadaTaro();
    const auto path = e.exporter.writeReportFile({taro});
    ASSERT_TRUE(path);
    const QString page = readText(*path);
    EXPECT_EQ(page, expectedJudgementPage(expectedBlock(*taro, 1, 1, true, false)));
    // No labelled grid may show its label as a bold run of its own.
    for (int grid = 0; grid < 5; ++grid) {
        if (!taro->getItemLabel(grid).isEmpty()) {
            EXPECT_FALSE(page.contains(QStringLiteral("<b>") + taro->getItemLabel(grid) + QStringLiteral("</b>")))
                << grid;
        }
    }
    // This holds only if every grid of this record carries a label, because an unlabelled grid
    // writes its number and 画 closed by </b>.
    EXPECT_FALSE(page.contains(u"画</b>"));
}

TEST(JudgementReport, TextFromNamesIsEscaped)
{
    Exporter e;
    // The entry's character is "<i>" and its reading is "\"&". It serves as both the family and
    // the given name, so each must come out escaped.
    const KanjiEntry tag(1, 3, 3, QStringLiteral("\"&"), QStringLiteral("<i>"), KanjiEntry::NAME_KANJI);
    FamilyNameEntry family;
    family.add(&tag);
    family.setReading(QStringLiteral("<"));
    const auto path = e.exporter.writeReportFile(
        {record(family, NameEntry{&tag}, Sex::MALE, CountingMethod::NEW_FORM)});
    ASSERT_TRUE(path);
    const QString page = readText(*path);
    EXPECT_FALSE(page.contains(u"<i>"));
    // The family and given characters are joined, then the given reading follows in parentheses,
    // each with its markup characters escaped.
    EXPECT_TRUE(page.contains(u"<b>&lt;i&gt;&lt;i&gt;(&quot;&amp;)さん"));
    EXPECT_TRUE(page.contains(u"<font size=\"7\"><b>&lt;i&gt;</b>"));
}

TEST(JudgementReport, FavouritesPageHoldsTheFavouritesInListOrder)
{
    // Recorded calls stay empty when the page is written without any message.
    FakeFeedback feedback;
    Exporter e;
    // Three favourites with two other names between them; getFavourites is expected to return them
    // in list order.
    const NameListSheet list = listWithFavourites(3, 2);
    const std::vector<NameRecordPtr> favourites = list.getFavourites();
    ASSERT_EQ(favourites.size(), 3u);
    // The favourites page uses variant B: no initials, and grid names break onto their own line.
    const auto path = e.exporter.showFavouritesInBrowser(list);
    ASSERT_TRUE(path);
    EXPECT_TRUE(QFileInfo(*path).fileName().startsWith(u"check"));
    EXPECT_TRUE(path->endsWith(u".htm"));
    EXPECT_EQ(readText(*path), expectedJudgementPage(expectedBlock(*favourites[0], 1, 3, false)
                                                     + expectedBlock(*favourites[1], 2, 3, false)
                                                     + expectedBlock(*favourites[2], 3, 3, false)));
    EXPECT_TRUE(feedback.calls.empty());
}

TEST(JudgementReport, FavouritesPageRefusals)
{
    struct Case
    {
        int favourites;
        bool written;
        QString error;
    };
    // With the settings as they stand, zero favourites and 21 favourites are refused, each with
    // its own message, while 20 are written.
    const Case cases[] = {
        {0, false,
         QStringLiteral("おなまえリストシートで現在お気に入りとして選択されている名前は存在しません。\n"
                        "そのため姓名判断結果を表示できません。")},
        {20, true, QString()},
        {21, false,
         QStringLiteral("設定シートで指定している\n印刷可能名前数は20です。現在お気に入りとして選択されている名前数は21"
                        "です。そのため作成を中止しました。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.favourites << " favourites");
        FakeFeedback feedback;
        Exporter e;
        // Three non-favourites are always mixed in, so only the favourite count decides the
        // outcome.
        const auto path = e.exporter.showFavouritesInBrowser(listWithFavourites(c.favourites, 3));
        EXPECT_EQ(bool(path), c.written) << c.favourites;
        // A refused page leaves no file behind in the folder; an accepted one leaves exactly one.
        EXPECT_EQ(QDir(e.folder.path()).entryList(QDir::Files).size(), c.written ? 1 : 0) << c.favourites;
        if (c.written) {
            EXPECT_TRUE(feedback.calls.empty());
        } else {
            // A refusal raises exactly one showError, with the case's text and the error title.
            ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
            EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].text, c.error);
            EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].title, QStringLiteral("エラー"));
        }
    }
}
