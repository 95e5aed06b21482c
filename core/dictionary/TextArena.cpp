/*
 * Copies texts into one fixed UTF-16 block and returns strings that refer to their place in it,
 * without a further copy.
 */
#include "dictionary/TextArena.h"

#include <algorithm>

// A negative capacity is treated as zero.
TextArena::TextArena(qsizetype capacity)
    : m_units(std::make_unique_for_overwrite<char16_t[]>(std::size_t(std::max<qsizetype>(capacity, 0))))
    , m_capacity(std::max<qsizetype>(capacity, 0))
{
}

QString TextArena::add(const QString &text)
{
    if (text.isEmpty())
        return {};
    // A text that does not fit is returned unchanged, and a shorter text added later may still
    // fit.
    if (m_capacity - m_used < text.size())
        return text;
    char16_t *place = m_units.get() + m_used;
    std::copy_n(reinterpret_cast<const char16_t *>(text.constData()), text.size(), place);
    m_used += text.size();
    return QString::fromRawData(reinterpret_cast<const QChar *>(place), text.size());
}
