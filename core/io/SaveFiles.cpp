#include "io/SaveFiles.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace {

bool mayReplace(const QString &path)
{
    // stat follows every link, as QSaveFile does when it picks the file to replace. A link that
    // points nowhere yet is followed to a new file, as a user keeping the file elsewhere expects.
    struct stat target
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &target) == 0)
        return S_ISREG(target.st_mode);
    return errno == ENOENT;
}

} // namespace

bool SaveFiles::open(QSaveFile &file)
{
    return mayReplace(file.fileName()) && file.open(QIODevice::WriteOnly);
}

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
    if (!open(file))
        return false;
    // A short write leaves no error behind in QSaveFile's buffer: compare the count as well.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return commit(file);
}
