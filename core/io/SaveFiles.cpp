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
