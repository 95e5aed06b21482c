/*
 * Supplies the command name and version, and registers them with Qt together with the desktop file
 * name.
 */
#include "shell/ProgramIdentity.h"

#include <QGuiApplication>

QString ProgramIdentity::command()
{
    return QStringLiteral("varolapro");
}

QString ProgramIdentity::version()
{
    return QStringLiteral(VAROLA_VERSION);
}

void ProgramIdentity::apply()
{
    QCoreApplication::setApplicationName(command());
    QCoreApplication::setApplicationVersion(version());
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.varolapro.VarolaPro"));
}
