/*
 * Each report entry point builds its page text through ReportPages and hands it to writePage,
 * which stores the text as UTF-8 in a new temporary page file. The optional path each one returns
 * is what a caller then passes to openInBrowser. openInBrowser turns a text into a platform
 * command through BrowserCommand and runs it through the launcher, which may be replaced or
 * absent.
 */
#include "report/ResultReportExporter.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "report/BrowserCommand.h"
#include "report/ReportPages.h"
#include "settings/Settings.h"

ResultReportExporter::ResultReportExporter(std::unique_ptr<BrowserLauncher> launcher, const QString &temporaryFolder)
    : m_launcher(std::move(launcher))
    , m_pages(temporaryFolder)
{
}

std::optional<QString> ResultReportExporter::writeReportFile(const std::vector<NameRecordPtr> &records)
{
    return writePage(QStringLiteral("selected"), QStringLiteral(".htm"), ReportPages::chosenNamesReport(records));
}

std::optional<QString> ResultReportExporter::showFavouritesInBrowser(const NameListSheet &list)
{
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    const int count = list.favouriteCount();
    // An empty favourites list and one larger than the setting's limit each show an error box and
    // write no page.
    if (count == 0) {
        feedback.showError(
            QStringLiteral("おなまえリストシートで現在お気に入りとして選択されている名前は存在しません。\n"
                           "そのため姓名判断結果を表示できません。"),
            QStringLiteral("エラー"));
        return std::nullopt;
    }
    // The limit is read from the settings at each call, so a change takes effect on the next
    // report.
    const int printable = Settings::getInstance().value(SettingKey::WARNING_PRINT_NUM);
    if (count > printable) {
        feedback.showError(
            QStringLiteral("設定シートで指定している\n印刷可能名前数は%1です。"
                           "現在お気に入りとして選択されている名前数は%2です。そのため作成を中止しました。")
                .arg(printable)
                .arg(count),
            QStringLiteral("エラー"));
        return std::nullopt;
    }
    return writePage(QStringLiteral("check"), QStringLiteral(".htm"), ReportPages::favouritesReport(list));
}

std::optional<QString> ResultReportExporter::exportHtml(const NameListSheet &list)
{
    return writePage(QStringLiteral("listsheet"), QStringLiteral(".html"), ReportPages::favouritesTable(list));
}

void ResultReportExporter::openInBrowser(const QString &text)
{
    // The browser would read a text that begins with "-" as one of its options.
    if (text.isEmpty() || text.startsWith(u'-'))
        return;
    const BrowserCommand command = BrowserCommand::forText(AppEnvironment::osKind(), text);
    // Without a launcher the command is built but nothing starts, and no error is shown.
    if (m_launcher)
        m_launcher->start(command.program, command.arguments);
}

std::optional<QString> ResultReportExporter::writePage(const QString &prefix, const QString &suffix,
                                                       const QString &html)
{
    // The text is written as UTF-8 bytes, the encoding the pages declare in their head.
    return m_pages.write(prefix, suffix, html.toUtf8());
}
