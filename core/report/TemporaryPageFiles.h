#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The report pages written for the browser. Each is a new file, created exclusively (an existing file
// or link of that name is never opened) and readable by its owner only, named prefix + a decimal
// number + suffix in one folder. Every file created is removed when this object dies, which for the
// program's exporter is when the process ends.
class TemporaryPageFiles
{
public:
    explicit TemporaryPageFiles(const QString &folder);
    ~TemporaryPageFiles();
    TemporaryPageFiles(const TemporaryPageFiles &) = delete;
    TemporaryPageFiles &operator=(const TemporaryPageFiles &) = delete;

    // The absolute path of the new file holding the content; none when it could not be created or
    // written (a file that could not be written whole is removed at once), or when the folder is not an
    // absolute path (the temporary folder unset or relative).
    std::optional<QString> write(const QString &prefix, const QString &suffix, const QByteArray &content);

    const QStringList &createdFiles() const { return m_created; }

private:
    QString m_folder;
    QStringList m_created;
};
