#include "support/TestHome.h"

#include "env/AppEnvironment.h"

#include <QCoreApplication>

TestHome::TestHome(const QString &systemName)
    : m_path(m_dir.path())
{
    AppEnvironment::initialiseFor(systemName, m_path, QCoreApplication::applicationDirPath());
}

QString TestHome::userFolder() const
{
    return m_path + QStringLiteral("/") + AppEnvironment::platform().userFolderName;
}
