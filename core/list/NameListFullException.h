#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Raised when a name is added to a list that already holds its maximum number of names.
// The search catches it and offers to keep what it found so far.
class NameListFullException : public std::exception
{
public:
    NameListFullException();

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
