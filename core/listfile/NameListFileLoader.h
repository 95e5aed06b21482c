#pragma once

#include "dictionary/KanjiDictionary.h"
#include "list/NameListSheet.h"

#include <QIODevice>
#include <QString>

// Opens a list file of any version into a name list: probes its header, explains a file it cannot
// read, and reads versions 1 to 3 with the matching reader. The names are appended to the list; the
// table model brackets the call with its busy flag and one reset.
namespace NameListFileLoader {

bool loadFile(NameListSheet &list, const QString &path, const KanjiDictionary &dictionary = KanjiDictionary::shared());
// The device is read twice, by the probe and then by the reader, and closed afterwards.
bool loadFile(NameListSheet &list, QIODevice &device, const QString &path,
              const KanjiDictionary &dictionary = KanjiDictionary::shared());

} // namespace NameListFileLoader
