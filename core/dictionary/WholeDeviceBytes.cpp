/*
 * Returns what a device holds from its position on, by mapping a file in place where possible and
 * otherwise reading everything.
 */
#include "dictionary/WholeDeviceBytes.h"

#include <QFileDevice>
#include <limits>

QByteArray wholeDeviceBytes(QIODevice &device)
{
    if (auto *file = qobject_cast<QFileDevice *>(&device)) {
        const qint64 position = file->pos();
        const qint64 length = file->size() - position;
        // A zero length, a length beyond qsizetype, or a failed mapping falls back to readAll.
        if (length > 0 && length <= qint64(std::numeric_limits<qsizetype>::max())) {
            if (const uchar *mapped = file->map(position, length))
                return QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(length));
        }
    }
    return device.readAll();
}
