/*
 * Tests the process-wide Settings store against its file in a home folder of each test's own:
 * installed defaults, the exact text a save writes, how load() merges, rejects or ignores a file,
 * resetting to changed defaults, and saves that fail yet keep the previous file. Settings is a
 * singleton, so SetUp and TearDown both restore the installed state and no value leaks between
 * tests. The tests write the file at Settings::filePath() before calling load(), and the
 * FakeFeedback member records the error dialogs a load shows.
 */
#include "settings/Settings.h"

#include "support/FakeFeedback.h"
#include "support/FullDisk.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Expected bytes of a save from the installed state: one "KEY,Integer,value" line per key, sorted
// by key name, each ending in a line feed.
const char DEFAULT_FILE[] =
    "AUTO_HELP_DIALOG,Integer,0\nAUTO_INPUT_DIALOG,Integer,0\nAUTO_NAME_EXTENSION,Integer,1\n"
    "AUTO_SHORT_DIALOG,Integer,0\nCONFIRM_CLOSE,Integer,1\nDOUNDO,Integer,0\nHIT_ZERO_INFO,Integer,1\n"
    "LISTSHEET_BACKGROUND,Integer,1\nNAMELIST_FONTSIZE,Integer,0\nPRINT_LUCK,Integer,1\n"
    "USERJISYO_FONTSIZE,Integer,0\nUSER_MODE,Integer,0\nWARNING_PRINT_NUM,Integer,20\n";

