/*
 * Feeds NameListFileLoader byte images and filesystem paths and checks, for each file, whether the
 * load succeeds, how many names reach the list, which error and information messages appear, and
 * where the progress bar ends. loadBytes runs one load from a QBuffer while a FakeFeedback records
 * the feedback calls, then gathers them into an Outcome. The byte images come from the
 * ListFileFixture header and record helpers, over its small dictionary. A header is the magic word
 * followed by the version in the high 16 bits and the record count in the low 16. The last test
 * calls the current and legacy readers directly, without the dispatch that chooses between them.
 */
#include "listfile/NameListFileLoader.h"

#include "env/AppEnvironment.h"
#include "listfile/NameListFileProbe.h"
#include "core/listfile/ListFileFixture.h"
#include "support/FakeFeedback.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using namespace ListFileFixture;
using DictionaryFixture::intBytes;

namespace {

// This name reappears inside the expected status texts.
const QString PATH = QStringLiteral("names.vrl");

struct Outcome
{
    bool loaded = false;
    // Names read before a failure stay in this list, so the cases can count them.
    NameListSheet list;
    QStringList errors;
    QStringList notices;
    // The bar's last value; none when the load never set it.
    std::optional<int> progress;
};

// Runs one load with a FakeFeedback alive for its whole duration and collects what that feedback
// recorded.
Outcome loadBytes(const QByteArray &bytes)
{
    FakeFeedback feedback;
    Outcome outcome;
    QBuffer buffer;
    buffer.setData(bytes);
    // The buffer is passed unopened, and the loader opens it itself; the reader test checks that
    // it is closed again afterwards.
    outcome.loaded = NameListFileLoader::loadFile(outcome.list, buffer, PATH, dictionary());
    outcome.errors = feedback.messagesOf(QStringLiteral("showError"));
    outcome.notices = feedback.messagesOf(QStringLiteral("showInformation"));
    // Only the last value is kept, because the cases check where the bar ends and not how it got
    // there.
    if (!feedback.progressValues().empty())
        outcome.progress = feedback.progressValues().back();
    // Every error and information message of any case must carry this one title.
    for (const auto &call : feedback.calls) {
        if (call.operation == u"showError" || call.operation == u"showInformation") {
            EXPECT_EQ(call.title, QStringLiteral("警告"));
        }
    }
    return outcome;
}

QString title()
{
    // Expected messages build in the product title from here rather than spelling it out.
    return AppEnvironment::productTitle();
}

QByteArray repeated(const QByteArray &record, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += record;
    return bytes;
}

// The first of the two notices shown for version 1 and 2 files, shared by several cases.
const QString OLDER_NOTICE = QStringLiteral(
    "ヴァロラProの形式よりも古いフォーマットのおなまえリストシートです。"
    "読み込み、再度保存して頂くことで新しいバージョンのおなまえリストシートに変更可能です。");

} // namespace

