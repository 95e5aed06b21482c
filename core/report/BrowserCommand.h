#pragma once

#include <QString>
#include <QStringList>

// The program and arguments that open a web address or a file path in the system's browser. The text
// is one argument, passed on unchanged apart from the Windows file-URL repair: it is never split at
// white space or re-encoded.
struct BrowserCommand
{
    QString program;
    QStringList arguments;

    bool operator==(const BrowserCommand &) const = default;

    // By operating-system kind (PlatformValues::OsKind).
    static BrowserCommand forText(int osKind, const QString &text);
};
