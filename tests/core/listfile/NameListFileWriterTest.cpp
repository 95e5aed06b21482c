/*
 * Pins the bytes NameListFileWriter::save writes, and how it reports progress and failures. A file
 * is an eight-byte header, made of the fixed word and then a word with version 3 in its high half
 * and the name count in its low half. After the header, each name has zero-ended runs of family
 * characters, reading kana and given characters, then a flags word and a counting method code. A
 * failure shows one error box whose title names the stage: 1 for opening, 2 for writing, 3 for
 * replacing the file. A failed save to a path leaves the earlier file as it was.
 */
#include "listfile/NameListFileWriter.h"

#include "core/listfile/ListFileFixture.h"
#include "support/FakeFeedback.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ListFileFixture;

namespace {

// Saves into memory under the name list.vrl, which the status texts quote.
QByteArray saved(const NameListSheet &list)
{
    QBuffer buffer;
    EXPECT_TRUE(NameListFileWriter(dictionary()).save(list, buffer, QStringLiteral("list.vrl")));
    return buffer.data();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The text of every save error box, whatever the stage.
QString saveError(const QString &path)
{
    return QStringLiteral("おなまえリストシートを") + path + QStringLiteral("に保存中にエラーが発生しました。");
}

} // namespace

TEST(NameListFileWriter, EmptyListIsTheHeaderAlone)
{
    // Header alone: 0x12345678 little-endian, then version 3 with a count of 0.
    const QByteArray expected("\x78\x56\x34\x12\x00\x00\x03\x00", 8);
    EXPECT_EQ(saved(NameListSheet()), expected);
}

TEST(NameListFileWriter, RecordLayoutOfAFavouriteBoy)
{
    // Every kana of the reading is written as its entry in the character map.
    NameListSheet withKnownKana;
    withKnownKana.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({FUTO, RO}), Sex::MALE,
                                CountingMethod::NEW_FORM, true);
    // Flags 5 is 1 for a boy plus 4 for a favourite; method 1 is the new form.
    EXPECT_EQ(saved(withKnownKana),
              DictionaryFixture::intBytes({0x12345678, 0x00030001, YAMA, 0, YA, MA, 0, FUTO, RO, 0, 5, 1}));
}

TEST(NameListFileWriter, FlagsAndMethodOfEachKindOfRecord)
{
    // Sex and favourite go into flags, bit 0 for a boy and bit 2 for a favourite; method is the
    // code passed to countingMethodFromCode, and it is written back unchanged.
    struct Case
    {
        Sex sex;
        bool favourite;
        int method;
        int flags;
    };
    const Case cases[] = {
        {Sex::MALE, false, 1, 1},
        {Sex::FEMALE, false, 2, 0},
        {Sex::FEMALE, true, 1, 4},
        {Sex::UNSPECIFIED, true, 2, 5}, // judged as a boy, so saved as one
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << c.flags);
        NameListSheet list;
        // The reading is empty, so the reading run is the lone 0 after YAMA's run.
        list.addLoadedName(family({YAMA}, QString()), given({MI}), c.sex, countingMethodFromCode(c.method),
                           c.favourite);
        EXPECT_EQ(saved(list),
                  DictionaryFixture::intBytes({0x12345678, 0x00030001, YAMA, 0, 0, MI, 0, c.flags, c.method}))
            << "flags " << c.flags;
    }
}

TEST(NameListFileWriter, AListLongerThanOneWriteBlockIsSavedWordForWord)
{
    // 3,000 records of twelve words fill three of the writer's blocks of 64 KiB.
    constexpr int NAMES = 3000;
    const FamilyNameEntry yamada = family({YAMA, TA}, QStringLiteral("やまだ"));
    NameListSheet list;
    // The count sits in the low half: 0x00030000 | 3000 still has version 3 in the high half.
    QByteArray expected = DictionaryFixture::intBytes({0x12345678, 0x00030000 | NAMES});
    for (int i = 0; i < NAMES; ++i) {
        // Favourite, sex, method and the second given character change with i on different
        // periods, so a record written out of place would not match.
        const bool favourite = i % 3 == 0;
        const bool male = i % 2 == 0;
        const int method = 1 + i / 5 % 2;
        const int second = i % 7 == 0 ? KO : RO;
        list.addLoadedName(yamada, given({FUTO, second}), male ? Sex::MALE : Sex::FEMALE,
                           countingMethodFromCode(method), favourite);
        expected += DictionaryFixture::intBytes(
            {YAMA, TA, 0, YA, MA, DA, 0, FUTO, second, 0, (male ? 1 : 0) | (favourite ? 4 : 0), method});
    }
    // 48 bytes a name: 8 + 3,000 × 48 = 144,008 bytes, past the 131,072 bytes of two blocks.
    ASSERT_GT(expected.size(), 2 * 64 * 1024);
    EXPECT_EQ(saved(list), expected);
}

