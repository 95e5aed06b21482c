#include "support/DesktopInput.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace {

// xdotool's own pauses give the program time to read each step, as it has between a hand's movements.
constexpr auto PAUSE = "0.15";
constexpr int DRAG_STEPS = 12;
constexpr int SCRIPT_TIMEOUT_MS = 30000;

QStringList moveTo(QPoint at)
{
    return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
}

QStringList waitFor(const char *seconds = PAUSE)
{
    return {QStringLiteral("sleep"), QString::fromLatin1(seconds)};
}

bool run(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted())
        return false;
    // The program under test must keep handling its events while the input arrives.
    const bool finished = QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, SCRIPT_TIMEOUT_MS);
    QTest::qWait(100);
    return finished && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

} // namespace

namespace DesktopInput {

bool drag(QPoint from, QPoint to, const QStringList &heldKeys)
{
    QStringList script = moveTo(from) + waitFor();
    for (const QString &key : heldKeys)
        script << QStringLiteral("keydown") << key;
    script << QStringLiteral("mousedown") << QStringLiteral("1") << waitFor();
    for (int step = 1; step <= DRAG_STEPS; ++step)
        script << moveTo(from + (to - from) * step / DRAG_STEPS) << waitFor("0.04");
    script << waitFor() << moveTo(to) << waitFor() << QStringLiteral("mouseup") << QStringLiteral("1") << waitFor();
    for (const QString &key : heldKeys)
        script << QStringLiteral("keyup") << key;
    return run(script);
}

bool click(QPoint at)
{
    // The pointer comes from beside the point, as a hand's does: a widget that tracks what is under the pointer
    // (the buttons of a window's title bar) sees it arrive even where it stood before.
    return run(moveTo(at + QPoint(1, 1)) + waitFor("0.04") + moveTo(at) + waitFor()
               + QStringList{QStringLiteral("click"), QStringLiteral("1")} + waitFor());
}

bool key(const QString &combination)
{
    return run({QStringLiteral("key"), combination});
}

bool activate(QWidget *window)
{
    return run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())})
           && QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

} // namespace DesktopInput
