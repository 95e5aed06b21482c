/*
 * Tests the environment check report and the sheet that shows it. One test feeds fixed SystemFacts
 * to buildReport and compares the text in full. Another reads the running system's report line by
 * line through lineValue. A third switches the system name with OtherSystem to check the
 * copy-instruction marks. The last opens the sheet through its command, selects its text with the
 * keyboard and closes it with its button.
 */
#include "shell/EnvironmentCheckSheetDialog.h"
#include "shell/EnvironmentReport.h"
#include "shell/MainWindowFrame.h"
#include "shell/OtherSystem.h"
#include "env/AppEnvironment.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns what follows the first line that starts with the label. The labels are space-padded to a
// fixed width, so the value starts right after the colon.
QString lineValue(const QString &report, const QString &label)
{
    for (const QString &line : report.split(u'\n')) {
        if (line.startsWith(label))
            return line.mid(label.size());
    }
    // A missing line yields a marker that names the label, so a failed comparison shows which line
    // was absent instead of an empty string.
    return QStringLiteral("<no line %1>").arg(label);
}

} // namespace

TEST(EnvironmentReport, ReadsEveryPieceInItsOrder)
{
    EnvironmentReport::SystemFacts facts;
    facts.runtimeVersion = QStringLiteral("Qt 6.4.2");
    facts.runtimeVendor = QStringLiteral("GCC 12.2.0");
    facts.runtimeHome = QStringLiteral("/usr/lib/x86_64-linux-gnu");
    facts.workingDirectory = QStringLiteral("/home/hanako/作業");
    facts.builtWithQtVersion = QStringLiteral("Qt 6.4.2");
    facts.osName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    facts.osArchitecture = QStringLiteral("x86_64");
    facts.osVersion = QStringLiteral("6.1.0-18-amd64");
    // This is 8192 MB plus 1048575 bytes, one byte short of another MB. The report shows 8192MB,
    // so the remainder is dropped rather than rounded up.
    facts.totalMemoryBytes = 8LL * 1048576 * 1024 + 1048575;
    // One byte short of 3 MB shows as 2MB, which is the same truncating division by 1048576.
    facts.freeMemoryBytes = 1048576LL * 3 - 1;
    const QString expected = AppEnvironment::productTitle()
                             + QStringLiteral(
                                 "が動作しないなどの問題が発生した場合に\nこの環境チェックシートの内容と症状を\n"
                                 "support@varolapro.example.jp 宛に御連絡ください。\n\n"
                                 "Version1  :1.0(Hotfix20120101)\n"
                                 "Version2  :Qt 6.4.2\n"
                                 "Vendor    :GCC 12.2.0\n"
                                 "Home1     :/usr/lib/x86_64-linux-gnu\n"
                                 "Home2     :")
                             + AppEnvironment::userHome()
                             + QStringLiteral("\nWorkDir   :/home/hanako/作業\n"
                                              "VM        :Qt 6.4.2\n"
                                              "OS        :Debian GNU/Linux 12 (bookworm),x86_64,6.1.0-18-amd64\n"
                                              "Wizard    :qrc:/resources/mac/document/wizard/wizard1-0.htm\n"
                                              "Document  :")
                             + AppEnvironment::documentBase()
                             + QStringLiteral("/doc/index.htm\n"
                                              "Tips      :qrc:/resources/mac/document/tips/inputsheet_show.htm\n"
                                              "Memory    :8192MB/2MB\n\n");
    // Without copy instructions the report ends with a blank line. With them, the four instruction
    // lines follow that blank line.
    EXPECT_EQ(EnvironmentReport::buildReport(facts, false), expected);
    EXPECT_EQ(EnvironmentReport::buildReport(facts, true),
              expected
                  + QStringLiteral(
                      "Ctrl+Aで環境チェックシートの内容全体を選択\nCtrl+Cで環境チェックシートの内容全体をコピー\n"
                      "Ctrl+Vで環境チェックシートの内容全体をペースト\nできます\n"));
}

