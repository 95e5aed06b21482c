#pragma once

#include "env/ApplicationFeedback.h"

// Shows nothing and answers yes, so a search that meets the list's capacity keeps its names.
class AnswerYes : public ApplicationFeedback
{
public:
    void setProgress(int) override {}
    void setProgressNow(int, int) override {}
    void setStatusText(const QString &) override {}
    int confirmYesNoCancel(const QString &, const QString &) override { return YES; }
    int showError(const QString &, const QString &) override { return 0; }
    void setStatusTextEx(const QString &, int) override {}
    int confirmYesNo(const QString &, const QString &) override { return YES; }
    int showPlain(const QString &, const QString &) override { return 0; }
    int showInformation(const QString &, const QString &) override { return 0; }
};
