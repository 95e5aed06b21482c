#pragma once

#include <QSaveFile>

// Every file the program saves goes through a QSaveFile, so the previous file is replaced only by a
// complete new one. QSaveFile buffers its writes, and in Qt 6.4 commit() replaces the file even when
// its own final flush fails: on a full disk a small save would leave an empty file and report success.
// These helpers flush and check first.
namespace SaveFiles {

// Hands every buffered byte to the file system. False when any write failed; the new contents are
// then discarded and the previous file stays as it was.
bool flushAll(QSaveFile &file);
// flushAll, then the replacement of the previous file. False when either failed.
bool commit(QSaveFile &file);
// Replaces the file at path with the whole content, or leaves the previous file as it was and
// answers false.
bool replaceWith(const QString &path, const QByteArray &content);

} // namespace SaveFiles
