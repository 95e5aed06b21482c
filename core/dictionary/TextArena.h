#pragma once

#include <QString>
#include <memory>

// Texts stored one after another in one block that never moves, each handed out as a QString that
// refers to its place in the block. The kanji dictionary holds tens of thousands of short texts; one
// block spares an allocation, and the heap growth behind it, for each of them. The handed-out
// strings are valid while the arena lives.
class TextArena
{
public:
    TextArena() = default;
    // Room for this many UTF-16 units in all.
    explicit TextArena(qsizetype capacity);

    // A copy of the text in the arena; an empty text is a null string, and a text that no longer
    // fits keeps its own storage.
    QString add(const QString &text);

private:
    // Left unwritten until texts arrive, so that only the pages they fill are mapped in.
    std::unique_ptr<char16_t[]> m_units;
    qsizetype m_capacity = 0;
    qsizetype m_used = 0;
};
