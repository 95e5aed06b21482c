#include "report/ReportPages.h"

#include "env/AppEnvironment.h"
#include "report/HtmlEscape.h"
#include "report/JudgementBlockHtml.h"
#include "settings/Settings.h"

#include <QStringList>

namespace {

const QString FONT_FAMILIES = QStringLiteral(
    "font-family:'ヒラギノ角ゴ Pro W3','Hiragino Kaku Gothic Pro','メイリオ',Meiryo,'ＭＳ Ｐゴシック',sans-serif;");
const QString CONTENT_TYPE_METAS = QStringLiteral(
    R"(<meta http-equiv="Content-Language" content="ja"><meta http-equiv="Content-Type" content="text/html; charset=)");
const QString JUDGEMENT_BODY_START = QStringLiteral(R"(<table border="0" width="100%"><tr bgcolor="white"><td>)");
const QString JUDGEMENT_END = QStringLiteral("</td></tr></table></body></html>");

// Printed from the browser, a page is Japanese paper, whatever the browser's default.
const QString PAGE_STYLE = QStringLiteral("@page { size: A4; margin: 12mm 10mm; }");
// A name's judgement stays on one page where it fits. Its characters, counts, grid labels and counting method
// are short words that read wrong broken over two lines; only the meanings (the 93 % cells) wrap. The title bar
// keeps its own wrapping, since a long name with its reading may be wider than the paper.
const QString JUDGEMENT_STYLE = PAGE_STYLE
                                + QStringLiteral(" .judgement { break-inside: avoid; page-break-inside: avoid; }"
                                                 " .judgement td td { white-space: nowrap; }"
                                                 " .judgement td td[width=\"93%\"] { white-space: normal; }");
// Every cell of the table is a short word or number that reads wrong broken over two lines.
const QString TABLE_STYLE = PAGE_STYLE + QStringLiteral(" td { white-space: nowrap; }");

// The character set first, where a browser looks for it before it reads anything else; then the metas,
// the style sheet and the title. The pages are always written as UTF-8.
QString headOf(const QString &title, const QString &printStyle)
{
    return QStringLiteral(R"(<html><head><meta charset="UTF-8">)") + CONTENT_TYPE_METAS + AppEnvironment::charset()
           + QStringLiteral(R"("><style TYPE=text/css>)") + QStringLiteral("body { ") + FONT_FAMILIES
           + QStringLiteral("} ") + printStyle + QStringLiteral("</style>") + QStringLiteral("<title>") + title
           + QStringLiteral("</title></head>");
}

class TableRow
{
public:
    explicit TableRow(bool coloured)
        : m_coloured(coloured)
    {
    }

    QString attribute(const Rgb &colour) const
    {
        return m_coloured ? QStringLiteral("bgcolor=\"") + AppEnvironment::colorToHex(colour) + u'"' : QString();
    }

    void addCell(const QString &text, const QString &attribute) { m_cells.append(attribute + u'>' + text); }
    QString html() const
    {
        return QStringLiteral("<tr><td ") + m_cells.join(QStringLiteral("</td><td ")) + QStringLiteral("</td></tr>");
    }

private:
    bool m_coloured;
    QStringList m_cells;
};

QString favouriteRow(const NameRecord &record, bool coloured)
{
    TableRow row(coloured);
    const QString plain = row.attribute(AppEnvironment::ROW_PLAIN_COLOR);
    const auto levelCell = [&](int item) {
        row.addCell(record.getItemLabel(item), row.attribute(AppEnvironment::levelColor(record.getLevel(item))));
    };
    row.addCell(escapeHtml(record.getFamilyName()), plain);
    row.addCell(escapeHtml(record.getGivenName()), plain);
    row.addCell(escapeHtml(record.getGivenReading()), plain);
    levelCell(FiveGridCalculator::HEAVEN_PERSON);
    levelCell(FiveGridCalculator::PERSON_EARTH);
    for (int grid = 0; grid < FiveGridCalculator::GRID_COUNT; ++grid)
        levelCell(grid);
    row.addCell(record.getYinYangText(), row.attribute(AppEnvironment::yinYangColor(record.getYinYangCode())));
    const int score = record.getScoreBoxed();
    row.addCell(QString::number(score), row.attribute(AppEnvironment::levelColor(score / 10)));
    const int sexCode = record.getSexCode();
    row.addCell(sexCode != 0 ? QStringLiteral("男") : QStringLiteral("女"),
                row.attribute(AppEnvironment::sexColor(sexCode)));
    const CountingMethod method = record.getStrokeMethod();
    row.addCell(countingMethodName(method), row.attribute(AppEnvironment::methodColor(countingMethodCode(method))));
    row.addCell(escapeHtml(record.getInitials()), QString());
    return row.html();
}

} // namespace

QString ReportPages::chosenNamesReport(const std::vector<NameRecordPtr> &records)
{
    QString page = headOf(QStringLiteral("姓名判断結果"), JUDGEMENT_STYLE) + QStringLiteral(R"(<body text="black">)")
                   + JUDGEMENT_BODY_START;
    const int n = int(records.size());
    for (int k = 1; k <= n; ++k)
        JudgementBlockHtml::buildJudgementHtml(page, *records[std::size_t(k - 1)], k, n);
    return page + JUDGEMENT_END;
}

QString ReportPages::favouritesReport(const NameListSheet &list)
{
    QString page = headOf(QStringLiteral("姓名判断結果"), JUDGEMENT_STYLE) + QStringLiteral(R"(<body text="black">)")
                   + JUDGEMENT_BODY_START;
    const int n = list.favouriteCount();
    int k = 0;
    for (int position = 0; position < list.size(); ++position)
        if (list.getRecord(position)->getFavourite())
            JudgementBlockHtml::appendJudgementHtml(page, list, position, ++k, n);
    return page + JUDGEMENT_END;
}

QString ReportPages::favouritesTable(const NameListSheet &list)
{
    const bool coloured = Settings::getInstance().isOn(SettingKey::LISTSHEET_BACKGROUND);
    QString page = headOf(QStringLiteral("おなまえリストシート"), TABLE_STYLE)
                   + QStringLiteral(R"(<body text="black"><table border="1" width="100%">)");
    page += QStringLiteral("<tr ") + TableRow(coloured).attribute(AppEnvironment::HTML_BACKGROUND_COLOR)
            + QStringLiteral("><td>姓</td><td>名</td><td>読み</td><td>天人例外</td><td>人地例外</td>"
                             "<td>天格</td><td>人格</td><td>地格</td><td>外格</td><td>総格</td><td>陰陽</td>"
                             "<td>スコア</td><td>性別</td><td>方式</td><td>イニシャル</td></tr>");
    for (const NameRecordPtr &record : list)
        if (record->getFavourite())
            page += favouriteRow(*record, coloured);
    return page + QStringLiteral("</table></body></html>");
}
