/*
 * Tests the reading of little-endian words and of kanji records, from a device or from bytes in
 * memory. Records written by encode read back field for field, and a hand-packed record decodes
 * its bit fields. Empty lengths give empty texts. A record cut short throws EndOfDataError,
 * whether it is read or skipped.
 */
#include "dictionary/DictionaryByteTransform.h"
#include "dictionary/DictionaryDataInputStream.h"
#include "dictionary/KanjiRecord.h"

#include "support/DictionaryFixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The buffer is declared before the stream, so it exists and is open by the time the stream is
// bound to it.
struct Input
{
    explicit Input(const QByteArray &bytes)
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
    }
    QBuffer buffer;
    DictionaryDataInputStream in{buffer};
};

TEST(DictionaryDataInputStream, ReadsLittleEndianWords)
{
    // Words are taken low byte first, so 78 56 34 12 reads as 0x12345678 and fc ff ff ff as -4.
    Input input(QByteArray::fromHex("78563412ffffffff fcffffff 0000"));
    EXPECT_EQ(input.in.readIntLE(), 0x12345678);
    EXPECT_EQ(input.in.readIntLE(), -1);
    EXPECT_EQ(input.in.readIntLE(), -4);
    EXPECT_THROW(input.in.readIntLE(), EndOfDataError); // only two bytes left
}

TEST(DictionaryDataInputStream, RecordsRoundTripThroughTheStoredForm)
{
    const KanjiRecord original = DictionaryFixture::record(12345, QStringLiteral("翔"), QStringLiteral("しょう"), 12,
                                                           12, 2);
    const QByteArray stored = original.encode();
    EXPECT_FALSE(stored.contains(QStringLiteral("しょう").toUtf8())); // the reading is transformed
    EXPECT_TRUE(stored.endsWith(QStringLiteral("翔").toUtf8()));      // the character is not

    Input input(stored);
    const KanjiRecord read = KanjiRecord::read(input.in);
    EXPECT_EQ(read.id, 12345);
    EXPECT_EQ(read.character, u"翔");
    EXPECT_EQ(read.reading, u"しょう");
    EXPECT_EQ(read.newFormStrokes, 12);
    EXPECT_EQ(read.category, 2);
    // The stream is at the end after the one record, so a second read throws.
    EXPECT_THROW(KanjiRecord::read(input.in), EndOfDataError);
}

// Gives the bytes as a record stores a reading: UTF-8, with each byte passed through the
// dictionary transform, so the length stays the UTF-8 length.
QByteArray transformedBytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    for (char &byte : bytes)
        byte = char(DictionaryByteTransform::encode(std::uint8_t(byte)));
    return bytes;
}

// A record laid out word by word: the old-form count sits in bits 12..17 and the new-form count in
// bits 18..23, and a second text lies between the reading and the character.
TEST(DictionaryDataInputStream, PackedWordFieldsAndTheSecondTextInPlace)
{
    const QByteArray reading = transformedBytes(QStringLiteral("りゅう"));
    const QByteArray second = transformedBytes(QStringLiteral("竜"));
    const QByteArray character = QStringLiteral("龍").toUtf8();
    const int oldForm = 16;
    const int newForm = 10;
    // Bits 0..5 hold the second text's length, bits 6..11 the reading's length, and bit 24 up the
    // category. Here the reading is 9 bytes and the second text 3, so the word is 3 | 9 << 6 | 16
    // << 12 | 10 << 18 | 1 << 24.
    const int packed = int(second.size()) | int(reading.size()) << 6 | oldForm << 12 | newForm << 18 | 1 << 24;
    const QByteArray stored = DictionaryFixture::intBytes({4321, packed, int(character.size())}) + reading + second
                              + character;

    Input input(stored);
    const KanjiRecord read = KanjiRecord::read(input.in);
    EXPECT_EQ(read.id, 4321);
    EXPECT_EQ(read.newFormStrokes, newForm);
    EXPECT_EQ(read.oldFormStrokes, oldForm);
    EXPECT_EQ(read.category, 1);
    EXPECT_EQ(read.reading, u"りゅう");
    EXPECT_EQ(read.character, u"龍");

    // The packer writes the same fields in the same bits, and the second text empty.
    const QByteArray encoded = read.encode();
    // Bytes 4 to 7 are the packed word, put back together low byte first.
    const int packedAgain = int(std::uint8_t(encoded[4]) | std::uint8_t(encoded[5]) << 8
                                | std::uint8_t(encoded[6]) << 16 | std::uint8_t(encoded[7]) << 24);
    // Clearing the six low bits gives the same word with a second-text length of 0.
    EXPECT_EQ(packedAgain, packed & ~0x3F);
    EXPECT_EQ(encoded,
              DictionaryFixture::intBytes({4321, packed & ~0x3F, int(character.size())}) + reading + character);
}

TEST(DictionaryDataInputStream, EmptyFieldsReadAsEmptyTexts)
{
    // Counts of 3 for both forms, category 4, and lengths of 0 for the reading, the second text
    // and the character.
    Input input(DictionaryFixture::intBytes({7, (3 << 18) | (3 << 12) | (4 << 24), 0}));
    const KanjiRecord read = KanjiRecord::read(input.in);
    EXPECT_TRUE(read.reading.isEmpty());
    EXPECT_TRUE(read.character.isEmpty());
    EXPECT_EQ(read.oldFormStrokes, 3);
}

TEST(DictionaryDataInputStream, RecordCutShortIsTheEnd)
{
    const QByteArray stored =
        DictionaryFixture::record(1, QStringLiteral("一"), QStringLiteral("いち"), 1, 1, 2).encode();
    // 4 bytes hold only the id; 12 bytes hold all three words but no text; one byte short loses
    // the character's last byte.
    for (int length : {4, 12, int(stored.size()) - 1}) {
        Input input(stored.left(length));
        EXPECT_THROW(KanjiRecord::read(input.in), EndOfDataError) << length;
    }
}

// Bytes already in memory are read in place; the end of the bytes is the end of the data.
TEST(DictionaryDataInputStream, BytesInMemoryEndWhereTheyEnd)
{
    const QByteArray record =
        DictionaryFixture::record(9, QStringLiteral("翔"), QStringLiteral("しょう"), 12, 12, 2).encode();
    // Two records and a trailing word of -7, so each read below must stop exactly at a boundary.
    const QByteArray stored = record + record + DictionaryFixture::intBytes({-7});

    DictionaryDataInputStream in{QByteArrayView(stored)};
    // Skipping stops at the start of the second record, which the next read finds whole.
    EXPECT_EQ(KanjiRecord::skip(in), 9 + 3); // the reading's and the character's stored bytes
    const KanjiRecord read = KanjiRecord::read(in);
    EXPECT_EQ(read.reading, u"しょう");
    EXPECT_EQ(read.character, u"翔");
    EXPECT_EQ(in.readIntLE(), -7);
    // Nothing is left after the last word.
    EXPECT_THROW(in.readByte(), EndOfDataError);

    for (int length : {4, 12, int(record.size()) - 1}) {
        const QByteArray cut = record.left(length);
        // Read and skip each get their own stream over the same cut bytes.
        DictionaryDataInputStream reading{QByteArrayView(cut)};
        EXPECT_THROW(KanjiRecord::read(reading), EndOfDataError) << length;
        DictionaryDataInputStream skipping{QByteArrayView(cut)};
        EXPECT_THROW(KanjiRecord::skip(skipping), EndOfDataError) << length;
    }
}

} // namespace
