#pragma once

#include "kanji/CharacterClass.h"
#include "kanji/CountingMethod.h"

#include <QString>
#include <array>
#include <cstdint>

// One record of the kanji dictionary: a character with one of its readings. A character with several
// readings has one entry per reading. Entries are owned by the kanji dictionary at stable addresses;
// names refer to them by pointer.
class KanjiEntry
{
public:
    enum Category {
        KNOWN_ONLY = 0,    // known, but not for a child's name
        NAME_KANJI = 1,    // usable in a child's name
        NATURAL_KANJI = 2, // usable and natural in a name
        KATAKANA = 3,
        HIRAGANA = 4,
        // A record the dictionary no longer offers. Saved name lists hold record identifiers, so it
        // is found by identifier only, with its character and strokes; no search, index or reading
        // list takes it.
        RETIRED = 15,
    };

    KanjiEntry(std::int32_t id, int newFormStrokes, int oldFormStrokes, const QString &reading,
               const QString &character, int category);
    virtual ~KanjiEntry() = default;

    std::int32_t getId() const { return m_id; }
    const QString &getReading() const { return m_reading; }
    const QString &getCharacter() const { return m_character; }
    int getCharacterKey() const { return m_characterKey; }
    int getCategory() const { return m_category; }
    const QString &getInitial() const;

    int getStrokes(CountingMethod method) const { return m_strokes[std::size_t(method)]; }
    // The count as a key of the stroke indexes, which file counts modulo 81.
    int getBoxedStrokes(CountingMethod method) const { return getStrokes(method) % 81; }

    virtual bool isSearchTarget() const;

    // The initial letter ("A".."Z") of a reading's first character, or "?" when it has none
    // (small kana, ゐ, ゑ, ゔ, katakana, ASCII letters, an empty reading).
    static QString initialOf(const QString &reading);
    static bool matchesCharacterClass(const KanjiEntry &entry, CharacterClass characterClass);
    // The description of a character class, quoted by the input checks in their messages.
    static const QString &characterClassDescription(CharacterClass characterClass);

private:
    std::int32_t m_id;
    std::array<std::int8_t, 3> m_strokes;
    // The initial's letter, 0..25 for "A".."Z" and 26 for "?": the texts are shared by all entries.
    std::uint8_t m_initialLetter;
    QString m_reading;
    QString m_character;
    int m_characterKey;
    int m_category;
};
