#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class DictionaryDataInputStream;

// One record of the kanji dictionary resource, as stored. Layout, all words 32-bit little-endian:
//   identifier
//   packed word: bits 0-5 second-text length, 6-11 reading length, 12-17 old-form strokes,
//                18-23 new-form strokes, 24-27 category
//   length word: bits 0-3 character length
//   reading (transformed bytes), second text (transformed; nothing uses it, so it is skipped and
//   written empty), character (plain UTF-8)
// There is no header, count or trailer; the data ends with the resource.
struct KanjiRecord
{
    std::int32_t id = 0;
    int newFormStrokes = 0;
    int oldFormStrokes = 0;
    int category = 0;
    QString reading;
    QString character;

    // Reads the next record; throws EndOfDataError when the data ends inside it.
    static KanjiRecord read(DictionaryDataInputStream &in);
    // Passes over the next record as read would, and returns the stored bytes of its reading and
    // character: no text decodes to more UTF-16 units than it has bytes.
    static int skip(DictionaryDataInputStream &in);
    // The record in its stored form, for the packer and test fixtures. Fields that do not fit their
    // bits (texts over 63 bytes, a character over 15, counts over 63) are the caller's error.
    QByteArray encode() const;
};
