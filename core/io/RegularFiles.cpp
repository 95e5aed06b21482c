#include "io/RegularFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool RegularFiles::openForReading(QFile &file)
{
    // The kind is checked on a descriptor opened without blocking, since opening a FIFO that has no
    // writer would wait for one. The file is then opened by its name, so that it can be reopened
    // later, and it must still be the file that was checked.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat checked
    {
    };
    const bool regular = ::fstat(fd, &checked) == 0 && S_ISREG(checked.st_mode);
    ::close(fd);
    if (!regular || !file.open(QIODevice::ReadOnly))
        return false;
    struct stat opened
    {
    };
    if (::fstat(file.handle(), &opened) != 0 || !sameFile(checked, opened)) {
        file.close();
        return false;
    }
    return true;
}
