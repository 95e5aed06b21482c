/*
 * Checks TipsState, which stores dismissed tip numbers as "id,Integer,0" lines. load returns
 * LOADED, MALFORMED or UNREADABLE. A malformed file hides no tip in this run, yet its valid
 * entries are written back on the next save. A folder or FIFO in the file's place is never
 * replaced, while an oversized regular file is. reset also drops the kept entries. A failed save
 * leaves the previous file as it was.
 */
#include "state/TipsState.h"
#include "settings/TypedSettingsReader.h"

#include "support/FullDisk.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using FullDisk::contentOf;
using FullDisk::writeFile;

TEST(TipsState, AMalformedFileShowsEveryTipButKeepsItsDismissalsWhenRewritten)
{
    const TestHome home;
    writeFile(TipsState::filePath(), "60,Integer,0\n61,Integer,zero\n90,Integer,0\n");
    TipsState state;
    // The line "61,Integer,zero" makes the file MALFORMED, so 60 and 90 are not dismissed in this
    // run.
    EXPECT_EQ(state.load(), TipsState::MALFORMED);
    EXPECT_FALSE(state.isDismissed(60));
    EXPECT_FALSE(state.isDismissed(90));
    state.dismiss(20);
    ASSERT_TRUE(state.save());
    // The valid 60 and 90 were kept and are written with the new 20, in ascending order; the bad
    // 61 line is dropped.
    EXPECT_EQ(contentOf(TipsState::filePath()), QByteArray("20,Integer,0\n60,Integer,0\n90,Integer,0\n"));

    TipsState restarted;
    EXPECT_EQ(restarted.load(), TipsState::LOADED);
    for (const int tip : {20, 60, 90})
        EXPECT_TRUE(restarted.isDismissed(tip)) << tip;
}

TEST(TipsState, AFileThatCannotBeReadIsLeftAsItIsUntilAReset)
{
    // clang-format off
    const struct { const char *what; std::function<void(const QString &)> put; mode_t kind; } cases[] = {
        // A folder in the file's place opens, but reads as nothing a settings file could be.
        {"a folder", [](const QString &path) { ASSERT_TRUE(QDir().mkpath(path)); }, S_IFDIR},
        {"a FIFO", [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, S_IFIFO},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TestHome home;
        c.put(TipsState::filePath());
        TipsState state;
        EXPECT_EQ(state.load(), TipsState::UNREADABLE);
        state.dismiss(20);
        // While UNREADABLE, save leaves the entry untouched and still reports success.
        EXPECT_TRUE(state.save()) << "the file is left alone, which is no failure";

        state.reset();
        // After reset save does try, fails on the non-regular entry, and lstat shows the folder or
        // FIFO still in place.
        EXPECT_FALSE(state.save()) << "after a reset the save is tried, and only a regular file is replaced";
        struct stat found
        {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(TipsState::filePath()).constData(), &found), 0);
        EXPECT_EQ(found.st_mode & S_IFMT, c.kind);
    }
}

TEST(TipsState, AFileTooLargeToBeAStateFileIsReplacedByThisRunsDismissals)
{
    const TestHome home;
    // A regular file over the reader's size limit is UNREADABLE too, but unlike a folder or FIFO
    // it is replaced by this run's dismissals.
    writeFile(TipsState::filePath(), QByteArray(TypedSettingsReader::MAX_FILE_SIZE + 1, '\n'));
    TipsState state;
    EXPECT_EQ(state.load(), TipsState::UNREADABLE);
    state.dismiss(20);
    ASSERT_TRUE(state.save());
    EXPECT_EQ(contentOf(TipsState::filePath()), QByteArray("20,Integer,0\n"));

    TipsState restarted;
    EXPECT_EQ(restarted.load(), TipsState::LOADED);
    EXPECT_TRUE(restarted.isDismissed(20));
}

TEST(TipsState, AResetForgetsTheKeptDismissalsToo)
{
    const TestHome home;
    writeFile(TipsState::filePath(), "60,Integer,0\n61,Integer,zero\n");
    TipsState state;
    state.load();
    // reset after a malformed load forgets the kept 60 as well, so the save writes an empty file.
    state.reset();
    ASSERT_TRUE(state.save());
    EXPECT_EQ(contentOf(TipsState::filePath()), QByteArray());
}

TEST(TipsState, SaveOnAFullDiskFailsAndKeepsThePreviousFile)
{
    const TestHome home;
    const QByteArray previous("60,Integer,0\n");
    writeFile(TipsState::filePath(), previous);
    TipsState state;
    ASSERT_EQ(state.load(), TipsState::LOADED);
    state.dismiss(20);
    // Eight bytes cannot hold both lines. The lambda maps success to 1, so 0 means save reported
    // the failure.
    EXPECT_EQ(FullDisk::runWithFileSizeLimit(8, [&] { return state.save() ? 1 : 0; }), 0);
    EXPECT_EQ(contentOf(TipsState::filePath()), previous);
}

} // namespace
