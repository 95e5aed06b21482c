// Any bytes as a name dictionary resource over a small kanji dictionary: loading must never crash,
// leak or hang, and every name kept must be searchable.
#include "SmallKanjiDictionary.h"
#include "dictionary/NameDictionary.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const KanjiDictionary &kanji = smallKanjiDictionary();
    QBuffer buffer;
    buffer.setData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    buffer.open(QIODevice::ReadOnly);
    NameDictionary names;
    names.loadFrom(buffer, kanji);
    const auto boys = names.searchNames(Sex::MALE, QStringLiteral("A"), 20, CountingMethod::NEW_FORM);
    const auto girls = names.searchNames(Sex::FEMALE, {}, 0, CountingMethod::OLD_FORM);
    if (!boys || !girls || girls->size() != names.girlsNames().size())
        std::abort();
    NameDictionary::Readings readings;
    readings[2] = QStringLiteral("か");
    NameDictionary::CharacterCodes codes{};
    codes[1] = 0x4E01;
    names.searchNamesByCharactersAndReadings(codes, readings, Sex::MALE, {}, 0, CountingMethod::NEW_FORM);
    return 0;
}
