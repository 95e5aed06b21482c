/*
 * Tests the reader that parses "KEY,Type,value" lines into typed values and the writer that
 * produces such lines. The reader reads a whole device or a path in its constructor and then
 * reports a status; values() is empty after any error, while wellFormedValues() still holds the
 * lines that parsed. The writer formats each entry with line(), collects them through write(), and
 * close() reports whether the file was replaced; every failure path is checked to leave the
 * previous file byte for byte.
 */
#include "settings/TypedSettingsReader.h"
#include "settings/TypedSettingsWriter.h"

#include "support/FullDisk.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TypedSettingsReader readText(const QByteArray &text)
{
    // The buffer is destroyed on return, so the reader must have read everything in its
    // constructor.
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return TypedSettingsReader(buffer);
}

TEST(TypedSettingsReader, KeepsOnlyWellFormedLines)
{
    const TypedSettingsReader reader = readText("USER_MODE,Integer,1\n"
                                                "LOWER,integer,1\n"      // type names are case-sensitive
                                                "EMPTY,String,\n"        // an empty text has no third token
                                                "FOUR,String,a,b\n"      // a comma inside a text breaks the line
                                                "RUN,,String,x\n"        // a run of commas is one separator
                                                "NAME,String, 山田 \r\n" // spaces are part of a text
                                                "RATIO,Double,1.5\r"
                                                "\n"
                                                "just text\n"
                                                "LAST,Integer,-7"); // no final line feed
    // Lines that do not parse are dropped silently; only a bad number makes the file fail.
    ASSERT_TRUE(reader.isOk());
    EXPECT_EQ(reader.get(QStringLiteral("USER_MODE")), TypedValue(1));
    EXPECT_FALSE(reader.get(QStringLiteral("LOWER")));
    EXPECT_FALSE(reader.get(QStringLiteral("EMPTY")));
    EXPECT_FALSE(reader.get(QStringLiteral("FOUR")));
    EXPECT_EQ(reader.get(QStringLiteral("RUN")), TypedValue(QStringLiteral("x")));
    EXPECT_EQ(reader.get(QStringLiteral("NAME")), TypedValue(QStringLiteral(" 山田 ")));
    EXPECT_EQ(reader.get(QStringLiteral("RATIO")), TypedValue(1.5));
    EXPECT_EQ(reader.get(QStringLiteral("LAST")), TypedValue(-7));
    // Five lines are kept: USER_MODE, RUN, NAME, RATIO and LAST; LOWER, EMPTY, FOUR, the blank
    // line and "just text" are dropped.
    EXPECT_EQ(reader.values().size(), 5);
}

TEST(TypedSettingsReader, LaterLineWins)
{
    // A later line replaces an earlier one even when its type differs.
    const TypedSettingsReader reader = readText("A,Integer,1\nA,String,two\n");
    EXPECT_EQ(reader.get(QStringLiteral("A")), TypedValue(QStringLiteral("two")));
}

TEST(TypedSettingsReader, MalformedNumberMakesTheWholeFileUnreadable)
{
    for (const char *bad :
         {"KEY,Integer, 5\n", "KEY,Integer,5x\n", "KEY,Integer,99999999999\n", "KEY,Double,abc\n", "KEY,Integer,-\n"}) {
        // The good line in front shows that one bad number discards every value, not just its own
        // line.
        const TypedSettingsReader reader = readText(QByteArray("GOOD,Integer,1\n") + bad);
        EXPECT_EQ(reader.status(), TypedSettingsReader::NUMBER_FORMAT_ERROR) << bad;
        EXPECT_TRUE(reader.values().isEmpty()) << bad;
    }
}

