/*
 * Files entries into runs of one block in an order that must hold: count tallies each code,
 * placeRuns turns the tallies into offsets and resets each size to zero, and put fills each run
 * back up to its tally. For example, tallies of 3 and 2 give runs starting at 0 and 3 in a block
 * of 5; find then returns a span over a run.
 */
#include "dictionary/CharacterLists.h"

#include "dictionary/Prefault.h"

CharacterLists::List CharacterLists::find(int code) const
{
    const Run run = m_runs.value(code);
    return run.size == 0 ? List() : List(m_block.get() + run.first, run.size);
}

void CharacterLists::clear()
{
    for (const int code : m_codes)
        m_runs.set(code, Run());
    m_codes.clear();
    m_block.reset();
}

void CharacterLists::count(int code)
{
    Run run = m_runs.value(code);
    // A size of zero means the code has no run yet, so each code joins m_codes only once.
    if (run.size == 0)
        m_codes.push_back(code);
    ++run.size;
    m_runs.set(code, run);
}

void CharacterLists::placeRuns()
{
    // Each run starts empty where the runs before it end; putting the entries fills it to its count.
    std::uint32_t end = 0;
    for (const int code : m_codes) {
        Run run = m_runs.value(code);
        run.first = end;
        end += run.size;
        run.size = 0;
        m_runs.set(code, run);
    }
    // The block holds exactly the counted total, so put stays within it when it files the same
    // entries that were counted.
    m_block = std::make_unique_for_overwrite<const KanjiEntry *[]>(end);
    prefault(m_block.get(), end * sizeof(const KanjiEntry *));
}

void CharacterLists::put(const KanjiEntry *entry)
{
    Run run = m_runs.value(entry->getCharacterKey());
    m_block[run.first + run.size] = entry;
    ++run.size;
    m_runs.set(entry->getCharacterKey(), run);
}
