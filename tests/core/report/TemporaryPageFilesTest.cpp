/*
 * Checks TemporaryPageFiles: each write makes a new file named prefix, number and suffix in the
 * given folder, readable and writable by its owner only. The object refuses folders that are
 * missing, empty or relative, removes a page it could not write whole, and deletes every file it
 * made when it is destroyed.
 */
#include "report/TemporaryPageFiles.h"

#include "support/FullDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TemporaryPageFiles, NewOwnerOnlyFilesNamedByNumberAndRemovedAtTheEnd)
{
    QTemporaryDir folder;
    QStringList paths;
    {
        TemporaryPageFiles pages(folder.path());
        for (int i = 0; i < 3; ++i) {
            // write returns the new file's path, or an empty optional when nothing was written.
            const auto path = pages.write(QStringLiteral("check"), QStringLiteral(".htm"), "<html></html>");
            ASSERT_TRUE(path);
            paths.append(*path);
        }
        // A removed count of zero means the three writes gave three distinct paths.
        EXPECT_EQ(paths.removeDuplicates(), 0);
        for (const QString &path : paths) {
            const QFileInfo info(path);
            EXPECT_EQ(info.absolutePath(), QDir(folder.path()).absolutePath());
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^check[0-9]+\\.htm$")).match(info.fileName()).hasMatch())
                << qPrintable(info.fileName());
            // ReadUser and WriteUser are masked out before comparing, so the rest must be exactly
            // the owner's read and write bits, with nothing for group or others.
            EXPECT_EQ(info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // 13 is the byte length of "<html></html>".
            EXPECT_EQ(info.size(), 13);
        }
    }
    // The inner scope has ended, so the destructor must have removed all three files.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(TemporaryPageFiles, MissingFolderGivesNone)
{
    QTemporaryDir folder;
    TemporaryPageFiles pages(folder.filePath(QStringLiteral("missing")));
    EXPECT_FALSE(pages.write(QStringLiteral("selected"), QStringLiteral(".htm"), "x"));
}

TEST(TemporaryPageFiles, AnEmptyOrRelativeFolderWritesNothingIntoTheWorkingDirectory)
{
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    // An empty name, "." and a relative name are all refused, even though the working directory
    // exists.
    for (const QString &folder : {QString(), QStringLiteral("."), QStringLiteral("relative")}) {
        TemporaryPageFiles pages(folder);
        EXPECT_FALSE(pages.write(QStringLiteral("check"), QStringLiteral(".htm"), "x")) << qPrintable(folder);
    }
    QDir::setCurrent(before);
    EXPECT_TRUE(QDir(working.path()).isEmpty());
}

TEST(TemporaryPageFiles, APageThatCouldNotBeWrittenWholeIsRemovedAtOnce)
{
    QTemporaryDir folder;
    const QByteArray page(4096, 'x');
    // Bit 0: a path was given for the page; bit 1: the folder still holds a file while the pages live on.
    const auto outcome = FullDisk::runWithFileSizeLimit(100, [&] {
        TemporaryPageFiles pages(folder.path());
        const bool given = pages.write(QStringLiteral("check"), QStringLiteral(".htm"), page).has_value();
        // << binds tighter than |, so this is int(given) | (int(!empty) << 1); 0 means no path was
        // returned and the folder was already empty.
        return int(given) | int(!QDir(folder.path()).isEmpty()) << 1;
    });
    EXPECT_EQ(outcome, 0);
}
