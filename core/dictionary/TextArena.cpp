#include "dictionary/TextArena.h"

#include "dictionary/Prefault.h"

#include <algorithm>

TextArena::TextArena(qsizetype capacity)
    : m_units(std::make_unique_for_overwrite<QChar[]>(std::size_t(std::max<qsizetype>(capacity, 0))))
    , m_capacity(std::max<qsizetype>(capacity, 0))
{
    // The arena is filled right away.
    prefault(m_units.get(), std::size_t(m_capacity) * sizeof(QChar));
}

QString TextArena::add(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (m_capacity - m_used < text.size())
        return text;
    QChar *place = m_units.get() + m_used;
    std::copy(text.cbegin(), text.cend(), place);
    m_used += text.size();
    return QString::fromRawData(place, text.size());
}
