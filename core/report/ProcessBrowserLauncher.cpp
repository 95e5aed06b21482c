/*
 * Runs the browser command as a detached process; whether it started is discarded.
 */
#include "report/ProcessBrowserLauncher.h"

#include <QProcess>

void ProcessBrowserLauncher::start(const QString &program, const QStringList &arguments)
{
    QProcess::startDetached(program, arguments);
}
