#pragma once

#include <QString>

// The one channel through which window-less code shows progress, status texts and message boxes.
// The application object implements it; everything else reaches it through AppEnvironment.
class ApplicationFeedback
{
public:
    enum Answer { YES = 0, NO = 1, CANCEL = 2 };

    virtual ~ApplicationFeedback() = default;

    // Progress in whole percent, 0 to 100.
    virtual void setProgress(int value) = 0;
    // As setProgress, but painted before returning, so the bar moves during long work on the event thread.
    virtual void setProgressNow(int value, int flag) = 0;
    // Long work on the event thread calls this often between its progress reports; an implementation
    // that keeps the window alive may process pending events here. Does nothing by default.
    virtual void keepResponsive() {}
    virtual void setStatusText(const QString &text) = 0;
    // 0 yes, 1 no, 2 cancel.
    virtual int confirmYesNoCancel(const QString &message, const QString &title) = 0;
    virtual int showError(const QString &message, const QString &title) = 0;
    virtual void setStatusTextEx(const QString &text, int flag) = 0;
    // 0 exactly when the user chose yes.
    virtual int confirmYesNo(const QString &message, const QString &title) = 0;
    virtual int showPlain(const QString &message, const QString &title) = 0;
    virtual int showInformation(const QString &message, const QString &title) = 0;
};