// The store is process-wide: every test starts it as installed in a home of its own, and leaves it so.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { settings().restoreInstalledState(); }
    void TearDown() override { settings().restoreInstalledState(); }
    static Settings &settings() { return Settings::getInstance(); }

    void writeSettingsFile(const QByteArray &text) const
    {
        // WriteOnly truncates, so the new text replaces any earlier file entirely.
        QFile file(Settings::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray settingsFile()
    {
        QFile file(Settings::filePath());
        // A file that cannot be opened reads as empty bytes, so an absent file and an empty one
        // compare alike.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestHome home;
    FakeFeedback feedback;
};

TEST_F(SettingsTest, EverySettingStartsAtItsInstalledDefault)
{
    const struct
    {
        SettingKey key;
        int expected;
    } installed[] = {
        {SettingKey::USER_MODE, 0},
        {SettingKey::HIT_ZERO_INFO, 1},
        {SettingKey::AUTO_SHORT_DIALOG, 0},
        {SettingKey::AUTO_INPUT_DIALOG, 0},
        {SettingKey::PRINT_LUCK, 1},
        {SettingKey::AUTO_HELP_DIALOG, 0},
        {SettingKey::CONFIRM_CLOSE, 1},
        {SettingKey::AUTO_NAME_EXTENSION, 1},
        {SettingKey::LISTSHEET_BACKGROUND, 1},
        {SettingKey::DOUNDO, 0},
        {SettingKey::NAMELIST_FONTSIZE, 0},
        {SettingKey::USERJISYO_FONTSIZE, 0},
        {SettingKey::WARNING_PRINT_NUM, 20},
    };
    for (const auto &c : installed) {
        SCOPED_TRACE(settingName(c.key).toStdString());
        EXPECT_EQ(settings().value(c.key), c.expected);
        // The current value and the default must both match, so a test that changes one is caught
        // by the restore in SetUp.
        EXPECT_EQ(settings().defaultValue(c.key), c.expected);
    }
}

TEST_F(SettingsTest, DefaultsAreWrittenInKeyOrder)
{
    ASSERT_TRUE(settings().save());
    EXPECT_EQ(settingsFile(), QByteArray(DEFAULT_FILE));
}

TEST_F(SettingsTest, FileOverridesAndAddsValues)
{
    // Overrides one known key, adds an unknown one, and gives two known keys non-integer types.
    writeSettingsFile("WARNING_PRINT_NUM,Integer,50\nOTHER_KEY,Integer,3\nUSER_MODE,String,1\nPRINT_LUCK,Double,0.0\n");
    settings().load();
    EXPECT_TRUE(feedback.calls.empty());
    EXPECT_EQ(settings().value(SettingKey::WARNING_PRINT_NUM), 50);
    EXPECT_EQ(settings().value(SettingKey::CONFIRM_CLOSE), 1);
    // A text or a double is no integer, whatever it says: the program acts on the default.
    EXPECT_EQ(settings().value(SettingKey::USER_MODE), 0);
    // get() returns the value as read, with its type, while value() falls back to the default.
    EXPECT_EQ(settings().get(SettingKey::USER_MODE), TypedValue(QStringLiteral("1")));
    EXPECT_EQ(settings().value(SettingKey::PRINT_LUCK), 1);
    EXPECT_EQ(settings().get(SettingKey::PRINT_LUCK), TypedValue(0.0));

    ASSERT_TRUE(settings().save());
    const QByteArray saved = settingsFile();
    // Unknown keys and non-integer values are saved back with their types, in key order, so
    // OTHER_KEY falls between NAMELIST_FONTSIZE and PRINT_LUCK.
    EXPECT_TRUE(saved.contains("NAMELIST_FONTSIZE,Integer,0\nOTHER_KEY,Integer,3\nPRINT_LUCK,Double,0.0\n"));
    EXPECT_TRUE(saved.contains("USER_MODE,String,1\n"));
}

TEST_F(SettingsTest, OnlyTheValueOneTurnsASwitchOn)
{
    // Integers 2, -1 and 0 must all read as off; only 1 is on.
    writeSettingsFile("AUTO_HELP_DIALOG,Integer,1\nDOUNDO,Integer,2\nLISTSHEET_BACKGROUND,String,0\n"
                      "NAMELIST_FONTSIZE,Integer,-1\nPRINT_LUCK,Integer,0\n");
    settings().load();
    const struct
    {
        SettingKey key;
        bool on;
    } cases[] = {
        {SettingKey::AUTO_HELP_DIALOG, true},     {SettingKey::DOUNDO, false},
        {SettingKey::LISTSHEET_BACKGROUND, true}, // a text reads as the default, 1
        {SettingKey::NAMELIST_FONTSIZE, false},   {SettingKey::PRINT_LUCK, false},
        {SettingKey::AUTO_NAME_EXTENSION, true}, // not in the file: installed on
    };
    for (const auto &c : cases)
        EXPECT_EQ(settings().isOn(c.key), c.on) << settingName(c.key).toStdString();
}

TEST_F(SettingsTest, MissingFileKeepsValuesSilently)
{
    // Without a file, load() keeps a value set in memory rather than resetting it.
    settings().put(SettingKey::DOUNDO, 1);
    settings().load();
    EXPECT_EQ(settings().value(SettingKey::DOUNDO), 1);
    EXPECT_TRUE(feedback.calls.empty());
}

TEST_F(SettingsTest, MalformedFileShowsTheErrorAndAppliesNothing)
{
    // One good line and one bad number: the whole file is rejected, so even the good line's 50 is
    // not applied.
    writeSettingsFile("WARNING_PRINT_NUM,Integer,50\nUSER_MODE,Integer,one\n");
    settings().load();
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.calls[0].text, u"設定保存ファイルの読込に失敗しました。");
    EXPECT_EQ(feedback.calls[0].title, u"設定保存ファイル読込エラー");
    EXPECT_EQ(settings().value(SettingKey::WARNING_PRINT_NUM), 20);
}

TEST_F(SettingsTest, ResetAppliesChangedDefaults)
{
    writeSettingsFile("EXTRA,Integer,9\n");
    settings().load();
    // Changing a default leaves the current value alone until resetToDefaults() runs.
    settings().setDefault(SettingKey::NAMELIST_FONTSIZE, 1);
    settings().setDefault(SettingKey::USERJISYO_FONTSIZE, 1);
    EXPECT_EQ(settings().value(SettingKey::NAMELIST_FONTSIZE), 0);
    settings().resetToDefaults();
    EXPECT_EQ(settings().value(SettingKey::NAMELIST_FONTSIZE), 1);
    EXPECT_EQ(settings().value(SettingKey::USERJISYO_FONTSIZE), 1);
    // A key without a default keeps its value.
    ASSERT_TRUE(settings().save());
    // The leading line feed makes sure EXTRA starts a line of its own.
    EXPECT_TRUE(settingsFile().contains("\nEXTRA,Integer,9\n"));
}

TEST_F(SettingsTest, SaveThatCannotReplaceTheFileFails)
{
    // Saves once so the file exists before it is replaced by a folder.
    ASSERT_TRUE(settings().save());
    // A folder in the file's place cannot be replaced.
    QFile::remove(Settings::filePath());
    // The folder takes the file's name inside the user folder, so the next save finds a folder at
    // filePath().
    QDir(home.userFolder()).mkdir(QStringLiteral("jvarola.dat"));
    EXPECT_FALSE(settings().save());
    EXPECT_TRUE(QFileInfo(Settings::filePath()).isDir());
}

TEST_F(SettingsTest, SaveOnAFullDiskFailsAndKeepsThePreviousFile)
{
    const QByteArray previous("USER_MODE,Integer,1\n");
    writeSettingsFile(previous);
    // The new file is a few hundred bytes, far less than the write buffer, and only 64 fit.
    EXPECT_EQ(FullDisk::runWithFileSizeLimit(64, [] { return settings().save() ? 1 : 0; }), 0);
    EXPECT_EQ(settingsFile(), previous);
}

TEST_F(SettingsTest, AFifoOrADeviceInPlaceOfTheFileIsAReadError)
{
    // Round 0 puts a FIFO at the file's path; round 1 replaces it with a link to /dev/zero.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Settings::filePath()).constData(), 0600), 0);
    for (int round = 0; round < 2; ++round) {
        // A FakeFeedback per round, so each round must show exactly one error of its own.
        FakeFeedback roundFeedback;
        settings().load();
        EXPECT_EQ(roundFeedback.messagesOf(QStringLiteral("showError")),
                  QStringList{QStringLiteral("設定保存ファイルの読込に失敗しました。")});
        // After the failed read USER_MODE keeps its installed value 0.
        EXPECT_EQ(settings().get(SettingKey::USER_MODE), TypedValue(0));
        // The second round: a link to a device that never ends.
        QFile::remove(Settings::filePath());
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Settings::filePath()));
    }
}

} // namespace
