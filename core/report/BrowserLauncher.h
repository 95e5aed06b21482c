#pragma once

#include <QString>
#include <QStringList>

// Starts an outside program without waiting for it and without a shell: the arguments reach the
// program exactly as given.
class BrowserLauncher
{
public:
    virtual ~BrowserLauncher() = default;
    // Failures to start are not reported: a missing browser leaves the user without the page only.
    virtual void start(const QString &program, const QStringList &arguments) = 0;
};
