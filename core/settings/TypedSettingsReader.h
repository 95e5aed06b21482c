#pragma once

#include "settings/TypedValue.h"

#include <QHash>
#include <QIODevice>
#include <QString>
#include <optional>

// Reads a settings or state file: one entry a line, "key,type,value", type "Integer", "String" or
// "Double". Lines of any other shape are skipped; a malformed number makes the whole file unreadable,
// so a store never applies half a file. A file that cannot be read to its end, is not a regular file or
// is larger than any real settings file is an IO_ERROR.
class TypedSettingsReader
{
public:
    enum Status { OK, IO_ERROR, NUMBER_FORMAT_ERROR };

    // The real files hold a few dozen short lines.
    static constexpr qsizetype MAX_FILE_SIZE = 4 * 1024 * 1024;

    explicit TypedSettingsReader(const QString &path);
    explicit TypedSettingsReader(QIODevice &device);

    Status status() const { return m_status; }
    bool isOk() const { return m_status == OK; }
    // Every value read, or none when the file could not be read.
    const QHash<QString, TypedValue> &values() const { return m_values; }
    // After a malformed number: the values of the file's other lines, for a store that keeps them
    // when it rewrites the file. Empty otherwise.
    const QHash<QString, TypedValue> &wellFormedValues() const { return m_wellFormedValues; }
    std::optional<TypedValue> get(const QString &key) const;

private:
    void read(QIODevice &device);
    bool readLine(QStringView line);

    Status m_status = OK;
    QHash<QString, TypedValue> m_values;
    QHash<QString, TypedValue> m_wellFormedValues;
};
