#include "dictionary/KanjiRecord.h"

#include "dictionary/DictionaryByteTransform.h"
#include "dictionary/DictionaryDataInputStream.h"

KanjiRecord KanjiRecord::read(DictionaryDataInputStream &in)
{
    KanjiRecord record;
    record.id = in.readIntLE();
    const std::uint32_t packed = std::uint32_t(in.readIntLE());
    const std::uint32_t lengths = std::uint32_t(in.readIntLE());
    const int secondLength = int(packed & 0x3F);
    const int readingLength = int((packed >> 6) & 0x3F);
    record.oldFormStrokes = int((packed >> 12) & 0x3F);
    record.newFormStrokes = int((packed >> 18) & 0x3F);
    record.category = int((packed >> 24) & 0xF);
    const int characterLength = int(lengths & 0xF);
    record.reading = in.readTransformedString(readingLength);
    in.skipBytes(secondLength);
    record.character = in.readUtf8String(characterLength);
    return record;
}

namespace {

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
    appendIntLE(out, std::uint32_t(readingBytes.size() & 0x3F) << 6
                         | std::uint32_t(oldFormStrokes & 0x3F) << 12 | std::uint32_t(newFormStrokes & 0x3F) << 18
                         | std::uint32_t(category & 0xF) << 24);
    appendIntLE(out, std::uint32_t(characterBytes.size() & 0xF));
    out += readingBytes + characterBytes;
    return out;
}
