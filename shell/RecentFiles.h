#pragma once

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

class QAction;

// The recently used name-list files, newest first, and the five menu items that show them. An
// item without a file has no text and is disabled. The saved input state gives the paths at start
// and takes them back at exit.
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int ITEM_COUNT = 5;
    using Items = std::array<QAction *, ITEM_COUNT>;

    explicit RecentFiles(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // The menu items; choosing one hands the path it shows to the handler.
    void setItems(const Items &items, std::function<void(const QString &)> open);
    const QStringList &paths() const { return m_paths; }
    void setPaths(const QStringList &paths);
    // Moves the path to the front, or puts it there when it is new.
    void recordOpened(const QString &path);

signals:
    void changed();

private:
    void showPaths();

    QStringList m_paths;
    Items m_items{};
};
