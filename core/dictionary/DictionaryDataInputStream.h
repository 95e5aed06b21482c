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
    EndOfDataError() : std::runtime_error("end of data") {}
};

// Reads the little-endian integers and the transformed text fields of the dictionary resources and
// name-list files from a byte device.
class DictionaryDataInputStream
{
public:
    explicit DictionaryDataInputStream(QIODevice &device) : m_device(device) {}

    std::int32_t readIntLE();
    std::uint8_t readByte();
    // Exactly length plain bytes.
    QByteArray readBytes(int length);
    // Exactly length bytes passed through the dictionary byte transform, decoded as UTF-8.
    QString readTransformedString(int length);

    void close() { m_device.close(); }

private:
    QIODevice &m_device;
};
