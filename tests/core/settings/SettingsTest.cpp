#include "settings/Settings.h"

#include "services/AppServices.h"
#include "support/FakeFeedback.h"
#include "support/FullDisk.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const char DEFAULT_FILE[] =
    "AUTO_HELP_DIALOG,Integer,0\nAUTO_INPUT_DIALOG,Integer,0\nAUTO_NAME_EXTENSION,Integer,1\n"
    "AUTO_SHORT_DIALOG,Integer,0\nCONFIRM_CLOSE,Integer,1\nDOUNDO,Integer,0\nHIT_ZERO_INFO,Integer,1\n"
    "LISTSHEET_BACKGROUND,Integer,1\nNAMELIST_FONTSIZE,Integer,0\nPRINT_LUCK,Integer,1\n"
    "USERJISYO_FONTSIZE,Integer,0\nUSER_MODE,Integer,0\nWARNING_PRINT_NUM,Integer,20\n";

// The store is process-wide: every test starts it from the defaults in a home of its own.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings().getValues().clear();
        settings().resetToDefaults();
    }
    static Settings &settings() { return Settings::getInstance(); }

    void writeSettingsFile(const QByteArray &text) const
    {
        QFile file(Settings::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray settingsFile()
    {
        QFile file(Settings::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestHome home;
    FakeFeedback feedback;
};

TEST_F(SettingsTest, DefaultsAreWrittenInKeyOrder)
{
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("WARNING_PRINT_NUM")), 20);
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("USER_MODE")), 0);
    ASSERT_TRUE(settings().save());
    EXPECT_EQ(settingsFile(), QByteArray(DEFAULT_FILE));
}

TEST_F(SettingsTest, FileOverridesAndAddsValues)
{
    writeSettingsFile("WARNING_PRINT_NUM,Integer,50\nOTHER_KEY,Integer,3\nUSER_MODE,String,1\n");
    settings().load();
    EXPECT_TRUE(feedback.calls.empty());
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("WARNING_PRINT_NUM")), 50);
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("CONFIRM_CLOSE")), 1);
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("OTHER_KEY")), 3);
    // A text is no integer, whatever it says.
    EXPECT_FALSE(AppServices::getSetting(QStringLiteral("USER_MODE")).has_value());
    EXPECT_EQ(settings().get(QStringLiteral("USER_MODE")), TypedValue(QStringLiteral("1")));

    ASSERT_TRUE(settings().save());
    const QByteArray saved = settingsFile();
    EXPECT_TRUE(saved.contains("NAMELIST_FONTSIZE,Integer,0\nOTHER_KEY,Integer,3\nPRINT_LUCK,Integer,1\n"));
    EXPECT_TRUE(saved.contains("USER_MODE,String,1\n"));
}

TEST_F(SettingsTest, MissingFileKeepsValuesSilently)
{
    settings().put(QStringLiteral("DOUNDO"), 1);
    settings().load();
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("DOUNDO")), 1);
    EXPECT_TRUE(feedback.calls.empty());
}

TEST_F(SettingsTest, MalformedFileShowsTheErrorAndAppliesNothing)
{
    writeSettingsFile("WARNING_PRINT_NUM,Integer,50\nUSER_MODE,Integer,one\n");
    settings().load();
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.calls[0].text, u"設定保存ファイルの読込に失敗しました。");
    EXPECT_EQ(feedback.calls[0].title, u"設定保存ファイル読込エラー");
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("WARNING_PRINT_NUM")), 20);
}

TEST_F(SettingsTest, ResetAppliesChangedDefaults)
{
    settings().getDefaults()[QStringLiteral("NAMELIST_FONTSIZE")] = 1;
    settings().getDefaults()[QStringLiteral("USERJISYO_FONTSIZE")] = 1;
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("NAMELIST_FONTSIZE")), 0);
    settings().put(QStringLiteral("EXTRA"), 9);
    settings().resetToDefaults();
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("NAMELIST_FONTSIZE")), 1);
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("USERJISYO_FONTSIZE")), 1);
    EXPECT_EQ(AppServices::getSetting(QStringLiteral("EXTRA")), 9);
    settings().getDefaults()[QStringLiteral("NAMELIST_FONTSIZE")] = 0;
    settings().getDefaults()[QStringLiteral("USERJISYO_FONTSIZE")] = 0;
}

TEST_F(SettingsTest, SaveThatCannotReplaceTheFileFails)
{
    ASSERT_TRUE(settings().save());
    // A folder in the file's place cannot be replaced.
    QFile::remove(Settings::filePath());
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
    ASSERT_EQ(::mkfifo(QFile::encodeName(Settings::filePath()).constData(), 0600), 0);
    for (int round = 0; round < 2; ++round) {
        FakeFeedback roundFeedback;
        settings().load();
        EXPECT_EQ(roundFeedback.messagesOf(QStringLiteral("showError")),
                  QStringList{QStringLiteral("設定保存ファイルの読込に失敗しました。")});
        EXPECT_EQ(settings().getInt(QStringLiteral("USER_MODE")), 0);
        // The second round: a link to a device that never ends.
        QFile::remove(Settings::filePath());
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Settings::filePath()));
    }
}

} // namespace