TEST(NameListFileWriter, ReportsProgressAboutTwentyTimesAndFinishes)
{
    NameListSheet list;
    for (int i = 0; i < 40; ++i)
        list.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({MI}), Sex::FEMALE, CountingMethod::NEW_FORM,
                           false);
    FakeFeedback feedback;
    saved(list);

    // Step 2: the counter reaches it at every second record after the first.
    std::vector<int> expected{0};
    for (int percent = 5; percent <= 95; percent += 5)
        expected.push_back(percent);
    // 21 values: 0 at the start, every 5 from 5 to 95, then 100 at the end.
    expected.push_back(100);
    EXPECT_EQ(feedback.progressValues(), expected);
    // The first status line announces the start, the second the first step at 5 percent, and the
    // last the end.
    const QStringList status = feedback.messagesOf(QStringLiteral("setStatusText"));
    EXPECT_EQ(status.front(), QStringLiteral("おなまえリストシート(list.vrl)保存開始"));
    EXPECT_EQ(status[1], QStringLiteral("おなまえリストシート(list.vrl)保存中(5％完了)"));
    EXPECT_EQ(status.back(), QStringLiteral("おなまえリストシート(list.vrl)保存完了"));
}

// A file may be named with a place marker of its own; the percentage must still go to its place.
TEST(NameListFileWriter, AMarkerInTheFileNameStaysAsItIs)
{
    NameListSheet list;
    for (int i = 0; i < 40; ++i)
        list.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({MI}), Sex::FEMALE, CountingMethod::NEW_FORM,
                           false);
    FakeFeedback feedback;
    QBuffer buffer;
    // The status lines must quote the name unchanged and still carry the percentage.
    ASSERT_TRUE(NameListFileWriter(dictionary()).save(list, buffer, QStringLiteral("%1%2.vrl")));
    const QStringList status = feedback.messagesOf(QStringLiteral("setStatusText"));
    EXPECT_EQ(status[1], QStringLiteral("おなまえリストシート(%1%2.vrl)保存中(5％完了)"));
    EXPECT_EQ(status.back(), QStringLiteral("おなまえリストシート(%1%2.vrl)保存完了"));
}

TEST(NameListFileWriter, DeviceFailuresShowTheirStage)
{
    NameListSheet list;
    list.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({MI}), Sex::FEMALE, CountingMethod::NEW_FORM,
                       false);
    struct Case
    {
        bool opens;
        QString title;
    };
    // Opening fails, giving stage 1; opening succeeds but writing fails, giving stage 2.
    for (const Case &c : {Case{false, QStringLiteral("保存エラー(1)")}, Case{true, QStringLiteral("保存エラー(2)")}}) {
        FakeFeedback feedback;
        FailingDevice device(c.opens);
        EXPECT_FALSE(NameListFileWriter(dictionary()).save(list, device, QStringLiteral("a.vrl")));
        ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
        EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].title, c.title);
        EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].text, saveError(QStringLiteral("a.vrl")));
        // A failed save never claims completion on the status line.
        EXPECT_FALSE(feedback.messagesOf(QStringLiteral("setStatusText"))
                         .contains(QStringLiteral("おなまえリストシート(a.vrl)保存完了")));
    }
}

TEST(NameListFileWriter, FailedSaveKeepsThePreviousFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.vrl"));
    NameListSheet good;
    good.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({MI}), Sex::FEMALE, CountingMethod::NEW_FORM,
                       false);
    // The first save creates the file whose bytes must survive.
    ASSERT_TRUE(NameListFileWriter(dictionary()).save(good, path));
    const QByteArray before = readAll(path);

    // The second name's reading has a kana the dictionary lacks, so the write fails midway.
    NameListSheet bad = NameListSheet::copyOf(good);
    bad.addLoadedName(family({YAMA}, QStringLiteral("やまの")), given({KO}), Sex::FEMALE, CountingMethod::NEW_FORM,
                      false);
    FakeFeedback feedback;
    // The failure comes while writing, not at opening.
    EXPECT_FALSE(NameListFileWriter(dictionary()).save(bad, path));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError")).at(0).title, QStringLiteral("保存エラー(2)"));
    // The earlier file is untouched, byte for byte.
    EXPECT_EQ(readAll(path), before);
    // Only the target remains: nothing written for the failed save is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("names.vrl")});
}

