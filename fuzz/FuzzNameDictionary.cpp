// Any bytes as a name dictionary resource over a small kanji dictionary: loading must never crash,
// leak or hang, and every name kept must be searchable.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/KanjiRecord.h"
#include "dictionary/NameDictionary.h"

#include <QBuffer>
#include <cstdlib>

namespace {

// Identifiers 0..47: kanji, hiragana and a character not for names, with readings of several initials.
const KanjiDictionary &smallKanjiDictionary()
{
    static KanjiDictionary dictionary;
    if (!dictionary.isLoaded()) {
        QByteArray bytes;
        const QString readings[] = {QStringLiteral("あ"), QStringLiteral("か"), QStringLiteral("ゆう"), QStringLiteral("ゃ")};
        for (int id = 0; id < 48; ++id) {
            KanjiRecord record;
            record.id = id;
            record.character = QString(QChar(0x4E00 + id / 2));
            record.reading = readings[id % 4];
            record.newFormStrokes = 1 + id % 30;
            record.oldFormStrokes = 1 + id % 30;
            record.category = id % 7 == 6 ? 0 : 1 + id % 4;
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
    buffer.open(QIODevice::ReadOnly);
    NameDictionary names;
    names.loadFrom(buffer, kanji);
    const auto boys = names.searchNames(Sex::MALE, QStringLiteral("A"), 20, 1);
    const auto girls = names.searchNames(Sex::FEMALE, {}, 0, 2);
    if (!boys || !girls || girls->size() != names.girlsNames().size())
        std::abort();
    NameDictionary::Readings readings;
    readings[2] = QStringLiteral("か");
    NameDictionary::CharacterCodes codes{};
    codes[1] = 0x4E01;
    names.searchNamesByCharactersAndReadings(codes, readings, Sex::MALE, {}, 0, 1);
    return 0;
}
