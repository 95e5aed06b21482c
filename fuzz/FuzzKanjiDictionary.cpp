// Any bytes as a kanji dictionary resource: loading must never crash, leak or hang, and every entry
// it keeps must be reachable by its identifier.
#include "dictionary/KanjiDictionary.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    buffer.open(QIODevice::ReadOnly);
    KanjiDictionary dictionary;
    dictionary.loadFrom(buffer);
    if (!dictionary.isLoaded())
        std::abort();
    for (int strokes = 0; strokes < 64; ++strokes) {
        for (int mode : {2, 3, 4, 5, 6, 9}) {
            if (const auto *entries = dictionary.queryByStrokes(strokes, mode, 1, true))
                for (const KanjiEntry *entry : *entries)
                    if (!dictionary.findById(entry->getId()) || entry->getStrokes(1) % 81 != strokes)
                        std::abort();
        }
    }
    return 0;
}