TEST(NameListFileWriter, FullDiskKeepsThePreviousFileAndShowsTheWritingStage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.vrl"));
    NameListSheet previous;
    previous.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({KO}), Sex::FEMALE, CountingMethod::NEW_FORM,
                           false);
    ASSERT_TRUE(NameListFileWriter(dictionary()).save(previous, path));
    const QByteArray before = readAll(path);

    // One name is far smaller than the write buffers; 1500 names fill them more than once, and the
    // second limit cuts off only the last few names.
    const auto names = [](int count) {
        NameListSheet list;
        for (int i = 0; i < count; ++i)
            list.addLoadedName(family({YAMA, TA}, QStringLiteral("やまだ")), given({HANA, MI}), Sex::FEMALE,
                               CountingMethod::NEW_FORM, false);
        return list;
    };
    struct Case
    {
        int names;
        off_t limit;
    };
    // Each record is twelve words: family run 3, reading run 4, given run 3, flags and method.
    const off_t large = 8 + 1500 * 12 * 4;
    // large = 8 + 1500 × 48 = 72,008 bytes. A limit of 8 stops right after the header, for one
    // name and for many; large - 40 = 71,968 withholds 40 bytes, less than one 48-byte record.
    for (const Case &c : {Case{1, 8}, Case{1500, 8}, Case{1500, large - 40}}) {
        const NameListSheet list = names(c.names);
        // Bit 0: the save claimed success; bit 1: the stage-2 box was shown; bit 2: the progress bar went back
        // to 0 % after the failure.
        const auto outcome = FullDisk::runWithFileSizeLimit(c.limit, [&] {
            FakeFeedback feedback;
            const bool saved = NameListFileWriter(dictionary()).save(list, path);
            const auto errors = feedback.callsOf(QStringLiteral("showError"));
            const bool stageTwo = errors.size() == 1 && errors[0].title == QStringLiteral("保存エラー(2)")
                                  && errors[0].text == saveError(path);
            const std::vector<int> progress = feedback.progressValues();
            const bool barCleared = !progress.empty() && progress.back() == 0;
            // Packs the three observations into one int so they can leave the lambda.
            return int(saved) | int(stageTwo) << 1 | int(barCleared) << 2;
        });
        // 6 is 2 | 4: no success claimed, the stage-2 box shown, and the bar back at 0.
        EXPECT_EQ(outcome, 6) << c.names << " names, " << c.limit << " bytes";
        EXPECT_EQ(readAll(path), before) << c.names << " names, " << c.limit << " bytes";
    }
    // No part-written file is left after any of the three cases.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("names.vrl")});
}

TEST(NameListFileWriter, AnEntryWithIdentifierZeroFailsTheSave)
{
    // 0 ends a run in the file: written, it would cut the name short and misalign every later record.
    const KanjiEntry repeatMark(0, 3, 3, QStringLiteral("な"), QStringLiteral("々"), KanjiEntry::NAME_KANJI);
    NameListSheet list;
    list.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({HANA, MI}), Sex::FEMALE, CountingMethod::NEW_FORM,
                       false);
    // The first name saves normally; the second name's given run holds the entry with identifier
    // 0.
    list.addLoadedName(family({YAMA}, QStringLiteral("やま")), NameEntry{entry(HANA), &repeatMark}, Sex::FEMALE,
                       CountingMethod::NEW_FORM, false);
    FakeFeedback feedback;
    QBuffer buffer;
    EXPECT_FALSE(NameListFileWriter(dictionary()).save(list, buffer, QStringLiteral("a.vrl")));
    // Refused while writing, so stage 2 rather than stage 1.
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError")).at(0).title, QStringLiteral("保存エラー(2)"));
}

TEST(NameListFileWriter, UnwritablePlacesShowTheOpeningStage)
{
    QTemporaryDir folder;
    // A plain file, used below as if it were a folder in a path, so the file under it cannot be
    // created.
    QFile blocker(folder.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder named like a list file, to be refused as a save target.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.vrl")));

    const QString paths[] = {folder.filePath(QStringLiteral("plain-file/names.vrl")),
                             folder.filePath(QStringLiteral("folder.vrl"))};
    for (const QString &path : paths) {
        FakeFeedback feedback;
        // Even an empty list must fail at opening on both paths.
        EXPECT_FALSE(NameListFileWriter(dictionary()).save(NameListSheet(), path)) << qPrintable(path);
        ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u) << qPrintable(path);
        EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].title, QStringLiteral("保存エラー(1)"));
        EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].text, saveError(path));
    }
    // The refused folder is left in place.
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("folder.vrl"))).isDir());
}

TEST(NameListFileWriter, FailureToReplaceTheFileShowsTheClosingStage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.vrl"));
    // Opened before the folder appears, so opening succeeds and only the final step can fail.
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A folder with content takes the file's place while it is written, so the final rename fails.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("names.vrl/inside")));

    FakeFeedback feedback;
    // The writer works through the save file already open, and the failed final step shows as
    // stage 3.
    EXPECT_FALSE(NameListFileWriter(dictionary()).save(NameListSheet(), file, path));
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError"))[0].title, QStringLiteral("保存エラー(3)"));
}
