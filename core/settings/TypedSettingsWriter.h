#pragma once

#include "settings/TypedValue.h"

#include <QSaveFile>
#include <QString>
#include <optional>

// Writes a settings or state file line by line. The lines go to a temporary file that replaces the
// old one only when close succeeds, so a failed write never destroys the previous good file.
// The format has no quoting: a key or text with a comma or a line break would read back as another
// text or as lines of its own, so the writer refuses it and the whole file is not written.
class TypedSettingsWriter
{
public:
    explicit TypedSettingsWriter(const QString &path);

    bool isOpen() const { return m_open; }
    // Appends "key,type,value"; the type follows the value. A line that would not read back as the
    // same key and value is refused: false, and close then fails.
    bool write(const QString &key, const TypedValue &value);
    // Replaces the file with the lines written. False when anything failed; the old file then stays.
    bool close();

    // Whether a key or text reads back as written: no comma, no line break, no broken surrogate pair.
    // (An empty text is written too; it reads back as no line at all.)
    static bool canWriteText(const QString &text);
    // The line for one entry, line feed included; none for an empty key or a key or text that
    // canWriteText refuses.
    static std::optional<QByteArray> line(const QString &key, const TypedValue &value);
    // The shortest text that reads back as the same double, with a digit after the point.
    static QString formatDouble(double value);

private:
    QSaveFile m_file;
    bool m_open = false;
    bool m_failed = false;
};
