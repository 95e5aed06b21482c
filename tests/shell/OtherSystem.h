#pragma once

#include "env/AppEnvironment.h"
#include "support/TestHome.h"

#include <QCoreApplication>

// The environment of another operating system in a fresh home for one test; the suite's own Linux
// environment and home come back afterwards, so the tests after it run as before.
class OtherSystem
{
public:
    explicit OtherSystem(const QString &systemName)
        : m_previousHome(AppEnvironment::userHome())
        , m_home(systemName)
    {
    }
    ~OtherSystem()
    {
        AppEnvironment::initialiseFor(QStringLiteral("Linux"), m_previousHome, QCoreApplication::applicationDirPath());
    }
    OtherSystem(const OtherSystem &) = delete;
    OtherSystem &operator=(const OtherSystem &) = delete;

private:
    QString m_previousHome;
    TestHome m_home;
};
