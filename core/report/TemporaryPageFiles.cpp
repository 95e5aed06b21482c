#include "report/TemporaryPageFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// Another name is tried when one is taken; so many collisions mean the folder is not usable.
constexpr int ATTEMPTS = 100;

} // namespace

TemporaryPageFiles::TemporaryPageFiles(const QString &folder)
    : m_folder(folder)
{
}

TemporaryPageFiles::~TemporaryPageFiles()
{
    for (const QString &path : m_created)
        QFile::remove(path);
}

std::optional<QString> TemporaryPageFiles::write(const QString &prefix, const QString &suffix,
                                                 const QByteArray &content)
{
    // An empty or relative folder would put the page into the working directory and hand the browser
    // a relative path.
    if (m_folder.isEmpty() || QDir::isRelativePath(m_folder))
        return std::nullopt;
    const QDir folder(m_folder);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const QString number = QString::number(QRandomGenerator::global()->bounded(Q_INT64_C(1) << 62));
        QFile file(folder.filePath(prefix + number + suffix));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            // The name is taken, perhaps by a link that points nowhere: try another.
            const QFileInfo existing(file.fileName());
            if (existing.exists() || existing.isSymLink())
                continue;
            return std::nullopt;
        }
        const bool written = file.write(content) == content.size() && file.flush();
        file.close();
        if (written && file.error() == QFileDevice::NoError) {
            m_created.append(file.fileName());
            return file.fileName();
        }
        // A page cut short is of no use to anyone and goes at once; one that cannot go now goes at the end.
        if (!file.remove())
            m_created.append(file.fileName());
        return std::nullopt;
    }
    return std::nullopt;
}
