/*
 * Writes bytes through a QSaveFile, so the target is replaced only by a commit after a complete,
 * flushed and error-free write.
 */
#include "state/StateFileWrite.h"

#include <QSaveFile>

bool writeStateFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
