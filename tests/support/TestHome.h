#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh home folder for the environment, so tests never touch the real user's files. Homes nest: when one goes,
// the environment returns to the home that was in force before it.
class TestHome
{
public:
    // Initialises the environment as the named system with this home.
    explicit TestHome(const QString &systemName = QStringLiteral("Linux"));
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    const QString &path() const { return m_path; }
    // The per-user folder inside the home.
    QString userFolder() const;

private:
    QTemporaryDir m_dir;
    QString m_systemName;
    QString m_path;
};
