#pragma once

#include <QByteArray>
#include <QIODevice>
#include <cstdint>

// Buffers 32-bit words, low byte first, and hands them to the device in large blocks. Once a write
// to the device fails, every later write is dropped and flush reports the failure.
class LittleEndianDataOutputStream
{
public:
    explicit LittleEndianDataOutputStream(QIODevice &device);

    void writeIntLE(std::int32_t value);
    // Hands the buffered words to the device; false when the device refused any of them.
    bool flush();
    bool hasFailed() const { return m_failed; }

private:
    static constexpr qsizetype BLOCK_SIZE = 64 * 1024;

    QIODevice &m_device;
    QByteArray m_buffer;
    bool m_failed = false;
};
