#include "dictionary/DictionaryDataInputStream.h"

#include "dictionary/DictionaryByteTransform.h"

QByteArray DictionaryDataInputStream::readBytes(int length)
{
    if (length <= 0)
        return {};
    QByteArray bytes = m_device.read(length);
    if (bytes.size() != length)
        throw EndOfDataError();
    return bytes;
}

std::int32_t DictionaryDataInputStream::readIntLE()
{
    char bytes[4];
    if (m_device.read(bytes, 4) != 4)
        throw EndOfDataError();
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[i]);
    return std::int32_t(value);
}

std::uint8_t DictionaryDataInputStream::readByte()
{
    char byte;
    if (!m_device.getChar(&byte))
        throw EndOfDataError();
    return std::uint8_t(byte);
}

QString DictionaryDataInputStream::readTransformedString(int length)
{
    QByteArray bytes = readBytes(length);
    for (char &byte : bytes)
        byte = char(DictionaryByteTransform::decode(std::uint8_t(byte)));
    return QString::fromUtf8(bytes);
}
