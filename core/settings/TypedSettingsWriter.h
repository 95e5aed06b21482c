#pragma once

#include "settings/TypedValue.h"

#include <QSaveFile>
#include <QString>

// Writes a settings or state file line by line. The lines go to a temporary file that replaces the
// old one only when close succeeds, so a failed write never destroys the previous good file.
class TypedSettingsWriter
{
public:
    explicit TypedSettingsWriter(const QString &path);

    bool isOpen() const { return m_open; }
    // Appends "key,type,value"; the type follows the value. Texts are written as they stand.
    void write(const QString &key, const TypedValue &value);
    // Replaces the file with the lines written. False when anything failed; the old file then stays.
    bool close();

    // The line for one entry, line feed included.
    static QByteArray line(const QString &key, const TypedValue &value);
    // The shortest text that reads back as the same double, with a digit after the point.
    static QString formatDouble(double value);

private:
    QSaveFile m_file;
    bool m_open = false;
    bool m_failed = false;
};
