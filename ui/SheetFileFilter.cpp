#include "ui/SheetFileFilter.h"

bool SheetFileFilter::accept(const QFileInfo &file)
{
    if (file.isDir())
        return true;
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name that starts or ends with its last dot has no extension.
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    return name.mid(dot + 1).toLower() == QLatin1String(EXTENSION + 1);
}