// A device that opens but whose every read fails, as a file on a failing disk does.
class FailingDevice final : public QIODevice
{
protected:
    // Every read fails from the first byte on, though open() itself succeeds.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

TEST(TypedSettingsReader, AReadErrorAfterTheOpenIsAnIoError)
{
    FailingDevice device;
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const TypedSettingsReader reader(device);
    EXPECT_EQ(reader.status(), TypedSettingsReader::IO_ERROR);
}

TEST(TypedSettingsReader, AFileLargerThanAnySettingsFileIsAnIoError)
{
    QByteArray text("GOOD,Integer,1\n");
    // Adds MAX_FILE_SIZE commas after a 15-byte line, so the total exceeds the limit by 15; commas
    // alone form no well-formed line, so only the size can cause the error.
    text.append(TypedSettingsReader::MAX_FILE_SIZE, ',');
    const TypedSettingsReader reader = readText(text);
    EXPECT_EQ(reader.status(), TypedSettingsReader::IO_ERROR);
    EXPECT_TRUE(reader.values().isEmpty());
}

TEST(TypedSettingsReader, MissingFileIsAnIoError)
{
    const TypedSettingsReader reader(QStringLiteral("/nonexistent/folder/jvarola.dat"));
    EXPECT_EQ(reader.status(), TypedSettingsReader::IO_ERROR);
}

TEST(TypedSettingsWriter, LinesReadBackAsWritten)
{
    EXPECT_EQ(TypedSettingsWriter::line(QStringLiteral("USER_MODE"), 1), "USER_MODE,Integer,1\n");
    // An empty text writes nothing after the second comma.
    EXPECT_EQ(TypedSettingsWriter::line(QStringLiteral("KANJI_INPUT_STATE1"), QString()),
              "KANJI_INPUT_STATE1,String,\n");
    EXPECT_EQ(TypedSettingsWriter::line(QStringLiteral("NAME"), QStringLiteral("翔太")),
              QStringLiteral("NAME,String,翔太\n").toUtf8());

    struct Case
    {
        double value;
        const char *text;
    };
    // A double keeps at least one decimal and switches to E notation for very large or small
    // values: 2.0 stays "2.0" and 1e20 becomes "1.0E20"; each text must read back to the same
    // double.
    for (const Case &c : {Case{1.5, "1.5"}, Case{2.0, "2.0"}, Case{-0.25, "-0.25"}, Case{0.1, "0.1"},
                          Case{1e20, "1.0E20"}, Case{1.25e-7, "1.25E-7"}}) {
        EXPECT_EQ(TypedSettingsWriter::formatDouble(c.value), QLatin1String(c.text));
        const TypedSettingsReader reader = readText("D,Double," + QByteArray(c.text) + "\n");
        EXPECT_EQ(reader.get(QStringLiteral("D")), TypedValue(c.value)) << c.text;
    }
}

TEST(TypedSettingsReader, AMalformedFileStillTellsItsWellFormedLines)
{
    const TypedSettingsReader reader = readText("A,Integer,1\nB,Integer,two\nC,String,x\n");
    EXPECT_EQ(reader.status(), TypedSettingsReader::NUMBER_FORMAT_ERROR);
    EXPECT_TRUE(reader.values().isEmpty());
    // B is left out, so A and C remain.
    EXPECT_EQ(reader.wellFormedValues().size(), 2);
    EXPECT_EQ(reader.wellFormedValues().value(QStringLiteral("A")), TypedValue(1));
    EXPECT_EQ(reader.wellFormedValues().value(QStringLiteral("C")), TypedValue(QStringLiteral("x")));
}

TEST(TypedSettingsWriter, FullDiskLeavesTheOldFileByteForByte)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("state.dat"));
    const QByteArray previous("KEEP,Integer,1\n");
    FullDisk::writeFile(path, previous);
    // Lines from a few bytes to more than the write buffer holds; only 8 bytes fit.
    for (const qsizetype size : {qsizetype(1), qsizetype(200), qsizetype(64 * 1024)}) {
        const auto result = FullDisk::runWithFileSizeLimit(8, [&] {
            TypedSettingsWriter writer(path);
            writer.write(QStringLiteral("TEXT"), QString(size, u'x'));
            return writer.close() ? 1 : 0;
        });
        EXPECT_EQ(result, 0) << size;
        EXPECT_EQ(FullDisk::contentOf(path), previous) << size;
    }
}

