/*
 * Serves every typed read through take, which returns a pointer to count bytes at the read
 * position. When the block runs short, take tops it up from the device. A stream over memory has
 * no device, so running short there throws at once. A pointer from take stays valid only until the
 * next call that may refill or replace the block.
 */
#include "dictionary/DictionaryDataInputStream.h"

#include "dictionary/DictionaryByteTransform.h"

namespace {

constexpr qint64 BLOCK_SIZE = 64 * 1024;

} // namespace

const char *DictionaryDataInputStream::take(int count)
{
    if (m_block.size() - m_position < count) {
        if (!m_device)
            throw EndOfDataError();
        // Dropping the consumed bytes moves the unread tail to the front, so the block holds only
        // what is still needed instead of growing with every refill.
        m_block.remove(0, m_position);
        m_position = 0;
        while (m_block.size() < count) {
            // Reads at least one block, or the whole shortfall when that is larger. For example, a
            // take of 100000 bytes with 10 on hand reads 99990 at once.
            const QByteArray more = m_device->read(std::max<qint64>(BLOCK_SIZE, count - m_block.size()));
            if (more.isEmpty())
                throw EndOfDataError();
            m_block += more;
        }
    }
    const char *data = m_block.constData() + m_position;
    m_position += count;
    return data;
}

bool DictionaryDataInputStream::atEnd()
{
    if (m_position < m_block.size())
        return false;
    if (!m_device)
        return true;
    // Replacing the block loses nothing, because every byte of it has been read.
    m_block = m_device->read(BLOCK_SIZE);
    m_position = 0;
    return m_block.isEmpty();
}

std::int32_t DictionaryDataInputStream::readIntLE()
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(take(4));
    return std::int32_t(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
                        | std::uint32_t(bytes[3]) << 24);
}

std::uint8_t DictionaryDataInputStream::readByte()
{
    return std::uint8_t(*take(1));
}

QByteArray DictionaryDataInputStream::readBytes(int length)
{
    if (length <= 0)
        return {};
    return QByteArray(take(length), length);
}

void DictionaryDataInputStream::skipBytes(int length)
{
    if (length > 0)
        take(length);
}

QString DictionaryDataInputStream::readTransformedString(int length)
{
    if (length <= 0)
        return {};
    // Dictionary texts are short; decoding through a buffer on the stack spares an allocation per record.
    char small[64];
    QByteArray large;
    char *bytes = small;
    if (length > int(sizeof small)) {
        large.resize(length);
        bytes = large.data();
    }
    const char *stored = take(length);
    for (int i = 0; i < length; ++i)
        bytes[i] = char(DictionaryByteTransform::decode(std::uint8_t(stored[i])));
    return QString::fromUtf8(bytes, length);
}

QString DictionaryDataInputStream::readUtf8String(int length)
{
    if (length <= 0)
        return {};
    return QString::fromUtf8(take(length), length);
}
