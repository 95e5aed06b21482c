#pragma once

#include "env/ApplicationFeedback.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// The feedback of the tests and the benchmarks: registers itself while it lives, records every call in
// order and answers the questions from a script (then with defaultAnswer).
class FakeFeedback final : public ApplicationFeedback
{
public:
    struct Call
    {
        QString operation; // the operation's name, e.g. "showError"
        QString text;      // status text or message
        QString title;
        int value = 0; // progress value or the answer given
    };

    FakeFeedback();
    ~FakeFeedback() override;
    FakeFeedback(const FakeFeedback &) = delete;
    FakeFeedback &operator=(const FakeFeedback &) = delete;

    std::vector<Call> calls;
    std::deque<int> answers;
    int defaultAnswer = NO;
    // Runs after each call is recorded: lets a test act in the middle of a long operation.
    std::function<void(const Call &)> onCall;
    // Runs at each chance that long work gives the window between its reports (keepResponsive). A run
    // gives thousands, so they are not recorded.
    std::function<void()> onKeepResponsive;
    // Off for a benchmark's millions of calls: onCall still sees each, none is kept in calls.
    bool keepCalls = true;

    std::vector<Call> callsOf(const QString &operation) const;
    QStringList messagesOf(const QString &operation) const;
    std::vector<int> progressValues() const;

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

private:
    void record(const QString &operation, const QString &text, const QString &title, int value);
    int answer(const QString &operation, const QString &message, const QString &title);
};
