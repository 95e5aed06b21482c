/*
 * Builds a binary Qt resource image, format 3 with nothing compressed, from a tree of paths. add()
 * grows the tree one node per path segment and keeps each distinct content once. bytes() lays out
 * the data, names and tree sections after a 24-byte header. Entries are written breadth first, so
 * every folder's children stand together and are found by a first-child index and a count.
 */
#include "ResourceFile.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {

// The hash by which the resource system finds a name among its folder's entries, which are kept in its order.
quint32 nameHash(QStringView name)
{
    // Each character shifts the hash left by 4 and adds its code. The top nibble is then folded
    // back down into bits 5 to 8, and only 28 bits are kept.
    quint32 hash = 0;
    for (const QChar c : name) {
        hash = (hash << 4) + c.unicode();
        hash ^= (hash & 0xf0000000) >> 23;
        hash &= 0x0fffffff;
    }
    return hash;
}

// Every number in the format is big-endian.
template <typename Number>
void put(QByteArray &out, Number value)
{
    // For a quint16 the shifts are 8 then 0, so the high byte is written first.
    for (int shift = 8 * (int(sizeof(Number)) - 1); shift >= 0; shift -= 8)
        out.append(char((quint64(value) >> shift) & 0xFF));
}

// The header holds "qres" plus five 32-bit numbers: 4 + 5 × 4 = 24 bytes.
constexpr int HEADER_SIZE = 24;
constexpr quint32 FORMAT_VERSION = 3;
constexpr quint16 FOLDER = 0x02;
constexpr quint16 LANGUAGE_C = 1;

} // namespace

void ResourceFile::add(const QString &path, const QByteArray &bytes)
{
    // Empty segments are skipped, so "/a//b" reaches the same node as "a/b", and an existing child
    // with the same name is reused.
    Node *node = &m_root;
    for (const QString &name : path.split(u'/', Qt::SkipEmptyParts)) {
        auto child = std::find_if(node->children.begin(), node->children.end(),
                                  [&name](const Node &candidate) { return candidate.name == name; });
        if (child == node->children.end()) {
            // push_back can reallocate the children vector, so the iterator is taken again from
            // end() rather than kept.
            node->children.push_back(Node{name, {}, -1});
            child = node->children.end() - 1;
        }
        node = &*child;
    }
    // The search compares bytes by value. With the four identical kanji files, every path gets
    // index 0, and only the first call stores the content.
    const auto same = std::find(m_contents.begin(), m_contents.end(), bytes);
    node->content = int(same - m_contents.begin());
    if (same == m_contents.end())
        m_contents.push_back(bytes);
}

QByteArray ResourceFile::bytes() const
{
    QByteArray data;
    std::vector<quint32> contentOffsets;
    // Each content is stored as a 32-bit length followed by its bytes. The recorded offset points
    // at the length.
    for (const QByteArray &content : m_contents) {
        contentOffsets.push_back(quint32(data.size()));
        put(data, quint32(content.size()));
        data += content;
    }

    // The entries folder by folder, breadth first: a folder's children stand together, in hash order.
    std::vector<const Node *> entries{&m_root};
    // firstChild grows along with entries, so every entry has a slot before the loop reaches it.
    std::vector<quint32> firstChild(1, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        std::vector<const Node *> children;
        for (const Node &child : entries[i]->children)
            children.push_back(&child);
        std::sort(children.begin(), children.end(),
                  [](const Node *a, const Node *b) { return nameHash(a->name) < nameHash(b->name); });
        // The children are appended at the end, so the current size is the index of the first of
        // them. For a childless node this value is written but never used, since its count is 0.
        firstChild[i] = quint32(entries.size());
        entries.insert(entries.end(), children.begin(), children.end());
        firstChild.resize(entries.size(), 0);
    }

    QByteArray names;
    QHash<QString, quint32> nameOffsets;
    QByteArray tree;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Node &node = *entries[i];
        // A name used by several entries, such as "dic" under both win and mac, is stored once and
        // all of them share its offset.
        if (!nameOffsets.contains(node.name)) {
            nameOffsets.insert(node.name, quint32(names.size()));
            put(names, quint16(node.name.size()));
            put(names, nameHash(node.name));
            for (const QChar c : node.name)
                put(names, quint16(c.unicode()));
        }
        put(tree, nameOffsets.value(node.name));
        // A folder entry is name offset, flags, child count and first child; a file entry is name
        // offset, flags, territory, language and data offset. Both then end in 8 bytes, so every
        // entry is 22 bytes long and entry i starts at 22 × i within the tree.
        if (node.content < 0) {
            put(tree, FOLDER);
            put(tree, quint32(node.children.size()));
            put(tree, firstChild[i]);
        } else {
            put(tree, quint16(0));
            put(tree, quint16(0)); // no territory
            put(tree, LANGUAGE_C);
            put(tree, contentOffsets[size_t(node.content)]);
        }
        put(tree, quint64(0)); // no modification time
    }

    QByteArray file("qres");
    // The sections follow the header as data, names, tree, so each offset is the previous one plus
    // the previous section's size.
    const quint32 dataOffset = HEADER_SIZE;
    const quint32 namesOffset = dataOffset + quint32(data.size());
    const quint32 treeOffset = namesOffset + quint32(names.size());
    put(file, FORMAT_VERSION);
    put(file, treeOffset);
    put(file, dataOffset);
    put(file, namesOffset);
    put(file, quint32(0)); // no flags: nothing is compressed
    return file + data + names + tree;
}
