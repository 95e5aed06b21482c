#include "io/SaveFiles.h"

bool SaveFiles::flushAll(QSaveFile &file)
{
    if (file.flush() && file.error() == QFileDevice::NoError)
        return true;
    file.cancelWriting();
    return false;
}

bool SaveFiles::commit(QSaveFile &file)
{
    return flushAll(file) && file.commit();
}

bool SaveFiles::replaceWith(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write leaves no error behind in QSaveFile's buffer: compare the count as well.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return commit(file);
}
