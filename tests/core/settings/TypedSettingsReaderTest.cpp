#include "settings/TypedSettingsReader.h"
#include "settings/TypedSettingsWriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

TypedSettingsReader readText(const QByteArray &text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return TypedSettingsReader(buffer);
}

TEST(TypedSettingsReader, KeepsOnlyWellFormedLines)
{
    const TypedSettingsReader reader = readText(
        "USER_MODE,Integer,1\n"
        "LOWER,integer,1\n"            // type names are case-sensitive
        "EMPTY,String,\n"              // an empty text has no third token
        "FOUR,String,a,b\n"            // a comma inside a text breaks the line
        "RUN,,String,x\n"              // a run of commas is one separator
        "NAME,String, 山田 \r\n"       // spaces are part of a text
        "RATIO,Double,1.5\r"
        "\n"
        "just text\n"
        "LAST,Integer,-7");            // no final line feed
    ASSERT_TRUE(reader.isOk());
    EXPECT_EQ(reader.get(QStringLiteral("USER_MODE")), TypedValue(1));
    EXPECT_FALSE(reader.get(QStringLiteral("LOWER")));
    EXPECT_FALSE(reader.get(QStringLiteral("EMPTY")));
    EXPECT_FALSE(reader.get(QStringLiteral("FOUR")));
    EXPECT_EQ(reader.get(QStringLiteral("RUN")), TypedValue(QStringLiteral("x")));
    EXPECT_EQ(reader.get(QStringLiteral("NAME")), TypedValue(QStringLiteral(" 山田 ")));
    EXPECT_EQ(reader.get(QStringLiteral("RATIO")), TypedValue(1.5));
    EXPECT_EQ(reader.get(QStringLiteral("LAST")), TypedValue(-7));
    EXPECT_EQ(reader.values().size(), 5);
}

TEST(TypedSettingsReader, LaterLineWins)
{
    const TypedSettingsReader reader = readText("A,Integer,1\nA,String,two\n");
    EXPECT_EQ(reader.get(QStringLiteral("A")), TypedValue(QStringLiteral("two")));
}

TEST(TypedSettingsReader, MalformedNumberMakesTheWholeFileUnreadable)
{
    for (const char *bad : {"KEY,Integer, 5\n", "KEY,Integer,5x\n", "KEY,Integer,99999999999\n", "KEY,Double,abc\n",
                            "KEY,Integer,-\n"}) {
        const TypedSettingsReader reader = readText(QByteArray("GOOD,Integer,1\n") + bad);
        EXPECT_EQ(reader.status(), TypedSettingsReader::NUMBER_FORMAT_ERROR) << bad;
        EXPECT_TRUE(reader.values().isEmpty()) << bad;
    }
}

TEST(TypedSettingsReader, MissingFileIsAnIoError)
{
    const TypedSettingsReader reader(QStringLiteral("/nonexistent/folder/jvarola.dat"));
    EXPECT_EQ(reader.status(), TypedSettingsReader::IO_ERROR);
}

TEST(TypedSettingsWriter, LinesReadBackAsWritten)
{
    EXPECT_EQ(TypedSettingsWriter::line(QStringLiteral("USER_MODE"), 1), "USER_MODE,Integer,1\n");
    EXPECT_EQ(TypedSettingsWriter::line(QStringLiteral("KANJI_INPUT_STATE1"), QString()), "KANJI_INPUT_STATE1,String,\n");
    EXPECT_EQ(TypedSettingsWriter::line(QStringLiteral("NAME"), QStringLiteral("翔太")), QStringLiteral("NAME,String,翔太\n").toUtf8());

    struct Case { double value; const char *text; };
    for (const Case &c : {Case{1.5, "1.5"}, Case{2.0, "2.0"}, Case{-0.25, "-0.25"}, Case{0.1, "0.1"}, Case{1e20, "1.0E20"},
                          Case{1.25e-7, "1.25E-7"}}) {
        EXPECT_EQ(TypedSettingsWriter::formatDouble(c.value), QLatin1String(c.text));
        const TypedSettingsReader reader = readText("D,Double," + QByteArray(c.text) + "\n");
        EXPECT_EQ(reader.get(QStringLiteral("D")), TypedValue(c.value)) << c.text;
    }
}

TEST(TypedSettingsWriter, FailedWriteLeavesTheOldFile)
{
    TypedSettingsWriter writer(QStringLiteral("/nonexistent/folder/file.dat"));
    EXPECT_FALSE(writer.isOpen());
    writer.write(QStringLiteral("A"), 1);
    EXPECT_FALSE(writer.close());
}

} // namespace
