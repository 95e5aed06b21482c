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
        for (NameDataMode mode : {NameDataMode::ALL_NAME_KANJI, NameDataMode::NATURAL_KANJI, NameDataMode::HIRAGANA,
                                  NameDataMode::KATAKANA, NameDataMode::KANA, NameDataMode::USER_SELECTION}) {
            if (const auto *entries = dictionary.queryByStrokes(strokes, mode, CountingMethod::NEW_FORM, true))
                for (const KanjiEntry *entry : *entries)
                    if (!dictionary.findById(entry->getId())
                        || entry->getBoxedStrokes(CountingMethod::NEW_FORM) != strokes)
                        std::abort();
        }
    }
    return 0;
}