TEST(NameListFileLoader, OutcomeOfEachKindOfFile)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool loaded;
        int names;
        QStringList errors;
        QStringList notices;
    };
    // A version 3 record laid out as family run, reading run and given run, each ending in 0, then
    // flags and counting method; its given run names 999, which is absent from the dictionary.
    const QByteArray unknownId = intBytes({YAMA, 0, YA, MA, 0, 999, 0, 1, 1});
    // Family 山, an empty reading, given 美, flags 0 and counting method 3.
    const QByteArray method3 = intBytes({YAMA, 0, 0, MI, 0, 0, 3});
    // Family 山 with empty reading and given runs, flags 0 and method 1.
    const QByteArray noGivenName = intBytes({YAMA, 0, 0, 0, 0, 1});
    // clang-format off
    const Case cases[] = {
        {"version 3", header(3, 2) + repeated(yamadaTaroRecord(), 2), true, 2, {}, {}},
        {"version 1", header(1, 1) + legacyYamadaTaroRecord(), true, 1, {},
         {OLDER_NOTICE, QStringLiteral("ヴァロラProよりも古いフォーマットのおなまえリストシートです。"
                                       "読み込み、再度保存して頂くことで新しいバージョンのおなまえリストシートに変更可能です。")}},
        {"version 2", header(2, 1) + legacyYamadaTaroRecord(), true, 1, {},
         {OLDER_NOTICE, QStringLiteral("ヴァロラProよりも古いフォーマットのおなまえリストシートです。"
                                       "正しく読み込めない可能性があります。")}},
        {"version 4", header(4, 1) + yamadaTaroRecord(), false, 0,
         {QStringLiteral("新形式のフォーマットのため") + title() + QStringLiteral("では読み込めません。")}, {}},
        {"version 0", header(0, 1) + yamadaTaroRecord(), false, 0,
         {QStringLiteral("旧形式のフォーマットのため") + title() + QStringLiteral("では読み込めません。")}, {}},
        {"wrong magic", intBytes({0x12345679, 0x00030000}), false, 0,
         {title() + QStringLiteral("用のファイルではありません。"),
          QStringLiteral("形式不明のフォーマットのため") + title() + QStringLiteral("では読み込めません。")},
         {}},
        // Too short to hold the header, so the probe has nothing to say about the magic.
        {"wrong magic in 4 bytes", intBytes({0x12345679}), false, 0,
         {QStringLiteral("形式不明のフォーマットのため") + title() + QStringLiteral("では読み込めません。")}, {}},
        {"wrong magic in 7 bytes", intBytes({0x12345679, 0x00030000}).left(7), false, 0,
         {QStringLiteral("形式不明のフォーマットのため") + title() + QStringLiteral("では読み込めません。")}, {}},
        {"family run longer than any name", header(3, 1) + repeated(intBytes({YAMA}), 65) + intBytes({0, 0, MI, 0, 0, 1}),
         false, 0, {}, {}},
        {"reading run longer than any name", header(3, 1) + intBytes({YAMA, 0}) + repeated(intBytes({YA}), 65)
                                                 + intBytes({0, MI, 0, 0, 1}),
         false, 0, {}, {}},
        {"given run longer than any name", header(3, 1) + intBytes({YAMA, 0, 0}) + repeated(intBytes({MI}), 65)
                                               + intBytes({0, 0, 1}),
         false, 0, {}, {}},
        {"shorter than the header", header(3, 0).left(6), false, 0,
         {QStringLiteral("形式不明のフォーマットのため") + title() + QStringLiteral("では読み込めません。")}, {}},
        {"truncated in the second record", header(3, 2) + yamadaTaroRecord() + yamadaTaroRecord().left(30), false, 1,
         {}, {}},
        {"unknown identifier in the fifth record", header(3, 6) + repeated(yamadaTaroRecord(), 4) + unknownId
                                                       + yamadaTaroRecord(),
         false, 4, {}, {}},
        {"counting method 3", header(3, 2) + yamadaTaroRecord() + method3, false, 1, {}, {}},
        {"no given name", header(3, 1) + noGivenName, false, 0, {}, {}},
        // A count too small for the records would open a short list, and its next save would lose the rest.
        {"more records than counted", header(3, 1) + repeated(yamadaTaroRecord(), 2), false, 1, {}, {}},
        {"records but a count of 0", header(3, 0) + repeated(yamadaTaroRecord(), 3), false, 0, {}, {}},
        {"one word after the last record", header(3, 1) + yamadaTaroRecord() + intBytes({0}), false, 1, {}, {}},
        {"one byte after the last record", header(3, 1) + yamadaTaroRecord() + QByteArray(1, '\0'), false, 1, {}, {}},
        {"version 1 with more records than counted", header(1, 1) + repeated(legacyYamadaTaroRecord(), 2), false, 1, {},
         {OLDER_NOTICE, QStringLiteral("ヴァロラProよりも古いフォーマットのおなまえリストシートです。"
                                       "読み込み、再度保存して頂くことで新しいバージョンのおなまえリストシートに変更可能です。")}},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Cases that fail partway still expect the names read before the failure, such as one name
        // when the second record is truncated and four when the fifth is bad.
        SCOPED_TRACE(c.name);
        const Outcome outcome = loadBytes(c.bytes);
        EXPECT_EQ(outcome.loaded, c.loaded) << c.name;
        EXPECT_EQ(outcome.list.size(), c.names) << c.name;
        EXPECT_EQ(outcome.errors, c.errors) << c.name;
        EXPECT_EQ(outcome.notices, c.notices) << c.name;
        // The bar tells whether the list was read whole, never the percentage of an earlier run.
        EXPECT_EQ(outcome.progress, c.loaded ? 100 : 0) << c.name;
    }
}

