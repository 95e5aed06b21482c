#pragma once

#include "shell/Application.h"

#include <QString>

class MainWindowFrame;

// The program's own feedback, with the boxes answered as a parent in a hurry would: the names found
// are kept when the list is full, nothing is saved, nothing else is asked for. Notes the last
// progress and status it was given, so a benchmark can tell when they are on the screen.
class AnsweringApplication final : public Application
{
public:
    void setProgress(int value) override;
    void setProgressNow(int value, int flag) override;
    void setStatusText(const QString &text) override;
    void setStatusTextEx(const QString &text, int flag) override;
    int confirmYesNoCancel(const QString &, const QString &) override { return NO; }
    int showError(const QString &, const QString &) override { return 0; }
    // Only the capacity questions mention the list's upper limit; every other question is declined.
    int confirmYesNo(const QString &message, const QString &) override;
    int showPlain(const QString &, const QString &) override { return 0; }
    int showInformation(const QString &, const QString &) override { return 0; }

    int lastProgress = -1;
    QString lastStatus;
};

// The program, started as usual on first use and ended once every benchmark has run.
AnsweringApplication &startedProgram();

// Closes every list window without saving (the save question is answered no).
void closeLists(MainWindowFrame &frame);

// Whether the main window shows the last progress and status the program was given.
bool lastReportShown(AnsweringApplication &program);
