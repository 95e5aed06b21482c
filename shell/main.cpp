#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "report/ResultReportExporter.h"
#include "services/AppServices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    // The program ends through its exit sequence only, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    AppEnvironment::initialise(QCoreApplication::applicationDirPath());

    UiUtil::setBrowserLauncher([](const QString &text) { AppServices::reportExporter().openInBrowser(text); });

    Application application;
    if (!application.start())
        return 1;
    return QApplication::exec();
}
