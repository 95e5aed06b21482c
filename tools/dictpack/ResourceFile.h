#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// A resource file in the binary form that rcc --binary writes (format 3, nothing compressed), which the
// resource system registers as it registers rcc's own. Unlike rcc's, it stores each distinct content once:
// every path whose bytes are the same points at one copy, so the three kanji variants and the two name
// files cost what one of each costs.
class ResourceFile
{
public:
    // A file at a path such as "resources/mac/dic/jinmei.bin"; a path given twice keeps the last bytes.
    void add(const QString &path, const QByteArray &bytes);
    QByteArray bytes() const;

private:
    struct Node
    {
        QString name;
        std::vector<Node> children;
        int content = -1; // an index into m_contents for a file; -1 for a folder
    };

    Node m_root;
    std::vector<QByteArray> m_contents;
};
