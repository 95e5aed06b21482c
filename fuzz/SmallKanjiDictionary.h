#pragma once

// A small kanji dictionary for the fuzz targets that read names: identifiers 1..48, kanji and hiragana
// of several counts and readings, and characters not for names.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/KanjiRecord.h"

#include <QBuffer>

inline const KanjiDictionary &smallKanjiDictionary()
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
