#pragma once

#include "kanji/KanjiEntry.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

// The ways an entry is filed into an index map.
enum class IndexKey { NEW_FORM_STROKES = 1, OLD_FORM_STROKES = 2, ID = 3, CHARACTER = 4 };

// Inline, so that filing under a known kind compiles to reading the one field.
inline std::optional<int> indexKeyOf(const KanjiEntry &entry, int keyKind)
{
    switch (IndexKey(keyKind)) {
    case IndexKey::NEW_FORM_STROKES: return entry.getBoxedStrokes(CountingMethod::NEW_FORM);
    case IndexKey::OLD_FORM_STROKES: return entry.getBoxedStrokes(CountingMethod::OLD_FORM);
    case IndexKey::ID: return entry.getId();
    case IndexKey::CHARACTER: return entry.getCharacterKey();
    }
    return std::nullopt;
}

// A sorted map from an integer key to the entries filed under it, in filing order. Keys iterate
// from the largest to the smallest, so every walk over stroke counts visits large counts first.
//
// Filing may run twice over the same entries (see fileExactly): the first run only counts what each
// key receives, and the second files into lists reserved for exactly that, which never grow. Growing
// lists cost a copy and a free at every doubling, and on a loading thread every new block of its heap
// faults in page by page.
template <typename Pointer>
class IndexMap
{
public:
    using List = std::vector<Pointer>;
    using Map = std::map<int, List, std::greater<int>>;

    void addEntry(Pointer entry, int keyKind)
    {
        if (const auto key = indexKeyOf(*entry, keyKind))
            addUnderKey(*key, entry);
    }

    void addUnderKey(int key, Pointer entry)
    {
        if (m_counting) {
            ++m_counts[key];
            return;
        }
        auto [it, created] = m_map.try_emplace(key);
        if (created)
            it->second.reserve(10);
        it->second.push_back(entry);
    }

    // Empties the map; entries filed from now on are only counted.
    void startCounting()
    {
        clear();
        m_counting = true;
    }
    // Ends the counting with a list, reserved for its count, under every key that received an entry.
    void reserveCounted()
    {
        for (const auto &[key, count] : m_counts)
            m_map.try_emplace(m_map.end(), key)->second.reserve(count);
        m_counts.clear();
        m_counting = false;
    }

    // The entries under a key, or null when none were filed there.
    const List *find(int key) const
    {
        const auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }
    // The same list, open for reordering in place.
    List *find(int key)
    {
        const auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }

    void clear() { m_map.clear(); }
    bool isEmpty() const { return m_map.empty(); }
    auto begin() const { return m_map.begin(); }
    auto end() const { return m_map.end(); }

protected:
    Map m_map;

private:
    bool m_counting = false;
    std::map<int, std::size_t, std::greater<int>> m_counts;
};

// Runs the filing twice: first counting what every list of the indexes receives, then filing into
// lists reserved for exactly that. The filing must file the same entries under the same keys both
// times.
template <typename Fill, typename... Indexes>
void fileExactly(Fill fill, Indexes &...indexes)
{
    (indexes.startCounting(), ...);
    fill();
    (indexes.reserveCounted(), ...);
    fill();
}

using KanjiIndexMap = IndexMap<const KanjiEntry *>;
