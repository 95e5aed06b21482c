#pragma once

#include "settings/TypedValue.h"

#include <QHash>
#include <QIODevice>
#include <QString>
#include <optional>

// Reads a settings or state file: one entry a line, "key,type,value", type "Integer", "String" or
// "Double". Lines of any other shape are skipped; a malformed number makes the whole file unreadable,
// so a store never applies half a file.
class TypedSettingsReader
{
public:
    enum Status { OK, IO_ERROR, NUMBER_FORMAT_ERROR };

    explicit TypedSettingsReader(const QString &path);
    explicit TypedSettingsReader(QIODevice &device);

    Status status() const { return m_status; }
    bool isOk() const { return m_status == OK; }
    // Every value read, or none when the file could not be read.
    const QHash<QString, TypedValue> &values() const { return m_values; }
    std::optional<TypedValue> get(const QString &key) const;

private:
    void read(QIODevice &device);
    bool readLine(QStringView line);

    Status m_status = OK;
    QHash<QString, TypedValue> m_values;
};
