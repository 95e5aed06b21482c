/*
 * Checks SavedInputState, which keeps the naming inputs and a recent-files list in one text file.
 * Each line of the file is "KEY,Type,value". save writes the inputs in a fixed order followed by
 * FAVORITEn lines. load reports Missing, Loaded or Ignored. Each absent or bad value falls back to
 * its own default, and the other lines still apply. The fixture puts the file in a fresh temporary
 * folder per test. Further tests check: a FIFO or oversized file ignored without blocking, a
 * failed write keeping the old file, and texts that would not read back left out of the save.
 */
#include "state/SavedInputState.h"
#include "support/FullDisk.h"

#include "support/SampleNamingInputs.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SavedInputStateTest : public ::testing::Test
{
public:
    // Each test gets its own QTemporaryDir, so files never leak between tests.
    QString path() const { return dir.filePath(SavedInputState::fileName()); }

    void writeFile(const QByteArray &content) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray readFile() const
    {
        QFile file(path());
        // Returns an empty array when the file cannot be opened, so a missing file compares equal
        // to empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    SavedInputState state;
};

TEST_F(SavedInputStateTest, NoFileChangesNothing)
{
    // With no file, load changes nothing: the inputs stay at their defaults and the recent list
    // stays empty.
    EXPECT_EQ(state.load(path()), SavedInputState::LoadResult::Missing);
    EXPECT_EQ(state.inputs(), SavedInputState::defaults());
    EXPECT_TRUE(state.recentFiles().isEmpty());
}

TEST_F(SavedInputStateTest, WritesEveryInputInTableOrderAndReadsItBack)
{
    state.setInputs(sampleNamingInputs());
    // The file added last goes to the head of the list, so one.vrl becomes FAVORITE1 and two.vrl
    // FAVORITE2.
    state.addRecentFile(QStringLiteral("/home/a/two.vrl"));
    state.addRecentFile(QStringLiteral("/home/a/one.vrl"));
    ASSERT_TRUE(state.save(path()));
    // Texts are written as UTF-8 and integers as decimal. The order is fixed: family name,
    // reading, selectors, five kanji and five reading texts, initials, then the recent files.
    EXPECT_EQ(readFile(), QStringLiteral("SEI_FIELD_STATE,String,田中\n"
                                         "SEIYOMI_FIRLED_STATE,String,たなか\n"
                                         "SEX_TYPE_STATE,Integer,1\n"
                                         "NAME_DATA_STATE,Integer,8\n"
                                         "NAME_LENGTH_STATE,Integer,5\n"
                                         "YOMINAME_LENGTH_STATE,Integer,8\n"
                                         "LUCK_STATE,Integer,12\n"
                                         "KANJI_MAXTOTAL,Integer,80\n"
                                         "STROKE_TYPE_STATE,Integer,0\n"
                                         "KANJI_INPUT_STATE1,String,翔\n"
                                         "KANJI_INPUT_STATE2,String,\n"
                                         "KANJI_INPUT_STATE3,String,太\n"
                                         "KANJI_INPUT_STATE4,String,\n"
                                         "KANJI_INPUT_STATE5,String,\n"
                                         "YOMI_INPUT_STATE1,String,\n"
                                         "YOMI_INPUT_STATE2,String,しょう\n"
                                         "YOMI_INPUT_STATE3,String,\n"
                                         "YOMI_INPUT_STATE4,String,\n"
                                         "YOMI_INPUT_STATE5,String,た\n"
                                         "YOMI_TENKAI_STATE,Integer,1\n"
                                         "INITIAL1,String,S\n"
                                         "INITIAL2,String,T\n"
                                         "FAVORITE1,String,/home/a/one.vrl\n"
                                         "FAVORITE2,String,/home/a/two.vrl\n")
                              .toUtf8());

    SavedInputState restored;
    EXPECT_EQ(restored.load(path()), SavedInputState::LoadResult::Loaded);
    EXPECT_EQ(restored.inputs(), sampleNamingInputs());
    // FAVORITE1 at the head; the missing higher keys come back as empty entries behind it.
    ASSERT_GE(restored.recentFiles().size(), 2);
    EXPECT_EQ(restored.recentFiles()[0], QStringLiteral("/home/a/one.vrl"));
    EXPECT_EQ(restored.recentFiles()[1], QStringLiteral("/home/a/two.vrl"));
}

TEST_F(SavedInputStateTest, MissingKeysTakeTheirDefaults)
{
    // Only three keys are present. An empty family name counts as no line, so the sample name
    // returns. An empty kanji text is kept, and NAME_DATA_STATE 1 is taken from the file.
    writeFile("SEI_FIELD_STATE,String,\nNAME_DATA_STATE,Integer,1\nKANJI_INPUT_STATE1,String,\n");
    EXPECT_EQ(state.load(path()), SavedInputState::LoadResult::Loaded);
    // An empty family name is read as no line: the sample comes back; an empty kanji text stays empty.
    EXPECT_EQ(state.inputs().familyName, SavedInputState::sampleFamilyName());
    EXPECT_EQ(state.inputs().kanji[0], QString());
    EXPECT_EQ(state.inputs().nameDataIndex, 1);
    // Absent from the file, so these are defaults: luck index 1 and kanji-length index 2.
    EXPECT_EQ(state.inputs().luckIndex, 1);
    EXPECT_EQ(state.inputs().kanjiLengthIndex, 2);
}

TEST_F(SavedInputStateTest, ABadValueTakesItsDefaultAndTheOtherValuesStay)
{
    // clang-format off
    const struct { const char *what; QByteArray content; } cases[] = {
        {"position out of range", "LUCK_STATE,Integer,13\n"},
        {"negative position", "SEX_TYPE_STATE,Integer,-1\n"},
        {"more strokes than the selector has", "KANJI_MAXTOTAL,Integer,81\n"},
        {"text where a position belongs", "NAME_DATA_STATE,String,three\n"},
        {"number where a text belongs", "SEIYOMI_FIRLED_STATE,Integer,5\n"},
        {"a real number", "NAME_LENGTH_STATE,Double,1.5\n"},
        {"not a number", "NAME_LENGTH_STATE,Integer,x1\n"},
        {"a number too large for any position", "YOMI_TENKAI_STATE,Integer,99999999999\n"},
        {"two letters as an initial", "INITIAL1,String,AB\n"},
        {"a small letter as an initial", "INITIAL2,String,a\n"},
        {"an endless kanji text", "KANJI_INPUT_STATE1,String," + QByteArray(5000, 'x') + "\n"},
        {"an endless reading", "SEIYOMI_FIRLED_STATE,String," + QString(5000, u'や').toUtf8() + "\n"},
    };
    // clang-format on
    NamingInputs expected = SavedInputState::defaults();
    expected.familyName = QStringLiteral("佐藤");
    expected.luckIndex = 4;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each bad line is placed between a valid family name and luck line, so the test shows the
        // other lines still apply. In the LUCK_STATE 13 case the later line with 4 also wins. The
        // sample's 12 and 80 pass, while 13 and 81 are out of range. One capital letter like "S"
        // passes as an initial, while "AB" or "a" falls back.
        writeFile("SEI_FIELD_STATE,String,佐藤\n" + c.content + "LUCK_STATE,Integer,4\nFAVORITE1,String,/x.vrl\n");
        // A fresh object per case, so no value from an earlier case can hide a wrong default.
        SavedInputState fresh;
        EXPECT_EQ(fresh.load(path()), SavedInputState::LoadResult::Loaded);
        EXPECT_EQ(fresh.inputs(), expected);
        ASSERT_FALSE(fresh.recentFiles().isEmpty());
        EXPECT_EQ(fresh.recentFiles().front(), QStringLiteral("/x.vrl"));
    }
}

