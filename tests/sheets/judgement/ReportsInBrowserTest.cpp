// The HTML pages the sheets write, opened in a real browser (headless Chromium): each page renders
// to a screenshot, loads without a missing resource or a script error, and shows every name's five
// grids in its text.
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "report/ResultReportExporter.h"
#include "support/BrowserLayout.h"
#include "support/FakeFeedback.h"

#include "JudgementFixture.h"
#include "core/report/ReportFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct BrowserRun
{
    QString dom;
    QString log;
    QImage screenshot;
};

// One headless run per question: the screenshot, then the document as the browser built it. The
// console log goes to standard error, where script errors show as CONSOLE lines.
BrowserRun openInChromium(const QString &browser, const QString &page, const QString &scratch)
{
    const QStringList common = BrowserLayout::arguments(scratch, 1024, 768);
    const QString url = QUrl::fromLocalFile(page).toString();
    BrowserRun run;
    const QString shot = scratch + QStringLiteral("/shot.png");
    QProcess process;
    process.start(browser, common + QStringList{QStringLiteral("--screenshot=") + shot, url});
    process.waitForFinished(120000);
    run.log = QString::fromUtf8(process.readAllStandardError());
    run.screenshot = QImage(shot);
    QFile::remove(shot);
    process.start(browser, common + QStringList{QStringLiteral("--dump-dom"), url});
    process.waitForFinished(120000);
    run.dom = QString::fromUtf8(process.readAllStandardOutput());
    run.log += QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString textOf(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// The text of a name's part of a report: from its title to the next name's title.
QString blockOf(const QString &text, const NameRecord &record, const QStringList &allTitles)
{
    const QString title = record.getFamilyName() + record.getGivenName() + u'(' + record.getGivenReading() + u')';
    const qsizetype start = text.indexOf(title);
    if (start < 0)
        return {};
    qsizetype end = text.size();
    for (const QString &other : allTitles) {
        const qsizetype at = text.indexOf(other, start + title.size());
        if (other != title && at >= 0)
            end = std::min(end, at);
    }
    return text.mid(start, end - start);
}

QStringList titles(const std::vector<NameRecordPtr> &records)
{
    QStringList all;
    for (const NameRecordPtr &record : records)
        all.append(record->getFamilyName() + record->getGivenName() + u'(' + record->getGivenReading() + u')');
    return all;
}

// A page from the file system loads its pictures, scripts and style sheets from beside it: each one
// the built document refers to must be there and, for a picture, readable.
void expectResourcesPresent(const QString &dom, const QString &page)
{
    static const QRegularExpression references(QStringLiteral("(?:src|href)=\"([^\"#]+)\""));
    const QUrl base = QUrl::fromLocalFile(page);
    for (auto match = references.globalMatch(dom); match.hasNext();) {
        const QUrl target = base.resolved(QUrl(match.next().captured(1)));
        if (!target.isLocalFile())
            continue;
        const QString path = target.toLocalFile();
        EXPECT_TRUE(QFileInfo(path).isFile()) << "missing " << path.toStdString() << " in " << page.toStdString();
        if (path.endsWith(QStringLiteral(".gif")) || path.endsWith(QStringLiteral(".png"))
            || path.endsWith(QStringLiteral(".jpg"))) {
            EXPECT_FALSE(QImage(path).isNull()) << "unreadable " << path.toStdString();
        }
    }
}

void expectCleanLoad(const BrowserRun &run, const QString &page)
{
    EXPECT_FALSE(run.screenshot.isNull()) << page.toStdString() << "\n" << run.log.toStdString();
    EXPECT_GE(run.screenshot.width(), 1000);
    EXPECT_FALSE(run.log.contains(QStringLiteral(":CONSOLE"))) << "console message in " << page.toStdString() << "\n"
                                                               << run.log.toStdString();
    ASSERT_FALSE(run.dom.isEmpty());
    expectResourcesPresent(run.dom, page);
}

void expectGridsOfEveryName(const QString &text, const std::vector<NameRecordPtr> &records)
{
    const QStringList all = titles(records);
    for (const NameRecordPtr &record : records) {
        const QString block = blockOf(text, *record, all);
        ASSERT_FALSE(block.isEmpty()) << record->getGivenName().toStdString();
        for (int grid = 0; grid < FiveGridCalculator::GRID_COUNT; ++grid) {
            const QString name = NameListSheet::GRID_NAMES[std::size_t(grid)].toString();
            const QRegularExpression shown(name + QStringLiteral(" (\\S+ )?") + QString::number(record->getGrid(grid))
                                           + QStringLiteral("\\b"));
            EXPECT_TRUE(shown.match(block).hasMatch())
                << name.toStdString() << " of " << record->getGivenName().toStdString() << ": " << block.toStdString();
        }
    }
}

// Every cell of the pages but the meanings of the grids (the judgement pages' only long texts, in their 93 %
// cells) and those that hold a table.
const QString JUDGEMENT_SHORT_CELLS = QStringLiteral(R"(td:not([width="93%"]):not(:has(td)))");

// The four names of the judgement fixture, the exporter handing its pages to a recorder instead of a browser,
// and the browser that opens them.
class ReportsInBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(browser.isEmpty()) << "Debian's chromium package is needed: run scripts/setup";
        exporter.setBrowserLauncher(std::make_unique<ReportFixture::RecordingLauncher>(launches));
    }
    // No browser starts after the test, and nothing records into the launches the fixture takes with it.
    void TearDown() override { exporter.setBrowserLauncher(nullptr); }

    const QString browser = BrowserLayout::browser();
    FakeFeedback feedback;
    std::vector<ReportFixture::Launch> launches;
    ResultReportExporter &exporter = AppServices::reportExporter();
    const ListFixture::Characters c;
    JudgementFixture::ActiveList active{c};
};

} // namespace