TEST(NameListFileLoader, NamesAreRebuiltFromTheDictionary)
{
    // Flags 5 with method 1, then flags 0 with method 2, on the same 山田 太郎 record.
    const Outcome outcome = loadBytes(header(3, 2) + yamadaTaroRecord(5, 1) + yamadaTaroRecord(0, 2));
    ASSERT_EQ(outcome.list.size(), 2);
    const NameRecord &boy = *outcome.list.getRecord(0);
    EXPECT_EQ(boy.getFamilyName(), QStringLiteral("山田"));
    EXPECT_EQ(boy.getFamilyEntries().getReading(), QStringLiteral("やまだ"));
    EXPECT_EQ(boy.getFamilyEntries().getInitial(), QStringLiteral("Y"));
    EXPECT_EQ(boy.getGivenName(), QStringLiteral("太郎"));
    EXPECT_EQ(boy.getGivenReading(), QStringLiteral("たろう"));
    EXPECT_TRUE(boy.getFavourite());
    EXPECT_FALSE(boy.getSex().isFemale());
    // Method 1 gives NEW_FORM and method 2 gives OLD_FORM.
    EXPECT_EQ(boy.getStrokeMethod(), CountingMethod::NEW_FORM);
    const NameRecord &girl = *outcome.list.getRecord(1);
    EXPECT_FALSE(girl.getFavourite());
    EXPECT_TRUE(girl.getSex().isFemale());
    EXPECT_EQ(girl.getStrokeMethod(), CountingMethod::OLD_FORM);
    // Under OLD_FORM the second stroke count of each character is used: 太 4 plus 郎 10 gives an
    // earth grid of 14.
    EXPECT_EQ(girl.getGrid(FiveGridCalculator::EARTH), 4 + 10);
}

TEST(NameListFileLoader, LegacyNamesHaveNoFamilyReading)
{
    // The version 1 layout has no reading run, so the family name is rebuilt from its characters
    // alone.
    const Outcome outcome = loadBytes(header(1, 1) + legacyYamadaTaroRecord());
    ASSERT_EQ(outcome.list.size(), 1);
    EXPECT_EQ(outcome.list.getRecord(0)->getFamilyName(), QStringLiteral("山田"));
    EXPECT_TRUE(outcome.list.getRecord(0)->getFamilyEntries().getReading().isEmpty());
}

TEST(NameListFileLoader, ProgressAtEveryRecordOfA39NameFile)
{
    FakeFeedback feedback;
    NameListSheet list;
    QBuffer buffer;
    buffer.setData(header(3, 39) + repeated(yamadaTaroRecord(), 39));
    ASSERT_TRUE(NameListFileLoader::loadFile(list, buffer, PATH, dictionary()));

    // One 0 at the start, then one value per record that grows by 5 and is capped at 100 (5 × 20
    // reaches it, so records 20 to 38 all give 100), then a final 100: 41 values in all.
    std::vector<int> expected{0};
    for (int i = 0; i < 39; ++i)
        expected.push_back(std::min(100, 5 * i));
    expected.push_back(100);
    EXPECT_EQ(feedback.progressValues(), expected);
    const QStringList status = feedback.messagesOf(QStringLiteral("setStatusText"));
    EXPECT_EQ(status.front(), QStringLiteral("おなまえリストシート読み込み中...."));
    // The third status text matches the second record, the first one at 5 percent.
    EXPECT_EQ(status[2], QStringLiteral("おなまえリストシートnames.vrl 読み込み中....(5％完了)"));
    EXPECT_EQ(status.back(), QStringLiteral("おなまえリストシートnames.vrl読み込み完了"));
}

TEST(NameListFileLoader, AMarkerInTheFileNameStaysAsItIs)
{
    FakeFeedback feedback;
    NameListSheet list;
    QBuffer buffer;
    buffer.setData(header(3, 39) + repeated(yamadaTaroRecord(), 39));
    // A file name containing %1 and %2 must appear unchanged, so it must not go through
    // QString::arg substitution.
    ASSERT_TRUE(NameListFileLoader::loadFile(list, buffer, QStringLiteral("%1%2.vrl"), dictionary()));
    const QStringList status = feedback.messagesOf(QStringLiteral("setStatusText"));
    EXPECT_EQ(status[2], QStringLiteral("おなまえリストシート%1%2.vrl 読み込み中....(5％完了)"));
    EXPECT_EQ(status.back(), QStringLiteral("おなまえリストシート%1%2.vrl読み込み完了"));
}

TEST(NameListFileLoader, NeverMoreThanTheListCapacity)
{
    const int count = NameListSheet::CAPACITY + 3;
    // Three more records than the list can hold, each one a minimal 山 美 name.
    const Outcome outcome = loadBytes(header(3, count) + repeated(intBytes({YAMA, 0, 0, MI, 0, 0, 1}), count));
    // Reaching capacity is not a failure: the load succeeds and the surplus records are dropped.
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.list.size(), NameListSheet::CAPACITY);
}

