#pragma once

#include "kanji/KanjiEntry.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

// The ways an entry is filed into an index map.
enum class IndexKey { NEW_FORM_STROKES = 1, OLD_FORM_STROKES = 2, ID = 3, CHARACTER = 4 };

std::optional<int> indexKeyOf(const KanjiEntry &entry, int keyKind);

// A sorted map from an integer key to the entries filed under it, in filing order. Keys iterate
// from the largest to the smallest, so every walk over stroke counts visits large counts first.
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
        auto [it, created] = m_map.try_emplace(key);
        if (created)
            it->second.reserve(10);
        it->second.push_back(entry);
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
};

using KanjiIndexMap = IndexMap<const KanjiEntry *>;