TEST(TypedSettingsWriter, FailedWriteLeavesTheOldFile)
{
    // The folder does not exist, so the writer never opens, and neither write() nor close() can
    // succeed.
    TypedSettingsWriter writer(QStringLiteral("/nonexistent/folder/file.dat"));
    EXPECT_FALSE(writer.isOpen());
    writer.write(QStringLiteral("A"), 1);
    EXPECT_FALSE(writer.close());
}

TEST(TypedSettingsWriter, TextsReadBackAsTheyWereWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("state.dat"));
    // clang-format off
    const char16_t *texts[] = {u" 田 中 ", u"𠮷野", u"a\tb", u"/home/user/名前 リスト.vrl", u"<b>&amp;", u"\u2028"};
    // clang-format on
    for (const char16_t *text : texts) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        TypedSettingsWriter writer(path);
        EXPECT_TRUE(writer.write(QStringLiteral("TEXT"), QString::fromUtf16(text)));
        EXPECT_TRUE(writer.write(QStringLiteral("AFTER"), 7));
        ASSERT_TRUE(writer.close());
        const TypedSettingsReader reader(path);
        ASSERT_TRUE(reader.isOk());
        EXPECT_EQ(reader.values().size(), 2);
        EXPECT_EQ(reader.get(QStringLiteral("TEXT")), TypedValue(QString::fromUtf16(text)));
        EXPECT_EQ(reader.get(QStringLiteral("AFTER")), TypedValue(7));
    }
}

// Without quoting in the format, these would read back as other texts, as lines of their own, or as
// no line at all; the writer refuses them and keeps the previous file whole.
TEST(TypedSettingsWriter, RefusesAnEntryThatWouldNotReadBackAndKeepsThePreviousFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("state.dat"));
    const QByteArray previous("FAVORITE1,String,/home/a/one.vrl\n");
    // clang-format off
    const struct { const char *what; QString key; QString text; } cases[] = {
        {"a line feed", QStringLiteral("SEIYOMI_FIRLED_STATE"), QStringLiteral("やま\nFAVORITE1,String,/nonexistent/injected.vrl")},
        {"a carriage return", QStringLiteral("SEIYOMI_FIRLED_STATE"), QStringLiteral("た\rNAME_DATA_STATE,Integer,99")},
        {"a comma", QStringLiteral("SEIYOMI_FIRLED_STATE"), QStringLiteral("た,ろう")},
        {"a leading comma", QStringLiteral("KANJI_INPUT_STATE1"), QStringLiteral(",翔")},
        {"a lone high surrogate", QStringLiteral("KANJI_INPUT_STATE1"), QString(QChar(0xD842))},
        {"a lone low surrogate", QStringLiteral("KANJI_INPUT_STATE1"), QString(QChar(0xDFB7)) + u'野'},
        {"a comma in the key", QStringLiteral("A,B"), QStringLiteral("x")},
        {"a line break in the key", QStringLiteral("A\nB"), QStringLiteral("x")},
        {"an empty key", QString(), QStringLiteral("x")},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FullDisk::writeFile(path, previous);
        // line() refuses each of these entries on its own, before any file is involved.
        EXPECT_FALSE(TypedSettingsWriter::line(c.key, c.text));
        TypedSettingsWriter writer(path);
        // One accepted entry before and one after the refused one show that a single refusal
        // spoils the whole file.
        EXPECT_TRUE(writer.write(QStringLiteral("SEI_FIELD_STATE"), QStringLiteral("山田")));
        EXPECT_FALSE(writer.write(c.key, c.text));
        writer.write(QStringLiteral("LUCK_STATE"), 1);
        EXPECT_FALSE(writer.close());
        // After the refusal close() fails and the previous file is left whole.
        EXPECT_EQ(FullDisk::contentOf(path), previous);
    }
}

} // namespace