TEST(NameListFileLoader, NamesAreAppendedAfterThoseInTheList)
{
    FakeFeedback feedback;
    NameListSheet list;
    // A name already in the list must stay first, with the loaded names placed after it.
    list.addLoadedName(family({TA}, QStringLiteral("た")), given({KO}), Sex::FEMALE, CountingMethod::NEW_FORM, false);
    QBuffer buffer;
    buffer.setData(header(3, 1) + yamadaTaroRecord());
    ASSERT_TRUE(NameListFileLoader::loadFile(list, buffer, PATH, dictionary()));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.getRecord(1)->getGivenName(), QStringLiteral("太郎"));
}

TEST(NameListFileLoader, AnythingButARegularFileIsOfUnknownFormat)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo.vrl"));
    // A FIFO blocks a reader that opens it until some writer appears, and /dev/zero never ends, so
    // this test finishes only if the loader turns both away without reading them.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = folder.filePath(QStringLiteral("zero.vrl"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    // A missing path, a FIFO, a link to a device and a directory must each give the same single
    // unknown-format error.
    for (const QString &path : {QStringLiteral("/nonexistent/names.vrl"), fifo, device, folder.path()}) {
        FakeFeedback feedback;
        NameListSheet list;
        EXPECT_FALSE(NameListFileLoader::loadFile(list, path, dictionary())) << qPrintable(path);
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")),
                  QStringList{QStringLiteral("形式不明のフォーマットのため") + title()
                              + QStringLiteral("では読み込めません。")})
            << qPrintable(path);
        EXPECT_EQ(NameListFileProbe::probeFileFormat(path), NameListFileFormat::UNREADABLE) << qPrintable(path);
        // Both readers called directly must refuse these paths as well.
        EXPECT_FALSE(NameListFileLoader::loadCurrentFormat(list, path, dictionary())) << qPrintable(path);
        EXPECT_FALSE(NameListFileLoader::loadLegacyFormat(list, path, dictionary())) << qPrintable(path);
    }
}

// The readers called on their own check the version again, with messages of their own.
TEST(NameListFileReader, HeaderChecksOfEachReader)
{
    struct Case
    {
        const char *name;
        bool legacy;
        QByteArray bytes;
        bool loaded;
        int names;
        QStringList errors;
        QStringList notices;
    };
    // clang-format off
    const Case cases[] = {
        {"current reader, version 4", false, header(4, 1) + yamadaTaroRecord(), false, 0,
         {QStringLiteral("ヴァロラProの形式よりも新しいフォーマットのおなまえリストシートです。そのため読み込めませんでした。")},
         {}},
        {"current reader, version 2", false, header(2, 1) + legacyYamadaTaroRecord(), false, 0, {},
         {QStringLiteral("ヴァロラProの形式よりも古いフォーマットのおなまえリストシートです。そのため読み込めませんでした。")}},
        {"current reader, version 1", false, header(1, 1) + legacyYamadaTaroRecord(), true, 1, {}, {OLDER_NOTICE}},
        {"current reader, wrong magic", false, intBytes({0, 0x00030000}), false, 0,
         {title() + QStringLiteral("用のファイルではありません。")}, {}},
        {"legacy reader, version 4", true, header(4, 1) + legacyYamadaTaroRecord(), false, 0,
         {QStringLiteral("ヴァロラProよりも新しいフォーマットのおなまえリストシートです。そのため読み込めませんでした。")},
         {}},
        {"legacy reader, wrong magic", true, intBytes({0, 0x00010000}), false, 0,
         {title() + QStringLiteral("用のファイルではありません。")}, {}},
        {"legacy reader, version 3", true, header(3, 1) + yamadaTaroRecord(), false, 0, {}, {}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeFeedback feedback;
        NameListSheet list;
        QBuffer buffer;
        buffer.setData(c.bytes);
        const bool loaded = c.legacy ? NameListFileLoader::loadLegacyFormat(list, buffer, PATH, dictionary())
                                     : NameListFileLoader::loadCurrentFormat(list, buffer, PATH, dictionary());
        EXPECT_EQ(loaded, c.loaded) << c.name;
        EXPECT_EQ(list.size(), c.names) << c.name;
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")), c.errors) << c.name;
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("showInformation")), c.notices) << c.name;
        // Whatever the result, the reader must leave the buffer closed.
        EXPECT_FALSE(buffer.isOpen()) << c.name;
    }
}