TEST_F(ReportsInBrowser, JudgementFavouritesAndListPagesRenderWithEveryNamesGrids)
{
    RecordingSheetHost host;
    active.list.getRecord(0)->setFavourite(true);
    active.list.getRecord(3)->setFavourite(true);
    std::vector<NameRecordPtr> all(active.list.begin(), active.list.end());

    NameJudgementSheetDialog sheet(nullptr, host);
    sheet.setCurrentList(&active.model, &active.selection);
    sheet.addDroppedRecords(all);
    sheet.showAllInBrowser();
    sheet.showFavouritesInBrowser();
    ASSERT_EQ(launches.size(), 2u);
    const QString report = launches[0].arguments.last();
    const QString favourites = launches[1].arguments.last();
    const auto table = exporter.exportHtml(active.list);
    ASSERT_TRUE(table);

    QTemporaryDir scratch;
    const BrowserRun reportRun = openInChromium(browser, report, scratch.path());
    expectCleanLoad(reportRun, report);
    expectGridsOfEveryName(textOf(reportRun.dom), all);

    const BrowserRun favouritesRun = openInChromium(browser, favourites, scratch.path());
    expectCleanLoad(favouritesRun, favourites);
    expectGridsOfEveryName(textOf(favouritesRun.dom), active.list.getFavourites());

    // The list table shows each grid by its level, one row per favourite.
    const BrowserRun tableRun = openInChromium(browser, *table, scratch.path());
    expectCleanLoad(tableRun, *table);
    static const QRegularExpression rows(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList rowTexts;
    for (auto match = rows.globalMatch(tableRun.dom); match.hasNext();)
        rowTexts.append(textOf(match.next().captured(1)));
    for (const NameRecordPtr &record : active.list.getFavourites()) {
        const auto row = std::find_if(rowTexts.begin(), rowTexts.end(), [&](const QString &text) {
            return text.startsWith(record->getFamilyName() + u' ' + record->getGivenName() + u' '
                                   + record->getGivenReading() + u' ');
        });
        ASSERT_NE(row, rowTexts.end()) << record->getGivenName().toStdString();
        QStringList levels;
        for (int grid = 0; grid < FiveGridCalculator::GRID_COUNT; ++grid)
            levels.append(record->getItemLabel(grid));
        EXPECT_TRUE(row->contains(levels.join(u' '))) << row->toStdString();
    }
}

TEST_F(ReportsInBrowser, ShortCellsOfPrintedPagesStayOnOneLine)
{
    for (const NameRecordPtr &record : active.list)
        record->setFavourite(true);
    const std::vector<NameRecordPtr> all(active.list.begin(), active.list.end());
    const auto chosen = exporter.writeReportFile(all);
    const auto favourites = exporter.showFavouritesInBrowser(active.list);
    const auto table = exporter.exportHtml(active.list);
    ASSERT_TRUE(chosen && favourites && table);

    QTemporaryDir scratch;
    for (const QString &page : {*chosen, *favourites, *table})
        EXPECT_EQ(BrowserLayout::textsBrokenOverLines(page, JUDGEMENT_SHORT_CELLS, BrowserLayout::PRINTED_WIDTH_PX,
                                                      scratch.path()),
                  QStringList())
            << page.toStdString();
}
