/*
 * Collects facts about the running machine and formats them as the support report. runningSystem
 * reads the Qt versions, the compiler, the folders, the operating system and the memory.
 * buildReport then lays out one labelled line per fact, between program-wide values from
 * AppEnvironment. Its facts-taking overload formats any given SystemFacts without reading the
 * system.
 */
#include "shell/EnvironmentReport.h"

#include "shell/SupportContact.h"
#include "shell/TipsSheet.h"
#include "env/AppEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <unistd.h>

namespace {

constexpr qint64 MEGABYTE = 1048576;
// /proc/meminfo is a few kilobytes; anything longer is not it.
constexpr qint64 MEMINFO_LIMIT = 64 * 1024;

QString compilerName()
{
#if defined(__clang__)
    // trimmed drops any whitespace around the version text.
    return QStringLiteral("Clang " __clang_version__).trimmed();
#elif defined(__GNUC__)
    return QStringLiteral("GCC " __VERSION__);
#else
    return QStringLiteral("不明");
#endif
}

// A "Name:   123 kB" line of /proc/meminfo in bytes; 0 when it is missing.
qint64 meminfoBytes(const QByteArray &meminfo, const char *name)
{
    // MultilineOption lets ^ and $ match at each line of the file. For example, "MemTotal:
    // 16318480 kB" gives 16318480 * 1024 bytes.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+) kB$").arg(QLatin1String(name)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(meminfo));
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : 0;
}

void readMemory(EnvironmentReport::SystemFacts &facts)
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        const QByteArray content = meminfo.read(MEMINFO_LIMIT);
        facts.totalMemoryBytes = meminfoBytes(content, "MemTotal");
        facts.freeMemoryBytes = meminfoBytes(content, "MemAvailable");
        // A file that cannot be opened, or that has no MemTotal line, falls through to sysconf. A
        // MemTotal without a MemAvailable keeps the free memory at 0.
        if (facts.totalMemoryBytes > 0)
            return;
    }
#if defined(_SC_PHYS_PAGES) && defined(_SC_AVPHYS_PAGES)
    // Without these sysconf names, memory the file did not give stays 0 in the report.
    const qint64 page = sysconf(_SC_PAGESIZE);
    facts.totalMemoryBytes = qint64(sysconf(_SC_PHYS_PAGES)) * page;
    facts.freeMemoryBytes = qint64(sysconf(_SC_AVPHYS_PAGES)) * page;
#endif
}

// The location of a built-in page as Qt's file classes open it.
QString resourceLocation(const QString &name)
{
    const auto path = AppEnvironment::getResourceUrl(name);
    // A found resource is reported with "qrc" before its path; a missing one is reported by name
    // as missing.
    return path ? QStringLiteral("qrc") + *path : QStringLiteral("(") + name + QStringLiteral(" がありません)");
}

QString megabytes(qint64 bytes)
{
    // Integer division rounds down: 1,572,864 bytes reads "1MB", and anything under a megabyte
    // reads "0MB".
    return QString::number(bytes / MEGABYTE) + QStringLiteral("MB");
}

} // namespace

namespace EnvironmentReport {

SystemFacts runningSystem()
{
    SystemFacts facts;
    // qVersion is the Qt library loaded at run time, while QT_VERSION_STR below is the Qt the
    // program was compiled against; the two can differ.
    facts.runtimeVersion = QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
    facts.runtimeVendor = compilerName();
    facts.runtimeHome = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
    facts.workingDirectory = QDir::currentPath();
    facts.builtWithQtVersion = QStringLiteral("Qt " QT_VERSION_STR);
    facts.osName = QSysInfo::prettyProductName();
    facts.osArchitecture = QSysInfo::currentCpuArchitecture();
    facts.osVersion = QSysInfo::kernelVersion();
    readMemory(facts);
    return facts;
}

QString buildReport(bool withCopyInstructions)
{
    return buildReport(runningSystem(), withCopyInstructions);
}

QString buildReport(const SystemFacts &facts, bool withCopyInstructions)
{
    QString report = AppEnvironment::productTitle();
    report += QStringLiteral("が動作しないなどの問題が発生した場合に\nこの環境チェックシートの内容と症状を\n");
    report += SupportContact::mailAddress() + QStringLiteral(" 宛に御連絡ください。\n\n");
    // Labels are padded to the same width before the colon, so the values line up in a fixed-width
    // font.
    report += QStringLiteral("Version1  :") + AppEnvironment::getVersionString();
    report += QStringLiteral("\nVersion2  :") + facts.runtimeVersion;
    report += QStringLiteral("\nVendor    :") + facts.runtimeVendor;
    report += QStringLiteral("\nHome1     :") + facts.runtimeHome;
    report += QStringLiteral("\nHome2     :") + AppEnvironment::userHome();
    report += QStringLiteral("\nWorkDir   :") + facts.workingDirectory;
    report += QStringLiteral("\nVM        :") + facts.builtWithQtVersion;
    report += QStringLiteral("\nOS        :") + facts.osName + u',' + facts.osArchitecture + u',' + facts.osVersion;
    report += QStringLiteral("\nWizard    :") + resourceLocation(QStringLiteral("document/wizard/wizard1-0.htm"));
    report += QStringLiteral("\nDocument  :") + AppEnvironment::documentPath(QStringLiteral("doc/index.htm"));
    report += QStringLiteral("\nTips      :")
              + resourceLocation(QStringLiteral("document/tips/") + TipsSheet::pageName(Tip::ReopenNamingSheet));
    report += QStringLiteral("\nMemory    :") + megabytes(facts.totalMemoryBytes) + u'/'
              + megabytes(facts.freeMemoryBytes);
    report += QStringLiteral("\n\n");
    // Without instructions the report ends after the blank line.
    if (!withCopyInstructions)
        return report;
    // Mac users are told to use the command key, every other system Ctrl.
    if (AppEnvironment::osKind() == PlatformValues::MAC) {
        report += QStringLiteral(
            "Macマーク+Aで環境チェックシートの内容全体を選択\nMacマーク+Cで環境チェックシートの内容全体をコピー\n"
            "Macマーク+Vで環境チェックシートの内容全体をペースト\nできます\n");
    } else {
        report += QStringLiteral(
            "Ctrl+Aで環境チェックシートの内容全体を選択\nCtrl+Cで環境チェックシートの内容全体をコピー\n"
            "Ctrl+Vで環境チェックシートの内容全体をペースト\nできます\n");
    }
    return report;
}

} // namespace EnvironmentReport
