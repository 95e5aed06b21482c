#include "listfile/LittleEndianDataOutputStream.h"

LittleEndianDataOutputStream::LittleEndianDataOutputStream(QIODevice &device)
    : m_device(device)
{
    m_buffer.reserve(BLOCK_SIZE);
}

void LittleEndianDataOutputStream::writeIntLE(std::int32_t value)
{
    const auto bits = std::uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_buffer.append(char((bits >> shift) & 0xFF));
    if (m_buffer.size() >= BLOCK_SIZE)
        flush();
}

bool LittleEndianDataOutputStream::flush()
{
    if (!m_failed && !m_buffer.isEmpty() && m_device.write(m_buffer) != m_buffer.size())
        m_failed = true;
    m_buffer.clear();
    return !m_failed;
}
