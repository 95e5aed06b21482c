/*
 * Tests the HTML list sheet export. exportHtml writes a file whose name starts with "listsheet"
 * and ends in ".html". The file holds a header row and then one row per favourite record, in list
 * order. With LISTSHEET_BACKGROUND at 1, the cells carry bgcolor attributes; at 0, each tag keeps
 * an empty attribute slot. The expected page is put together from HEAD, the header cells,
 * expectedRow and END, and it is compared whole, so any change to the markup order breaks it.
 */
#include "report/ResultReportExporter.h"

#include "env/AppEnvironment.h"
#include "core/report/ReportFixture.h"

#include <gtest/gtest.h>

using namespace ReportFixture;
using namespace ListFileFixture;

namespace {

// Everything up to the opening table tag; the header row's "<tr " and its attribute are added by
// each test.
const QString HEAD = QStringLiteral(
    "<html><head><meta charset=\"UTF-8\"><meta http-equiv=\"Content-Language\" content=\"ja\">"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"><style TYPE=text/css>body { "
    "font-family:'ヒラギノ角ゴ Pro W3','Hiragino Kaku Gothic Pro','メイリオ',Meiryo,'ＭＳ Ｐゴシック',sans-serif;} "
    "@page { size: A4; margin: 12mm 10mm; } td { white-space: nowrap; }</style>"
    "<title>おなまえリストシート</title></head><body text=\"black\"><table border=\"1\" width=\"100%\">");
// Starts with ">" to close the header row's tag, whose attribute depends on the setting.
const QString HEADER_CELLS = QStringLiteral(
    "><td>姓</td><td>名</td><td>読み</td><td>天人例外</td><td>人地例外</td><td>天格</td><td>人格</td><td>地格</td>"
    "<td>外格</td><td>総格</td><td>陰陽</td><td>スコア</td><td>性別</td><td>方式</td><td>イニシャル</td></tr>");
const QString END = QStringLiteral("</table></body></html>");

QString colour(const Rgb &rgb)
{
    // An attribute such as bgcolor="…" from the colour's hex text.
    return QStringLiteral("bgcolor=\"") + rgb.toHex() + u'"';
}

// The row of a name: its cells in order, each with the attribute given.
QString expectedRow(const NameRecord &r, bool coloured)
{
    // Uncoloured cells get an empty attribute, which leaves "<td >" in the page.
    const auto attribute = [&](const Rgb &rgb) { return coloured ? colour(rgb) : QString(); };
    // A fortune cell is coloured by the level of its item and shows the item's label.
    const auto level = [&](int item) {
        return attribute(AppEnvironment::levelColor(r.getLevel(item))) + u'>' + r.getItemLabel(item);
    };
    // The cells run: the names and reading in white, items 5 and 6, items 0 to 4, yin-yang, the
    // score coloured by score / 10 (57 gives level 5), sex, method, and finally initials with no
    // attribute.
    QStringList cells{
        attribute(Rgb{0xFF, 0xFF, 0xFF}) + u'>' + r.getFamilyName(),
        attribute(Rgb{0xFF, 0xFF, 0xFF}) + u'>' + r.getGivenName(),
        attribute(Rgb{0xFF, 0xFF, 0xFF}) + u'>' + r.getGivenReading(),
        level(5),
        level(6),
        level(0),
        level(1),
        level(2),
        level(3),
        level(4),
        attribute(AppEnvironment::yinYangColor(r.getYinYangCode())) + u'>' + r.getYinYangText(),
        attribute(AppEnvironment::levelColor(r.getScoreBoxed() / 10)) + u'>' + QString::number(r.getScoreBoxed()),
        attribute(AppEnvironment::sexColor(r.getSexCode()))
            + (r.getSex().isFemale() ? QStringLiteral(">女") : QStringLiteral(">男")),
        attribute(AppEnvironment::methodColor(r.getStrokeMethodBoxed()))
            + (r.getStrokeMethod() == CountingMethod::NEW_FORM ? QStringLiteral(">新体字") : QStringLiteral(">本体字")),
        u'>' + r.getInitials(),
    };
    // Joining with "</td><td " puts each cell's attribute text right after "<td ".
    return QStringLiteral("<tr><td ") + cells.join(QStringLiteral("</td><td ")) + QStringLiteral("</td></tr>");
}

} // namespace

