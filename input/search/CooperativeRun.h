#pragma once

#include "env/ApplicationFeedback.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the window alive while a search runs on the event thread: each progress report, and each
// call the run makes between its reports to stay responsive, processes the pending events, at most
// every PROCESS_INTERVAL_MS, so the progress paints and the stop button can be pressed. Meanwhile
// an input guard swallows every user input except to the stop button and to the modal boxes the run
// opens, so nothing else can change or close a list under the run and no click is replayed after
// it; a window's close request is refused, so every window stays as it was and can be closed once
// the run has ended. Lives for one run; every feedback call goes on to the feedback that was
// registered before.
class CooperativeRun final : public QObject, public ApplicationFeedback
{
    Q_OBJECT

public:
    // Input is to be answered at least every 50 ms. The stretch from one chance to the next is this
    // interval plus what the chance itself does (painting the bar, the status line and the rows the
    // run has added, 10 to 30 ms on a busy machine), so the interval leaves room for that.
    static constexpr int PROCESS_INTERVAL_MS = 25;

    explicit CooperativeRun(QWidget *stopButton);
    ~CooperativeRun() override;
    CooperativeRun(const CooperativeRun &) = delete;
    CooperativeRun &operator=(const CooperativeRun &) = delete;

    void setProgress(int value) override;
    void setProgressNow(int value, int flag) override;
    void keepResponsive() override;
    void setStatusText(const QString &text) override;
    int confirmYesNoCancel(const QString &message, const QString &title) override;
    int showError(const QString &message, const QString &title) override;
    void setStatusTextEx(const QString &text, int flag) override;
    int confirmYesNo(const QString &message, const QString &title) override;
    int showPlain(const QString &message, const QString &title) override;
    int showInformation(const QString &message, const QString &title) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isLetThrough(QObject *receiver) const;
    bool refuseUserClose(QObject *watched, QEvent *event) const;
    void processDueEvents();

    QPointer<QWidget> m_stopButton;
    ApplicationFeedback &m_next;
    QElapsedTimer m_sinceEvents;
};
