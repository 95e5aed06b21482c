// Any bytes as a name-list file over a small kanji dictionary: loading must never crash, leak or hang,
// and never hold more names than a list may.
#include "SmallKanjiDictionary.h"
#include "list/NameListSheet.h"
#include "listfile/NameListFileLoader.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const KanjiDictionary &kanji = smallKanjiDictionary();
    QBuffer buffer;
    buffer.setData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    NameListSheet list;
    NameListFileLoader::loadFile(list, buffer, QStringLiteral("fuzz.vrl"), kanji);
    if (list.size() > NameListSheet::CAPACITY)
        std::abort();
    for (const NameRecordPtr &record : list)
        if (record->getFamilyEntries().isEmpty() || record->getGivenEntries().isEmpty())
            std::abort();
    return 0;
}
