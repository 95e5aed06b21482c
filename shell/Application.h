#pragma once

#include "ui/ThrottledDisplay.h"
#include "env/ApplicationFeedback.h"

#include <QMessageBox>
#include <QObject>
#include <memory>

class MainWindowFrame;
class SplashWindow;

// The program's start-up and the one implementation of ApplicationFeedback: progress and status
// texts go to the main window's status bar once it exists, questions and messages to modal boxes
// over it. Long runs report far more often than a screen can follow, so the bar and the status line
// show only what changed, and no faster than their paint budget allows (ThrottledDisplay).
class Application : public QObject, public ApplicationFeedback
{
    Q_OBJECT

public:
    Application();
    ~Application() override;

    // The application object while it lives, else none.
    static Application *instance();
    // The main window, or none before start-up has built it.
    static MainWindowFrame *getMainWindow();
    // Ends the program with exit code 0 once control is back in the event loop (asked for during
    // start-up, once the event loop runs).
    static void exitProgram();

    // The start-up sequence; false when the interface could not be set up and no window opened.
    bool start();
    void setSplashStatus(const QString &text, int value);
    SplashWindow *splash() const { return m_splash.get(); }
    // The text the status line shows when start-up is over.
    static QString oneLineTitle();

    void setProgress(int value) override;
    void setProgressNow(int value, int flag) override;
    void setStatusText(const QString &text) override;
    int confirmYesNoCancel(const QString &message, const QString &title) override;
    int showError(const QString &message, const QString &title) override;
    void setStatusTextEx(const QString &text, int flag) override;
    int confirmYesNo(const QString &message, const QString &title) override;
    int showPlain(const QString &message, const QString &title) override;
    int showInformation(const QString &message, const QString &title) override;

signals:
    // Start-up has created the splash window and is about to fill it.
    void splashCreated(SplashWindow *splash);

private:
    // Shows the main window and the first sheet, if it exists yet, and waits until they are painted
    // on the screen. Returns whether the first sheet was shown.
    void showFirstScreen(int userMode);
    // Feedback from another thread (the dictionary loader) is carried over to the interface's thread.
    bool isOffThread() const;
    int showBox(QMessageBox::Icon icon, const QString &message, const QString &title,
                QMessageBox::StandardButtons buttons);

    // From the first screen's showing to the end of start-up, while the user's input is handled already.
    bool m_startingUp = false;
    bool m_exitWhenStarted = false;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindowFrame> m_mainWindow;
    ThrottledDisplay<int> m_progressShown;
    ThrottledDisplay<QString> m_statusShown;
};
