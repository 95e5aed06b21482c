#pragma once

#include "dictionary/CharacterLists.h"
#include "dictionary/DenseKeyTable.h"
#include "dictionary/KanjiIndexMap.h"
#include "dictionary/NameDataMode.h"
#include "dictionary/TextArena.h"
#include "dictionary/UserAwareIndexMap.h"
#include "kanji/KanjiEntry.h"
#include "kanji/UserKanjiEntry.h"

#include <QIODevice>
#include <QString>
#include <vector>

// The kanji dictionary: every character with each of its readings, loaded once from the built-in
// resource. It owns the entries at stable addresses and keeps the indexes through which characters
// are found: by identifier, by character, by character class and stroke count, and the user's
// kanji selection. The program uses one process-wide instance; tests load their own.
class KanjiDictionary
{
public:
    using EntryList = std::vector<const KanjiEntry *>;

    KanjiDictionary();
    KanjiDictionary(const KanjiDictionary &) = delete;
    KanjiDictionary &operator=(const KanjiDictionary &) = delete;

    static KanjiDictionary &shared();

    // Loads the resource that the environment names for this system. A missing resource leaves the
    // dictionary not loaded with a diagnostic line on the standard output.
    void load();
    // Loads the records of a kanji dictionary resource from a device.
    void loadFrom(QIODevice &device);
    bool isLoaded() const { return m_loaded; }
    int recordCount() const { return int(m_entries.size()); }

    const KanjiEntry *findById(int id) const;
    // The primary entry (first record) of a character.
    const KanjiEntry *findByCharacter(int code) const;
    // Records usable in names (categories 1..4) by identifier.
    const KanjiEntry *findForNameDictionary(int id) const;
    // Every reading of a character, categories 0..4; empty when none.
    CharacterLists::List entriesForCharacter(int code) const;
    bool isTextInCharacterClass(const QString &text, CharacterClass characterClass) const;

    // The entries with that stroke count under the method from the index the mode selects; null when
    // the mode selects no index or no entry has that count.
    const EntryList *queryByStrokes(int strokes, NameDataMode mode, CountingMethod countingMethod,
                                    bool allReadings) const;

    static EntryList filterByMaxReadingLength(const EntryList &entries, int maxLength);
    static EntryList filterByCharacterCode(const EntryList &entries, int code);
    static EntryList filterByReading(const EntryList &entries, const QString &reading);
    static EntryList filterByInitial(const EntryList &entries, const QString &initial);

    // Refiles the enabled user entries into the user-selection indexes.
    void rebuildUserIndex();
    const UserAwareIndexMap &userEntriesByNewStrokes() const { return m_userByNewStrokes; }
    const UserAwareIndexMap &userEntriesByOldStrokes() const { return m_userByOldStrokes; }
    // The kanji dictionary sheet sorts these lists in place.
    UserAwareIndexMap &userEntriesByNewStrokes() { return m_userByNewStrokes; }
    UserAwareIndexMap &userEntriesByOldStrokes() { return m_userByOldStrokes; }

private:
    // One index keyed by the new-form count and one by the old-form count.
    struct StrokeIndex
    {
        KanjiIndexMap byNewForm;
        KanjiIndexMap byOldForm;
        void add(const KanjiEntry *entry);
        void startCounting();
        void reserveCounted();
        const EntryList *find(int strokes, CountingMethod countingMethod) const;
    };

    // The lookups by identifier and character; they settle each character's primary entry, which the
    // filing after them asks for.
    void fileByKey(const KanjiEntry *entry);
    // Needs the character lists, from which each user entry takes its readings.
    void createUserEntries();
    // Files an entry into the stroke indexes; it runs twice per entry (see fileExactly), so it changes
    // nothing else.
    void file(const KanjiEntry *entry);
    void fileUserEntries();
    const StrokeIndex *strokeIndexFor(NameDataMode mode, bool allReadings) const;

    bool m_loaded = false;
    // Start-up waits for the loading, so the entries, their texts and the user entries each sit in one
    // block reserved for the most the data can hold: nothing is allocated per entry, and nothing moves.
    TextArena m_texts;
    std::vector<KanjiEntry> m_entries;
    std::vector<UserKanjiEntry> m_userEntries;
    DenseKeyTable<const KanjiEntry *> m_byId;
    DenseKeyTable<const KanjiEntry *> m_primaryByCharacter;
    DenseKeyTable<const KanjiEntry *> m_nameUsableById;
    // Every reading of a character (categories 0..4).
    CharacterLists m_characterLists;
    UserAwareIndexMap m_userByNewStrokes;
    UserAwareIndexMap m_userByOldStrokes;

    StrokeIndex m_nameAll, m_namePrimary;
    StrokeIndex m_naturalAll, m_naturalPrimary;
    StrokeIndex m_hiragana, m_katakana, m_kana;
    StrokeIndex m_userAll, m_userPrimary;
};
