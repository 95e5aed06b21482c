#pragma once

#include <QByteArray>
#include <QString>

// Replaces a state file with new content, or leaves the old file as it was. The bytes are flushed
// and checked before the replacement, since the commit alone does not report a failed final flush
// and would put an empty or cut file in place of a good one on a full disk.
bool writeStateFile(const QString &path, const QByteArray &content);
