/*
 * Builds dictionary data in memory for tests: records are encoded and concatenated, integers
 * packed into bytes, and the bytes fed to the dictionaries' loaders through a read-only QBuffer.
 */
#pragma once

#include "dictionary/KanjiDictionary.h"
#include "dictionary/KanjiRecord.h"
#include "dictionary/NameDictionary.h"

#include <QBuffer>
#include <QByteArray>
#include <initializer_list>
#include <vector>

// Builds small dictionary resources in memory, in the stored form, for tests.
namespace DictionaryFixture {

inline KanjiRecord record(int id, const QString &character, const QString &reading, int newForm, int oldForm,
                          int category)
{
    KanjiRecord r;
    r.id = id;
    r.character = character;
    r.reading = reading;
    r.newFormStrokes = newForm;
    r.oldFormStrokes = oldForm;
    r.category = category;
    return r;
}

inline QByteArray kanjiBytes(const std::vector<KanjiRecord> &records)
{
    QByteArray bytes;
    for (const KanjiRecord &r : records)
        bytes += r.encode();
    return bytes;
}

inline QByteArray intBytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    // Each int becomes four bytes, lowest first: 258 gives 02 01 00 00, and -1 gives FF FF FF FF.
    for (int value : values)
        for (int i = 0; i < 4; ++i)
            bytes.append(char((unsigned(value) >> (8 * i)) & 0xFF));
    return bytes;
}

inline void loadKanji(KanjiDictionary &dictionary, const QByteArray &bytes)
{
    // The buffer lives only for this call, so loadFrom must read all it needs before returning.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    dictionary.loadFrom(buffer);
}

inline void loadNames(NameDictionary &names, const KanjiDictionary &kanji, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    names.loadFrom(buffer, kanji);
}

} // namespace DictionaryFixture
