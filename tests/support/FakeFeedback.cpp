/*
 * Stands in for the application's feedback: construction registers the object with AppEnvironment
 * and destruction clears the registration. Every reported call passes through record, which keeps
 * it in calls while keepCalls is set and then hands it to onCall; questions take their answer from
 * the front of the answers queue, then defaultAnswer once it is empty. The queries filter the kept
 * calls by operation name, in call order.
 */
#include "support/FakeFeedback.h"

#include "env/AppEnvironment.h"

FakeFeedback::FakeFeedback()
{
    AppEnvironment::setFeedback(this);
}

FakeFeedback::~FakeFeedback()
{
    AppEnvironment::setFeedback(nullptr);
}

std::vector<FakeFeedback::Call> FakeFeedback::callsOf(const QString &operation) const
{
    std::vector<Call> result;
    // Copies the matching calls in the order they came; empty when keepCalls was off.
    for (const Call &call : calls)
        if (call.operation == operation)
            result.push_back(call);
    return result;
}

QStringList FakeFeedback::messagesOf(const QString &operation) const
{
    QStringList result;
    for (const Call &call : callsOf(operation))
        result.append(call.text);
    return result;
}

std::vector<int> FakeFeedback::progressValues() const
{
    std::vector<int> result;
    for (const Call &call : calls)
        if (call.operation == u"setProgress" || call.operation == u"setProgressNow")
            result.push_back(call.value);
    return result;
}

void FakeFeedback::record(const QString &operation, const QString &text, const QString &title, int value)
{
    const Call call{operation, text, title, value};
    if (keepCalls)
        calls.push_back(call);
    // onCall still sees every call when keepCalls is off.
    if (onCall)
        onCall(call);
}

int FakeFeedback::answer(const QString &operation, const QString &message, const QString &title)
{
    // With answers {YES}, the first question gets YES and the second gets defaultAnswer.
    int given = defaultAnswer;
    if (!answers.empty()) {
        given = answers.front();
        answers.pop_front();
    }
    // The answer goes into the call's value before it is returned, so a test can check what each
    // question was given.
    record(operation, message, title, given);
    return given;
}

void FakeFeedback::setProgress(int value)
{
    record(QStringLiteral("setProgress"), {}, {}, value);
}
// The flag is dropped; only the value is recorded.
void FakeFeedback::setProgressNow(int value, int)
{
    record(QStringLiteral("setProgressNow"), {}, {}, value);
}
void FakeFeedback::keepResponsive()
{
    // Not recorded, so these calls never appear in calls or reach onCall.
    if (onKeepResponsive)
        onKeepResponsive();
}
void FakeFeedback::setStatusText(const QString &text)
{
    record(QStringLiteral("setStatusText"), text, {}, 0);
}
void FakeFeedback::setStatusTextEx(const QString &text, int)
{
    record(QStringLiteral("setStatusTextEx"), text, {}, 0);
}

int FakeFeedback::confirmYesNoCancel(const QString &message, const QString &title)
{
    return answer(QStringLiteral("confirmYesNoCancel"), message, title);
}

int FakeFeedback::confirmYesNo(const QString &message, const QString &title)
{
    return answer(QStringLiteral("confirmYesNo"), message, title);
}

int FakeFeedback::showError(const QString &message, const QString &title)
{
    // Message boxes record value 0, return 0 and use no scripted answer.
    record(QStringLiteral("showError"), message, title, 0);
    return 0;
}

int FakeFeedback::showPlain(const QString &message, const QString &title)
{
    record(QStringLiteral("showPlain"), message, title, 0);
    return 0;
}

int FakeFeedback::showInformation(const QString &message, const QString &title)
{
    record(QStringLiteral("showInformation"), message, title, 0);
    return 0;
}
