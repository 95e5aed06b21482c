// Any bytes as a name-list file over a small kanji dictionary: loading must never crash, leak or hang,
// and never hold more names than a list may.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/KanjiRecord.h"
#include "list/NameListSheet.h"
#include "listfile/NameListFileLoader.h"

#include <QBuffer>
#include <cstdlib>

namespace {

// Identifiers 1..48: kanji and hiragana of several counts, and a character not for names.
const KanjiDictionary &smallKanjiDictionary()
{
    static KanjiDictionary dictionary;
    if (!dictionary.isLoaded()) {
        QByteArray bytes;
        for (int id = 1; id <= 48; ++id) {
            KanjiRecord record;
            record.id = id;
            const bool kana = id % 4 == 0;
            record.character = QString(QChar(kana ? 0x3041 + id : 0x4E00 + id));
            record.reading = QString(QChar(0x3041 + id % 40));
            record.newFormStrokes = 1 + id % 30;
            record.oldFormStrokes = 1 + id % 25;
            record.category = kana ? 4 : id % 7 == 6 ? 0 : 1 + id % 3;
            bytes += record.encode();
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        dictionary.loadFrom(buffer);
    }
    return dictionary;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const KanjiDictionary &kanji = smallKanjiDictionary();
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    NameListSheet list;
    NameListFileLoader::loadFile(list, buffer, QStringLiteral("fuzz.vrl"), kanji);
    if (list.size() > NameListSheet::CAPACITY)
        std::abort();
    for (const NameRecordPtr &record : list)
        if (record->getFamilyEntries().isEmpty() || record->getGivenEntries().isEmpty())
            std::abort();
    return 0;
}
