#pragma once

#include <QString>
#include <QtGlobal>

// The plain-text report of the program version, the Qt runtime, the operating system, the folders
// the program uses and the memory, which a user copies into a support request.
namespace EnvironmentReport {

// What the report says about the machine, read once when the report is built.
struct SystemFacts
{
    QString runtimeVersion; // the Qt library the program runs on
    QString runtimeVendor;  // the compiler that built the program
    QString runtimeHome;    // where the Qt libraries are installed
    QString workingDirectory;
    QString builtWithQtVersion; // the Qt version the program was built against
    QString osName;
    QString osArchitecture;
    QString osVersion;
    qint64 totalMemoryBytes = 0; // the machine's memory
    qint64 freeMemoryBytes = 0;  // of which available to programs
};

SystemFacts runningSystem();

// The report on the running system; with the flag the lines that tell how to copy it follow.
QString buildReport(bool withCopyInstructions);
QString buildReport(const SystemFacts &facts, bool withCopyInstructions);

} // namespace EnvironmentReport
