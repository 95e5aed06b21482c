#pragma once

#include "dictionary/DenseKeyTable.h"
#include "kanji/KanjiEntry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The entries of each character, by its character code, in dictionary order. Tens of thousands of
// characters have a short list each, so all lists are runs of one block, mapped in at once and found
// through a dense table, instead of an allocation each that the heap grows for page by page.
class CharacterLists
{
public:
    using List = std::span<const KanjiEntry *const>;

    // Files every entry that `listed` keeps under its character, in place of what was filed before.
    template <typename Listed>
    void fill(const std::vector<KanjiEntry> &entries, Listed listed)
    {
        clear();
        // A first pass counts each character's entries, which places its run in the block.
        for (const KanjiEntry &entry : entries)
            if (listed(entry))
                count(entry.getCharacterKey());
        placeRuns();
        for (const KanjiEntry &entry : entries)
            if (listed(entry))
                put(&entry);
    }

    // The entries of a character; empty when none were filed.
    List find(int code) const;

private:
    struct Run
    {
        std::uint32_t first = 0;
        std::uint32_t size = 0;
    };

    void clear();
    void count(int code);
    void placeRuns();
    void put(const KanjiEntry *entry);

    DenseKeyTable<Run> m_runs;
    // The codes with a run, in the order they were first counted.
    std::vector<int> m_codes;
    std::unique_ptr<const KanjiEntry *[]> m_block;
};
