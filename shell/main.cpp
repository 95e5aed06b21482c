/*
 * Parses the command line first and, for any request but RUN, answers it and ends. Otherwise it
 * sets the program identity, builds the Qt application and initialises the environment from the
 * program's folder. It then starts the application, opens the list files named on the command
 * line, and runs the event loop.
 */
#include "shell/Application.h"
#include "shell/CommandLine.h"
#include "shell/ListCommands.h"
#include "shell/MainWindowFrame.h"
#include "shell/ProgramIdentity.h"
#include "shell/SessionPlatform.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "report/ResultReportExporter.h"
#include "services/AppServices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read before the application object, which needs a display.
    const CommandLineRequest request = CommandLine::parse(CommandLine::argumentsOf(argc, argv));
    if (request.action != CommandLineRequest::RUN)
        return CommandLine::answer(request);
    ProgramIdentity::apply();
    // The choice is made before the application object exists and, if one was made, forgotten
    // right after that object is built.
    const bool platformChosen = SessionPlatform::chooseForThisProcess();

    QApplication qtApplication(argc, argv);
    if (platformChosen)
        SessionPlatform::forgetChoice();
    // The program ends through its exit sequence only, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // applicationDirPath needs the application object, so this must follow it.
    AppEnvironment::initialise(QCoreApplication::applicationDirPath());

    UiUtil::setBrowserLauncher([](const QString &text) { AppServices::reportExporter().openInBrowser(text); });

    Application application;
    // A failed start ends the program with status 1 before the event loop runs.
    if (!application.start())
        return 1;
    Application::getMainWindow()->listCommands().openGivenFiles(request.listFiles);
    return QApplication::exec();
}
