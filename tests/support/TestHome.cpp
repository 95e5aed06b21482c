#include "support/TestHome.h"

#include "env/AppEnvironment.h"

#include <QCoreApplication>
#include <vector>

namespace {

// The homes in force, innermost last: a home that goes hands the environment back to the one around it, so a test
// that makes a home of its own leaves the next test the home it found.
std::vector<const TestHome *> &homesInForce()
{
    static std::vector<const TestHome *> homes;
    return homes;
}

void initialiseEnvironmentFor(const QString &systemName, const QString &home)
{
    AppEnvironment::initialiseFor(systemName, home, QCoreApplication::applicationDirPath());
}

} // namespace

TestHome::TestHome(const QString &systemName)
    : m_systemName(systemName)
    , m_path(m_dir.path())
{
    initialiseEnvironmentFor(m_systemName, m_path);
    homesInForce().push_back(this);
}

TestHome::~TestHome()
{
    std::erase(homesInForce(), this);
    if (!homesInForce().empty())
        initialiseEnvironmentFor(homesInForce().back()->m_systemName, homesInForce().back()->m_path);
}

QString TestHome::userFolder() const
{
    return m_path + QStringLiteral("/") + AppEnvironment::platform().userFolderName;
}
