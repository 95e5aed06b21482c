#pragma once

#include <QHash>
#include <array>
#include <memory>

// Values by an integer key, for keys that are mostly small and clustered: identifiers and character
// codes. Keys from 0 below FLAT_KEYS sit in flat pages of PAGE_KEYS values, where a lookup is two
// indexes and a page is only allocated once a key falls on it; any other key goes to a hash. Nothing
// is ever copied or cleared again, so filling the table touches little more memory than its keys
// need. A value-initialised T stands for none.
template <typename T>
class DenseKeyTable
{
public:
    static constexpr int PAGE_KEYS = 256;
    static constexpr int FLAT_KEYS = 1 << 17;

    T value(int key) const
    {
        if (!isFlat(key))
            return m_other.value(key, T{});
        const T *page = m_pages[std::size_t(key / PAGE_KEYS)].get();
        return page ? page[key % PAGE_KEYS] : T{};
    }

    void set(int key, T value)
    {
        if (!isFlat(key)) {
            m_other.insert(key, value);
            return;
        }
        std::unique_ptr<T[]> &page = m_pages[std::size_t(key / PAGE_KEYS)];
        if (!page)
            page = std::make_unique<T[]>(PAGE_KEYS);
        page[key % PAGE_KEYS] = value;
    }

private:
    static bool isFlat(int key) { return key >= 0 && key < FLAT_KEYS; }

    std::array<std::unique_ptr<T[]>, FLAT_KEYS / PAGE_KEYS> m_pages;
    QHash<int, T> m_other;
};
