#pragma once

#include "dictionary/KanjiDictionary.h"
#include "list/NameListSheet.h"

#include <QIODevice>
#include <QString>

// Opens a list file into a name list and tells the user about it: probes its header, explains a file
// it cannot read, and reads versions 1 to 3 with the matching reader, whose findings it turns into
// the boxes. The names are appended to the list; the table model brackets the call with its busy flag
// and one reset. Every call answers true only when the whole file was read.
namespace NameListFileLoader {

bool loadFile(NameListSheet &list, const QString &path, const KanjiDictionary &dictionary);
// The device is read twice, by the probe and then by the reader, and closed afterwards.
bool loadFile(NameListSheet &list, QIODevice &device, const QString &path, const KanjiDictionary &dictionary);

// The readers on their own, without the probe. Each checks the version again, with messages of its
// own: the current one reads version 3 and, after a notice, version 1; the legacy one versions 1 and 2.
bool loadCurrentFormat(NameListSheet &list, const QString &path, const KanjiDictionary &dictionary);
bool loadCurrentFormat(NameListSheet &list, QIODevice &device, const QString &path, const KanjiDictionary &dictionary);
bool loadLegacyFormat(NameListSheet &list, const QString &path, const KanjiDictionary &dictionary);
bool loadLegacyFormat(NameListSheet &list, QIODevice &device, const QString &path, const KanjiDictionary &dictionary);

} // namespace NameListFileLoader
