#include "report/ProcessBrowserLauncher.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Waits for the detached program to leave its answer; it ends within moments.
QByteArray answerOf(const QString &path)
{
    const QDeadlineTimer deadline(20000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no answer>");
}

} // namespace

TEST(ProcessBrowserLauncher, TheTextReachesTheProgramAsOneArgumentUntouched)
{
    QTemporaryDir folder;
    const QString answer = folder.filePath(QStringLiteral("arguments"));
    const QString program = folder.filePath(QStringLiteral("browser"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The count of arguments, then each on a line; written whole and then renamed into place.
    script.write("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$0.part\"\n"
                 "mv \"$0.part\" \""
                 + QFile::encodeName(answer) + "\"\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    ProcessBrowserLauncher launcher;
    launcher.start(program, {QStringLiteral("a b $(x);y")});
    EXPECT_EQ(answerOf(answer), QByteArray("1\na b $(x);y\n"));
}