TEST(FavouritesTable, OneRowPerFavouriteWithOrWithoutColours)
{
    NameListSheet list;
    // Records 0 and 2 are favourites and record 1 is not.
    list.addLoadedName(family({YAMA, TA}, QStringLiteral("やまだ")), given({FUTO, RO}), Sex::MALE,
                       CountingMethod::NEW_FORM, true);
    list.addLoadedName(family({YAMA, TA}, QStringLiteral("やまだ")), given({KO}), Sex::MALE, CountingMethod::NEW_FORM,
                       false);
    list.addLoadedName(family({YAMA, TA}, QStringLiteral("やまだ")), given({HANA}), Sex::FEMALE,
                       CountingMethod::OLD_FORM, true);

    for (const bool coloured : {true, false}) {
        Exporter e;
        // The setting holds only for this pass of the loop.
        const SettingsOverride background(SettingKey::LISTSHEET_BACKGROUND, coloured ? 1 : 0);
        const auto path = e.exporter.exportHtml(list);
        ASSERT_TRUE(path);
        EXPECT_TRUE(QFileInfo(*path).fileName().startsWith(u"listsheet"));
        EXPECT_TRUE(path->endsWith(u".html"));
        const QString headerRow = QStringLiteral("<tr ") + (coloured ? colour(Rgb{0xFF, 0xFF, 0xFF}) : QString());
        // Only favourites 0 and 2 appear, in list order.
        EXPECT_EQ(readText(*path), HEAD + headerRow + HEADER_CELLS + expectedRow(*list.getRecord(0), coloured)
                                       + expectedRow(*list.getRecord(2), coloured) + END)
            << coloured;
    }
}

TEST(FavouritesTable, WithoutColoursEveryTagHasAnEmptyAttribute)
{
    Exporter e;
    const SettingsOverride background(SettingKey::LISTSHEET_BACKGROUND, 0);
    NameListSheet list;
    list.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({MI}), Sex::FEMALE, CountingMethod::OLD_FORM,
                       true);
    const QString page = readText(e.exporter.exportHtml(list).value());
    EXPECT_FALSE(page.contains(u"bgcolor"));
    EXPECT_TRUE(page.contains(u"<tr ><td>姓</td>"));
    // The header uses "<td>" with no space, so all 15 "<td >" tags belong to the one data row.
    EXPECT_EQ(page.count(u"<td >"), 15);
}

TEST(FavouritesTable, ListWithoutFavouritesHasTheHeaderOnly)
{
    Exporter e;
    NameListSheet list;
    list.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({MI}), Sex::FEMALE, CountingMethod::OLD_FORM,
                       false);
    // Without an override the header row still carries the white bgcolor, and a list with no
    // favourites has no data rows.
    EXPECT_EQ(readText(e.exporter.exportHtml(list).value()),
              HEAD + QStringLiteral("<tr ") + colour(Rgb{0xFF, 0xFF, 0xFF}) + HEADER_CELLS + END);
}

TEST(FavouritesTable, NamesAreEscaped)
{
    Exporter e;
    // A character "&" appears in both the family and the given name cell, so it is escaped twice.
    const KanjiEntry amp(1, 3, 3, QStringLiteral("あ"), QStringLiteral("&"), KanjiEntry::NAME_KANJI);
    FamilyNameEntry family;
    family.add(&amp);
    family.setReading(QStringLiteral("あ"));
    NameListSheet list;
    list.addLoadedName(family, NameEntry{&amp}, Sex::FEMALE, CountingMethod::NEW_FORM, true);
    const QString page = readText(e.exporter.exportHtml(list).value());
    EXPECT_EQ(page.count(u">&amp;</td>"), 2);
}
