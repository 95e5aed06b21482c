/*
 * Turns a count of progress reports into a whole percentage and shows it on the registered
 * feedback, both as the bar value and in the status text.
 */
#include "dictionary/LoadProgress.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"

#include <algorithm>

namespace LoadProgress {

namespace {

void show(const QString &what, int percent, bool paintNow)
{
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    if (paintNow)
        feedback.setProgressNow(percent, 1);
    else
        feedback.setProgress(percent);
    feedback.setStatusText(QStringLiteral("%1%2％完了").arg(what, QString::number(percent)));
}

} // namespace

void report(const QString &what, int reportIndex, bool paintNow)
{
    // Report 7 shows 35 %. Report 21 would be 105 and is held at 100, and a negative index shows
    // 0.
    show(what, std::clamp(5 * reportIndex, 0, 100), paintNow);
}

void finish(const QString &what, bool paintNow)
{
    show(what, 100, paintNow);
}

} // namespace LoadProgress
