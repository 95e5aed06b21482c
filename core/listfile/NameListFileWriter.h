#pragma once

#include "dictionary/KanjiDictionary.h"
#include "list/NameListSheet.h"

#include <QIODevice>
#include <QString>

// Saves a name list in the current (version 3) list-file format, with progress and status texts and
// an error box on failure. Each family reading is written as the identifiers of its kana in the kanji
// dictionary's character map, so the dictionary must be the one the list's names come from. The file
// ends each run of identifiers with 0, so a name holding an entry whose identifier is 0 cannot be
// saved: the save fails rather than write a file that reads back wrong.
class NameListFileWriter
{
public:
    explicit NameListFileWriter(const KanjiDictionary &dictionary);

    // Writes through a save file, so the previous file stays whole unless the whole list was written.
    bool save(const NameListSheet &list, const QString &path);
    // Writes to the device, opening it when it is not open yet; path names the file in the messages.
    bool save(const NameListSheet &list, QIODevice &device, const QString &path);

private:
    const KanjiDictionary &m_dictionary;
};
