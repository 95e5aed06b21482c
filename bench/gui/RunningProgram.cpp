/*
 * Implements the answering application. Each progress and status setter records its value before
 * passing it on to Application, so lastReportShown can compare what the main window displays with
 * what was last requested. startedProgram creates and starts one instance on first use and
 * registers its destruction with atBenchmarksEnd, so it goes before the QApplication. closeLists
 * closes every list window and delivers the pending deletions.
 */
#include "RunningProgram.h"

#include "GuiBench.h"
#include "shell/MainWindowFrame.h"
#include "sheets/panels/NameListStatusPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <memory>

void AnsweringApplication::setProgress(int value)
{
    lastProgress = value;
    Application::setProgress(value);
}

void AnsweringApplication::setProgressNow(int value, int flag)
{
    lastProgress = value;
    Application::setProgressNow(value, flag);
}

void AnsweringApplication::setStatusText(const QString &text)
{
    lastStatus = text;
    Application::setStatusText(text);
}

void AnsweringApplication::setStatusTextEx(const QString &text, int flag)
{
    lastStatus = text;
    Application::setStatusTextEx(text, flag);
}

int AnsweringApplication::confirmYesNo(const QString &message, const QString &)
{
    return message.contains(QStringLiteral("50000")) ? YES : NO;
}

AnsweringApplication &startedProgram()
{
    static std::unique_ptr<AnsweringApplication> program;
    if (!program) {
        program = std::make_unique<AnsweringApplication>();
        program->start();
        // The lambda needs no capture because program is a static, and reset deletes the program
        // while the application object still exists.
        atBenchmarksEnd([] { program.reset(); });
    }
    return *program;
}

void closeLists(MainWindowFrame &frame)
{
    for (QMdiSubWindow *list : frame.getDesktopPane()->subWindowList()) {
        // With this attribute, close() schedules the window's deletion, which the deferred-delete
        // delivery below carries out.
        list->setAttribute(Qt::WA_DeleteOnClose);
        list->close();
    }
    // Outside the program's event loop the closed windows are deleted only when asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool lastReportShown(AnsweringApplication &program)
{
    MainWindowFrame *frame = Application::getMainWindow();
    // A program that was given no progress yet shows none.
    return (program.lastProgress < 0 || frame->progressBar()->value() == program.lastProgress)
           && frame->listStatusPanel()->statusText() == NameListStatusPanel::formatStatusText(program.lastStatus);
}
