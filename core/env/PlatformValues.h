#pragma once

#include <QString>

// The values that differ by operating system. The kind is read from the system's name, so a test
// can ask for any system's values on any machine.
struct PlatformValues
{
    enum OsKind { WINDOWS = 0, MAC = 1, OTHER = 2 };

    int osKind = OTHER;
    bool isVistaOr7 = false;
    QString kanjiDictionaryFile;
    QString fontName;
    QString charset;
    QString resourceDir;
    QString documentDir;
    QString termsDocument;
    QString productTitle;
    QString platformProductTitle;
    QString userFolderName;
    QString questionPage;
    QString versionCheckPage;
    QString moviePage;
    QString fileSeparator;

    static PlatformValues forSystemName(const QString &systemName);
};
