/*
 * Appends each value as four low-byte-first bytes to a block buffer, and hands the block to the
 * device once it reaches 64 KiB or on flush.
 */
#include "listfile/LittleEndianDataOutputStream.h"

#include <QtEndian>

LittleEndianDataOutputStream::LittleEndianDataOutputStream(QIODevice &device)
    : m_device(device)
{
    m_buffer.reserve(BLOCK_SIZE);
}

void LittleEndianDataOutputStream::writeIntLE(std::int32_t value)
{
    char word[sizeof value];
    qToLittleEndian(value, word);
    m_buffer.append(word, sizeof word);
    if (m_buffer.size() >= BLOCK_SIZE)
        flush();
}

bool LittleEndianDataOutputStream::flush()
{
    // After one short write, every later block is discarded unwritten.
    if (!m_failed && !m_buffer.isEmpty() && m_device.write(m_buffer) != m_buffer.size())
        m_failed = true;
    // Emptied in place: the block keeps its room for the next words.
    m_buffer.resize(0);
    return !m_failed;
}
