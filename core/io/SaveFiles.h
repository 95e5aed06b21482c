#pragma once

#include <QSaveFile>

// Every file the program saves goes through a QSaveFile, so the previous file is replaced only by a
// complete new one. QSaveFile buffers its writes, and in Qt 6.4 commit() replaces the file even when
// its own final flush fails: on a full disk a small save would leave an empty file and report success.
// These helpers flush and check first.
//
// QSaveFile also follows a symbolic link and renames its new file over whatever the link names, so a
// link in the user folder to a device node would replace the node with a regular file. A save
// therefore writes only over a regular file (directly or through links) or where nothing is yet.
namespace SaveFiles {

// Opens the save file for writing when its path names a regular file, directly or through links, or
// nothing yet (a link to nothing counts as nothing). A device, a FIFO, a socket or a folder there is
// refused: false, and nothing is written.
bool open(QSaveFile &file);
// Hands every buffered byte to the file system. False when any write failed; the new contents are
// then discarded and the previous file stays as it was.
bool flushAll(QSaveFile &file);
// flushAll, then the replacement of the previous file. False when either failed.
bool commit(QSaveFile &file);
// Replaces the file at path with the whole content, or leaves the previous file as it was and
// answers false.
bool replaceWith(const QString &path, const QByteArray &content);

} // namespace SaveFiles
