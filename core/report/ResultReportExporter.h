#pragma once

#include "list/NameListSheet.h"
#include "report/BrowserLauncher.h"
#include "report/TemporaryPageFiles.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The program's report pages and its outlet to the browser: it writes the HTML report pages into the
// temporary folder (removed when the exporter dies) and opens pages and web addresses in the system
// browser. The program uses the one instance of AppServices::reportExporter; tests make their own.
class ResultReportExporter
{
public:
    ResultReportExporter(std::unique_ptr<BrowserLauncher> launcher, const QString &temporaryFolder);
    ResultReportExporter(const ResultReportExporter &) = delete;
    ResultReportExporter &operator=(const ResultReportExporter &) = delete;

    // The judgement report of the names, "selected….htm"; none when it could not be written.
    std::optional<QString> writeReportFile(const std::vector<NameRecordPtr> &records);
    // The judgement report of the list's favourites, "check….htm". None after an error box when the
    // list has no favourite or more than the setting WARNING_PRINT_NUM, and none when it could not be
    // written.
    std::optional<QString> showFavouritesInBrowser(const NameListSheet &list);
    // The printing table of the list's favourites, "listsheet….html"; none when it could not be written.
    std::optional<QString> exportHtml(const NameListSheet &list);

    // Opens a web address or an absolute file path in the system browser; reports nothing when none
    // starts. An empty text or one that begins with "-" is not passed on.
    void openInBrowser(const QString &text);
    void setBrowserLauncher(std::unique_ptr<BrowserLauncher> launcher) { m_launcher = std::move(launcher); }

private:
    std::optional<QString> writePage(const QString &prefix, const QString &suffix, const QString &html);

    std::unique_ptr<BrowserLauncher> m_launcher;
    TemporaryPageFiles m_pages;
};