TEST(EnvironmentReport, TellsOfTheRunningSystem)
{
    // The real system's values can't be known in advance, so only their shape and their agreement
    // with Qt's own queries are checked.
    const QString report = EnvironmentReport::buildReport(false);
    EXPECT_EQ(lineValue(report, QStringLiteral("Version2  :")),
              QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
    EXPECT_TRUE(lineValue(report, QStringLiteral("Vendor    :")).startsWith(QStringLiteral("GCC ")));
    EXPECT_TRUE(QDir(lineValue(report, QStringLiteral("Home1     :"))).exists());
    EXPECT_EQ(lineValue(report, QStringLiteral("Home2     :")), AppEnvironment::userHome());
    EXPECT_EQ(lineValue(report, QStringLiteral("WorkDir   :")), QDir::currentPath());
    // VM carries the Qt version the program was compiled against, while Version2 carries the one
    // loaded at run time from qVersion(). The two can differ.
    EXPECT_EQ(lineValue(report, QStringLiteral("VM        :")), QStringLiteral("Qt " QT_VERSION_STR));
    const QStringList os = lineValue(report, QStringLiteral("OS        :")).split(u',');
    // The OS line must split into exactly name, architecture and kernel version. Asserting first
    // keeps the indexing below in range.
    ASSERT_EQ(os.size(), 3);
    EXPECT_FALSE(os[0].isEmpty());
    EXPECT_EQ(os[1], QSysInfo::currentCpuArchitecture());
    EXPECT_EQ(os[2], QSysInfo::kernelVersion());
    const QRegularExpressionMatch memory = QRegularExpression(QStringLiteral("^(\\d+)MB/(\\d+)MB$"))
                                               .match(lineValue(report, QStringLiteral("Memory    :")));
    ASSERT_TRUE(memory.hasMatch());
    EXPECT_GT(memory.captured(1).toLongLong(), 0);
    // Free memory may not exceed the total, and both are whole megabytes.
    EXPECT_LE(memory.captured(2).toLongLong(), memory.captured(1).toLongLong());
}

TEST(EnvironmentReport, CopyInstructionsUseTheMacMarkOnlyOnMacs)
{
    const struct
    {
        const char *system;
        const char *mark;
    } cases[] = {{"Windows XP", "Ctrl+"}, {"Windows 7", "Ctrl+"}, {"Mac OS X", "Macマーク+"}, {"Linux", "Ctrl+"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.system);
        // The report is built while this object is in scope. Only the "Mac OS X" row expects the
        // Mac mark; every other row expects Ctrl+.
        const OtherSystem system(QString::fromLatin1(c.system));
        const QString report = EnvironmentReport::buildReport(true);
        const QString mark = QString::fromUtf8(c.mark);
        EXPECT_TRUE(report.endsWith(mark + QStringLiteral("Vで環境チェックシートの内容全体をペースト\nできます\n")));
        // The first instruction starts right after the blank line that ends the report body, and
        // the mark appears there as well as in the last line.
        EXPECT_TRUE(report.contains(QStringLiteral("\n\n") + mark + QStringLiteral("Aで")));
    }
}

TEST(EnvironmentCheckSheet, ShowsTheReportWithItsCopyInstructionsAndCloses)
{
    MainWindowFrame frame;
    frame.createSheets();
    auto *sheet = qobject_cast<EnvironmentCheckSheetDialog *>(frame.sheet(SheetId::EnvironmentCheck));
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->isVisible());
    // The sheet exists hidden after createSheets, and only the command shows it.
    frame.action(Command::EnvCheckDialog)->trigger();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("環境チェックシート"));
    const QString shown = sheet->reportArea()->toPlainText();
    EXPECT_TRUE(shown.startsWith(AppEnvironment::productTitle() + QStringLiteral("が動作しない")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("ペースト\nできます\n")));
    EXPECT_TRUE(sheet->reportArea()->isReadOnly());

    // The whole report can be selected with the keyboard, as its last lines say.
    sheet->reportArea()->setFocus();
    QTest::keyClick(sheet->reportArea(), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A must select the whole shown text, as the report's own last lines promise.
    EXPECT_EQ(sheet->reportArea()->textCursor().selectedText().size(), shown.size());

    // The button is found by its object name "close", so renaming that object breaks this lookup.
    auto *close = sheet->findChild<QPushButton *>(QStringLiteral("close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
    EXPECT_EQ(close->toolTip(), QStringLiteral("環境チェックシートを閉じます"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
}
