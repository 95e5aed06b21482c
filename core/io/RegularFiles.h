#pragma once

#include <QFile>

// The program reads its own files (settings, state and list files) only when they are regular files.
// A FIFO in their place would block the read for ever and a device such as /dev/zero never ends.
namespace RegularFiles {

// Opens the file named by file.fileName() for reading when it is a regular file, links followed.
// Anything else is refused without blocking.
bool openForReading(QFile &file);

} // namespace RegularFiles
