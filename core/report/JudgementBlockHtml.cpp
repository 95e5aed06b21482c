/*
 * Writes one name's judgement as an HTML block: a title bar, a column of the characters with their
 * stroke counts, and a table of the grids with their numbers and meanings. One entry point takes a
 * single record for chosen names, the other a list position for favourites. The variant changes
 * the title and the spacing only. Blocks are appended to the caller's string, so several names
 * build one page.
 */
#include "report/JudgementBlockHtml.h"

#include "env/AppEnvironment.h"
#include "report/HtmlEscape.h"
#include "settings/Settings.h"

namespace {

enum class Variant { CHOSEN_NAMES, FAVOURITES };

void appendTitleBar(QString &out, const NameRecord &record, int k, int n, Variant variant)
{
    out += QStringLiteral(R"(<table border="0" width="100%"><tr bgcolor="#dd0000"><td><font color="white"><b>)");
    out += escapeHtml(record.getFamilyName());
    out += escapeHtml(record.getGivenName());
    out += u'(';
    out += escapeHtml(record.getGivenReading());
    // Only chosen names show initials, and getInitials throws std::logic_error for a record with
    // no given-name entry.
    if (variant == Variant::CHOSEN_NAMES) {
        out += QStringLiteral(")さん&nbsp;(");
        out += escapeHtml(record.getInitials());
        out += QStringLiteral(")&nbsp;");
    } else {
        out += QStringLiteral(")さん&nbsp;");
    }
    // Any nonzero sex code is written as 男の子, and zero as 女の子.
    out += record.getSexCode() != 0 ? QStringLiteral("男の子") : QStringLiteral("女の子");
    out += QStringLiteral(
        R"(&nbsp;の姓名判断結果</b></font></td><td bgcolor="#dd0000" align="right"><font color="white"><b>)");
    out += AppEnvironment::productTitle();
    // The position in the title: k=3 and n=10 give "(3/10)".
    out += u'(' + QString::number(k) + u'/' + QString::number(n);
    out += QStringLiteral(R"()</b></font></td></tr></table>)");
}

void appendCharacterRow(QString &out, const KanjiEntry &entry, CountingMethod method)
{
    out += QStringLiteral(R"(<tr><td width="50%" bgcolor="#ffccff"><font size="7"><b>)");
    out += escapeHtml(entry.getCharacter());
    out += QStringLiteral(R"(</b></font></td><td width="50%">&nbsp;)");
    out += QString::number(entry.getStrokes(method));
    out += QStringLiteral("</td></tr>");
}

void appendCharacterColumn(QString &out, const NameRecord &record)
{
    // Opens the outer table, its first cell and an inner table, but closes only the inner one.
    // appendGridColumn ends that cell and closes the rest, so the two must run in this order.
    out += QStringLiteral(
        R"(<table border="0" width="100%"><tr><td width="12%"><table border="0" width="12%" height="105">)");
    const CountingMethod method = record.getStrokeMethod();
    for (const KanjiEntry *entry : record.getFamilyEntries().entries())
        appendCharacterRow(out, *entry, method);
    for (const KanjiEntry *entry : record.getGivenEntries())
        appendCharacterRow(out, *entry, method);
    out += QStringLiteral(R"(<tr><td width="50%"><font size="2">算出方式</font></td><td width="50%"><font size="2">)");
    out += countingMethodName(method);
    out += QStringLiteral("</font></td></tr>");
    out += QStringLiteral("</table>");
}

void appendGridColumn(QString &out, const NameRecord &record, Variant variant)
{
    const bool printLuck = Settings::getInstance().isOn(SettingKey::PRINT_LUCK);
    const QString bold = variant == Variant::CHOSEN_NAMES ? QStringLiteral("<b>") : QStringLiteral("&nbsp;<b>");
    const QString meaningCell = QStringLiteral(R"(<td width="93%" bgcolor="#ffccff"><font color="black">)");

    out += QStringLiteral(R"(</td><td width="88%"><table border="0" width="100%">)");
    for (int grid = 0; grid < FiveGridCalculator::GRID_COUNT; ++grid) {
        out += QStringLiteral(R"(<tr><td width="7%" bgcolor=")");
        // GRID_COLORS and GRID_NAMES are indexed by grid, so each needs GRID_COUNT entries.
        out += NameListSheet::GRID_COLORS[std::size_t(grid)];
        out += QStringLiteral(R"("><b>)");
        out += NameListSheet::GRID_NAMES[std::size_t(grid)];
        out += variant == Variant::CHOSEN_NAMES ? QStringLiteral("</b>&nbsp;") : QStringLiteral("</b><br>");
        const QString &levelName = record.getItemLabel(grid);
        const QString number = QString::number(record.getGrid(grid));
        // A grid with a label shows the label above its number when PRINT_LUCK is on; a grid
        // without one shows its number followed by 画.
        if (!levelName.isEmpty()) {
            if (printLuck)
                out += bold + levelName + QStringLiteral("</b><br>");
            out += bold + number + QStringLiteral("</b><br></td>");
        } else {
            out += bold + number + QStringLiteral("画</b></td>");
        }
        // The long meaning text is taken from FortuneTables for the grid's number.
        out += meaningCell + record.gridMeaning(grid, true) + QStringLiteral("</font></td></tr>");
    }
    out += QStringLiteral("</table></td></tr></table>");
}

void appendBlock(QString &out, const NameRecord &record, int k, int n, Variant variant)
{
    // One element per name, which the page's print style keeps on one page.
    out += QStringLiteral(R"(<div class="judgement">)");
    appendTitleBar(out, record, k, n, variant);
    appendCharacterColumn(out, record);
    appendGridColumn(out, record, variant);
    out += QStringLiteral("</div>");
}

} // namespace

void JudgementBlockHtml::buildJudgementHtml(QString &writer, const NameRecord &record, int k, int n)
{
    appendBlock(writer, record, k, n, Variant::CHOSEN_NAMES);
}

void JudgementBlockHtml::appendJudgementHtml(QString &writer, const NameListSheet &list, int position, int k, int n)
{
    // A position with no record appends nothing; k and n are written as passed.
    if (const NameRecordPtr record = list.getRecord(position))
        appendBlock(writer, *record, k, n, Variant::FAVOURITES);
}
