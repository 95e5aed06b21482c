#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <stdexcept>

// Thrown by every read that meets the end of the data before it has all its bytes. The loaders take
// it as the normal end of a resource or file.
class EndOfDataError : public std::runtime_error
{
public:
    EndOfDataError()
        : std::runtime_error("end of data")
    {
    }
};

// Reads the little-endian integers and the transformed text fields of the dictionary resources and
// name-list files, from a byte device or from bytes already in memory. It reads a device in large
// blocks: the loaders read hundreds of thousands of four-byte words, and a device read for each one
// would dominate start-up.
class DictionaryDataInputStream
{
public:
    explicit DictionaryDataInputStream(QIODevice &device)
        : m_device(&device)
    {
    }
    // Reads bytes that outlive the stream, without copying them.
    explicit DictionaryDataInputStream(QByteArrayView bytes)
        : m_block(QByteArray::fromRawData(bytes.data(), bytes.size()))
    {
    }

    std::int32_t readIntLE();
    std::uint8_t readByte();
    // Exactly length plain bytes.
    QByteArray readBytes(int length);
    void skipBytes(int length);
    // Exactly length bytes passed through the dictionary byte transform, decoded as UTF-8.
    QString readTransformedString(int length);
    // Exactly length plain bytes decoded as UTF-8.
    QString readUtf8String(int length);

    // Whether every byte has been read; may read ahead from the device.
    bool atEnd();

    void close()
    {
        if (m_device)
            m_device->close();
    }

private:
    // Makes at least count bytes available at the read position; throws at the end of the data.
    const char *take(int count);

    QIODevice *m_device = nullptr;
    QByteArray m_block;
    qsizetype m_position = 0;
};
