#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

// The stroke counts of a family or given name, in order. Real names have a few characters, so up to
// INLINE_CAPACITY counts are held in place and a name list of 50,000 records spends no allocation
// on them; a longer name spills to the heap.
class StrokeArray
{
public:
    static constexpr std::size_t INLINE_CAPACITY = 8;

    StrokeArray() = default;
    StrokeArray(std::initializer_list<int> counts) { assign(counts.begin(), counts.end()); }
    StrokeArray(const std::vector<int> &counts) { assign(counts.begin(), counts.end()); }
    StrokeArray &operator=(std::initializer_list<int> counts)
    {
        assign(counts.begin(), counts.end());
        return *this;
    }
    StrokeArray &operator=(const std::vector<int> &counts)
    {
        assign(counts.begin(), counts.end());
        return *this;
    }

    template <class Iterator>
    void assign(Iterator first, Iterator last)
    {
        clear();
        for (; first != last; ++first)
            push_back(*first);
    }
    void assign(std::initializer_list<int> counts) { assign(counts.begin(), counts.end()); }

    void clear()
    {
        m_size = 0;
        m_spilled.clear();
    }
    void push_back(int count)
    {
        if (m_size < INLINE_CAPACITY) {
            m_inline[m_size] = count;
        } else {
            if (m_size == INLINE_CAPACITY)
                m_spilled.assign(m_inline.begin(), m_inline.end());
            m_spilled.push_back(count);
        }
        ++m_size;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const int *begin() const { return m_size <= INLINE_CAPACITY ? m_inline.data() : m_spilled.data(); }
    const int *end() const { return begin() + m_size; }
    int front() const { return *begin(); }
    int back() const { return *(end() - 1); }

private:
    std::array<int, INLINE_CAPACITY> m_inline{};
    std::vector<int> m_spilled;
    std::size_t m_size = 0;
};
