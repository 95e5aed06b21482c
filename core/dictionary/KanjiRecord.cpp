/*
 * Reads, skips and writes the stored records of the kanji dictionary. RecordHead takes the three
 * leading words and pulls out the three text lengths, which read and skip both need. read then
 * also unpacks the stroke counts and category from the packed word, and encode builds the same
 * layout in reverse. All three must agree on the order of the texts: reading, then second text,
 * then character.
 */
#include "dictionary/KanjiRecord.h"

#include "dictionary/DictionaryByteTransform.h"
#include "dictionary/DictionaryDataInputStream.h"

namespace {

// The three words that open a record, with the lengths of the texts that follow them.
struct RecordHead
{
    std::int32_t id = 0;
    std::uint32_t packed = 0;
    int secondLength = 0;
    int readingLength = 0;
    int characterLength = 0;

    // The three words are consumed in stream order, so a record must start at the stream's current
    // position.
    static RecordHead read(DictionaryDataInputStream &in)
    {
        RecordHead head;
        head.id = in.readIntLE();
        head.packed = std::uint32_t(in.readIntLE());
        const std::uint32_t lengths = std::uint32_t(in.readIntLE());
        // Example: packed 0x1C3 (451) gives a second-text length of 451 & 63 = 3 and a reading
        // length of 451 >> 6 = 7.
        head.secondLength = int(head.packed & 0x3F);
        head.readingLength = int((head.packed >> 6) & 0x3F);
        // Only the low four bits of the third word are used; any higher bits are ignored.
        head.characterLength = int(lengths & 0xF);
        return head;
    }
};

} // namespace

KanjiRecord KanjiRecord::read(DictionaryDataInputStream &in)
{
    const RecordHead head = RecordHead::read(in);
    KanjiRecord record;
    record.id = head.id;
    record.oldFormStrokes = int((head.packed >> 12) & 0x3F);
    record.newFormStrokes = int((head.packed >> 18) & 0x3F);
    record.category = int((head.packed >> 24) & 0xF);
    record.reading = in.readTransformedString(head.readingLength);
    // The second text lies between the reading and the character, so it is skipped only after the
    // reading has been read.
    in.skipBytes(head.secondLength);
    record.character = in.readUtf8String(head.characterLength);
    return record;
}

int KanjiRecord::skip(DictionaryDataInputStream &in)
{
    const RecordHead head = RecordHead::read(in);
    in.skipBytes(head.readingLength + head.secondLength + head.characterLength);
    // The second text's length is left out of the result, although its bytes were skipped.
    return head.readingLength + head.characterLength;
}

namespace {

// The least significant byte is written first, matching readIntLE.
void appendIntLE(QByteArray &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray transformed(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    for (char &byte : bytes)
        byte = char(DictionaryByteTransform::encode(std::uint8_t(byte)));
    return bytes;
}

} // namespace

QByteArray KanjiRecord::encode() const
{
    const QByteArray readingBytes = transformed(reading);
    const QByteArray characterBytes = character.toUtf8();
    QByteArray out;
    appendIntLE(out, std::uint32_t(id));
    // Bits 0-5 stay zero, so the second text is written empty. Each field is masked to its width,
    // so an oversized value loses its high bits instead of spilling into its neighbour.
    appendIntLE(out, std::uint32_t(readingBytes.size() & 0x3F) << 6 | std::uint32_t(oldFormStrokes & 0x3F) << 12
                         | std::uint32_t(newFormStrokes & 0x3F) << 18 | std::uint32_t(category & 0xF) << 24);
    appendIntLE(out, std::uint32_t(characterBytes.size() & 0xF));
    out += readingBytes + characterBytes;
    return out;
}
