// Any bytes as a settings or state file: the reader must never crash, leak or hang, and what it
// keeps must be well-formed.
#include "settings/TypedSettingsReader.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    buffer.open(QIODevice::ReadOnly);
    const TypedSettingsReader reader(buffer);
    if (!reader.isOk() && !reader.values().isEmpty())
        std::abort();
    for (auto it = reader.values().cbegin(); it != reader.values().cend(); ++it) {
        if (it.key().isEmpty() || it.key().contains(u',') || it.key().contains(u'\n'))
            std::abort();
    }
    return 0;
}
