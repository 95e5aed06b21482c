#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>

// A real file system that runs out of room: the action runs in a child process whose files may not
// grow beyond limitBytes (RLIMIT_FSIZE), with SIGXFSZ ignored, so every write past the limit fails
// with EFBIG as it would on a full disk. The answer is the action's exit value (0..255), or none
// when the child did not end normally.
namespace FullDisk {

std::optional<int> runWithFileSizeLimit(off_t limitBytes, const std::function<int()> &action);

// The whole content of a file, or "<missing>".
QByteArray contentOf(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace FullDisk
