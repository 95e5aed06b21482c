#include "shell/RecentFiles.h"

#include <QAction>

void RecentFiles::setItems(const Items &items, std::function<void(const QString &)> open)
{
    m_items = items;
    for (QAction *item : m_items)
        connect(item, &QAction::triggered, this, [item, open] { open(item->data().toString()); });
    showPaths();
}

void RecentFiles::setPaths(const QStringList &paths)
{
    m_paths = paths;
    showPaths();
    emit changed();
}

void RecentFiles::recordOpened(const QString &path)
{
    m_paths.removeOne(path);
    m_paths.prepend(path);
    showPaths();
    emit changed();
}

void RecentFiles::showPaths()
{
    for (int i = 0; i < ITEM_COUNT; ++i) {
        QAction *item = m_items[std::size_t(i)];
        if (!item)
            continue;
        // An item past the known paths keeps what it showed.
        if (i < m_paths.size()) {
            item->setData(m_paths[i]);
            // An "&" in a folder name is shown, not taken for a mnemonic.
            item->setText(QString(m_paths[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
        item->setEnabled(!item->data().toString().isEmpty());
    }
}