TEST_F(SavedInputStateTest, SomethingOtherThanAFileInItsPlaceIsIgnoredWithoutWaiting)
{
    // A FIFO with no writer would block an open for reading; load must report Ignored and return.
    ASSERT_EQ(mkfifo(path().toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(state.load(path()), SavedInputState::LoadResult::Ignored);
    QFile::remove(path());
    // One byte over MAX_FILE_BYTES is enough to make load ignore the file, even though every line
    // is empty.
    writeFile(QByteArray(SavedInputState::MAX_FILE_BYTES + 1, '\n'));
    EXPECT_EQ(state.load(path()), SavedInputState::LoadResult::Ignored);
}

TEST_F(SavedInputStateTest, RecentFilesMoveToTheHeadAndOnlyFiveNonEmptyAreSaved)
{
    for (const char *file : {"/a", "/b", "/c"})
        state.addRecentFile(QString::fromLatin1(file));
    // Adding a file already listed moves it to the head instead of repeating it: /a, /c, /b.
    state.addRecentFile(QStringLiteral("/a"));
    EXPECT_EQ(state.recentFiles(), (QStringList{"/a", "/c", "/b"}));

    SavedInputState gaps;
    // After these adds the list runs /1, /2, "", /3, /4, /5, /6. The save skips the empty entry
    // and numbers the rest from 1. It stops after five, so /6 is never written.
    for (const char *file : {"/6", "/5", "/4", "/3", "", "/2", "/1"})
        gaps.addRecentFile(QString::fromLatin1(file));
    ASSERT_TRUE(gaps.save(path()));
    const QByteArray written = readFile();
    EXPECT_TRUE(written.endsWith("FAVORITE1,String,/1\nFAVORITE2,String,/2\nFAVORITE3,String,/3\n"
                                 "FAVORITE4,String,/4\nFAVORITE5,String,/5\n"))
        << written.constData();
    EXPECT_FALSE(written.contains("/6"));
}

// Saves in a child process whose files may not grow beyond a few bytes, as on a full disk.
TEST_F(SavedInputStateTest, AFailedWriteKeepsThePreviousFile)
{
    state.setInputs(sampleNamingInputs());
    ASSERT_TRUE(state.save(path()));
    const QByteArray good = readFile();

    SavedInputState longer;
    NamingInputs inputs = sampleNamingInputs();
    // A different family name makes the new content differ from the good file, so the comparison
    // below would catch any replacement.
    inputs.familyName = QStringLiteral("長谷川");
    longer.setInputs(inputs);
    // The child may write at most 64 bytes. The lambda maps a failed save to 1, so 1 means save
    // reported the failure.
    EXPECT_EQ(FullDisk::runWithFileSizeLimit(64, [&] { return longer.save(path()) ? 0 : 1; }), 1);
    EXPECT_EQ(readFile(), good);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{SavedInputState::fileName()});
}

TEST_F(SavedInputStateTest, ASaveLeavesOutTextsThatWouldNotReadBackAndKeepsTheRest)
{
    NamingInputs inputs = sampleNamingInputs();
    // A comma in the reading and a text one over MAX_TEXT_LENGTH would not read back as one field.
    // A newline in a path would begin a forged line, and a comma in a path would add a field.
    inputs.familyReading = QStringLiteral("た,ろう");
    inputs.kanji[0] = QString(SavedInputState::MAX_TEXT_LENGTH + 1, u'翔');
    state.setInputs(inputs);
    state.setRecentFiles({QStringLiteral("/home/a/x\nFAVORITE1,String,/nonexistent/injected.vrl"),
                          QStringLiteral("/home/a/one,two.vrl"), QStringLiteral("/home/a/good.vrl")});
    ASSERT_TRUE(state.save(path()));

    const QByteArray written = readFile();
    EXPECT_FALSE(written.contains("SEIYOMI_FIRLED_STATE")) << written.constData();
    EXPECT_FALSE(written.contains("KANJI_INPUT_STATE1"));
    // Only those lines are left out. The rest stay, good.vrl becomes FAVORITE1, and every written
    // line keeps exactly two commas.
    EXPECT_TRUE(written.endsWith("INITIAL2,String,T\nFAVORITE1,String,/home/a/good.vrl\n")) << written.constData();
    for (const QByteArray &line : written.split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.count(',') == 2) << line.constData();

    SavedInputState restored;
    EXPECT_EQ(restored.load(path()), SavedInputState::LoadResult::Loaded);
    NamingInputs expected = sampleNamingInputs();
    // The omitted reading reads back as the sample reading, while the omitted kanji text reads
    // back empty.
    expected.familyReading = SavedInputState::sampleFamilyReading();
    expected.kanji[0] = QString();
    EXPECT_EQ(restored.inputs(), expected);
    EXPECT_EQ(restored.recentFiles().front(), QStringLiteral("/home/a/good.vrl"));
    EXPECT_FALSE(restored.recentFiles().contains(QStringLiteral("/nonexistent/injected.vrl")));
}

TEST_F(SavedInputStateTest, TheLargestStateASaveWritesIsReadBack)
{
    // MAX_TEXT_LENGTH itself is allowed. Each path is MAX_TEXT_LENGTH - 1 characters plus one
    // digit, which stays at the limit for up to ten files.
    const QString longest(SavedInputState::MAX_TEXT_LENGTH, u'あ');
    NamingInputs inputs = sampleNamingInputs();
    inputs.familyName = longest;
    inputs.familyReading = longest;
    inputs.kanji.fill(longest);
    inputs.readings.fill(longest);
    state.setInputs(inputs);
    QStringList paths;
    for (int n = 0; n < SavedInputState::RECENT_FILE_COUNT; ++n)
        paths.append(QString(SavedInputState::MAX_TEXT_LENGTH - 1, u'あ') + QString::number(n));
    state.setRecentFiles(paths);
    ASSERT_TRUE(state.save(path()));

    SavedInputState restored;
    // Loaded here also shows that the largest file a save produces stays within MAX_FILE_BYTES.
    EXPECT_EQ(restored.load(path()), SavedInputState::LoadResult::Loaded);
    EXPECT_EQ(restored.inputs(), inputs);
    // Only the first RECENT_FILE_COUNT entries are compared, since load may add empty entries
    // after them.
    EXPECT_EQ(restored.recentFiles().mid(0, SavedInputState::RECENT_FILE_COUNT), paths);
}

} // namespace
