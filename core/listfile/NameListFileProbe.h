#pragma once

#include "listfile/NameListFileFormat.h"

#include <QIODevice>
#include <QString>

// Classifies a name-list file by its header (NameListFileFormat::Probe). A wrong magic is reported
// with an error box; a file that cannot be read or is shorter than the header is UNREADABLE without
// a message. The device is closed afterwards in every case.
namespace NameListFileProbe {

int probeFileFormat(const QString &path);
int probeFileFormat(QIODevice &device);

} // namespace NameListFileProbe
