/*
 * Stores a dictionary entry's id, stroke counts, reading, character and category. It also computes
 * an initial letter once from the reading's first character. The letter comes from a static map of
 * hiragana and full-width Latin letters to A..Z, and a reading that is empty or starts with an
 * unmapped character gets "?". Category ranges decide whether an entry is a search target and
 * which character classes it matches.
 */
#include "kanji/KanjiEntry.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The map is built on the first call. A character not listed here, such as katakana, a small kana
// or a half-width letter, has no letter.
const std::unordered_map<char16_t, char> &initialLetters()
{
    // clang-format off
    static const std::unordered_map<char16_t, char> letters = [] {
        std::unordered_map<char16_t, char> map;
        const auto add = [&map](char letter, const char16_t *characters) {
            for (const char16_t *c = characters; *c; ++c)
                map.emplace(*c, letter);
        };
        add('A', u"あ"); add('I', u"い"); add('U', u"う"); add('E', u"え"); add('O', u"お");
        add('K', u"かきくけこ"); add('S', u"さしすせそ"); add('T', u"たちつてと");
        add('N', u"なにぬねのん"); add('H', u"はひふへほ"); add('M', u"まみむめも");
        add('Y', u"やゆよ"); add('R', u"らりるれろ"); add('W', u"わを");
        add('P', u"ぱぴぷぺぽ"); add('G', u"がぎぐげご"); add('Z', u"ざじずぜぞ");
        add('D', u"だぢづでど"); add('B', u"ばびぶべぼ");
        // Every letter also stands for itself in full width, lower and upper case.
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            // The full-width Latin letters run in alphabetical order, so adding the offset from
            // 'A' reaches each one.
            map.emplace(char16_t(u'Ａ' + (letter - 'A')), letter);
            map.emplace(char16_t(u'ａ' + (letter - 'A')), letter);
        }
        return map;
    }();
    // clang-format on
    return letters;
}

// This is one past Z and serves as the index of "?" in letterText.
constexpr std::uint8_t NO_LETTER = 26;

// 0..25 for "A".."Z", NO_LETTER for "?".
std::uint8_t initialLetterOf(const QString &reading)
{
    if (reading.isEmpty())
        return NO_LETTER;
    const auto &letters = initialLetters();
    // Only the first UTF-16 unit is looked up. For example, か maps to 'K', which gives 'K' - 'A' =
    // 10.
    const auto found = letters.find(reading.at(0).unicode());
    return found == letters.end() ? NO_LETTER : std::uint8_t(found->second - 'A');
}

const QString &letterText(std::uint8_t letter)
{
    static const std::array<QString, NO_LETTER + 1> texts = [] {
        std::array<QString, NO_LETTER + 1> t;
        for (int i = 0; i < NO_LETTER; ++i)
            t[std::size_t(i)] = QString(QChar(u'A' + i));
        t[NO_LETTER] = QStringLiteral("?");
        return t;
    }();
    // Any value above NO_LETTER is clamped to "?".
    return texts[std::min(letter, NO_LETTER)];
}

} // namespace

// The new-form count is stored at positions 0 and 1 and the old-form count at 2, each narrowed to
// std::int8_t. The character key is its first UTF-16 unit, or 0 for an empty character.
KanjiEntry::KanjiEntry(std::int32_t id, int newFormStrokes, int oldFormStrokes, const QString &reading,
                       const QString &character, int category)
    : m_id(id)
    , m_strokes{std::int8_t(newFormStrokes), std::int8_t(newFormStrokes), std::int8_t(oldFormStrokes)}
    , m_initialLetter(initialLetterOf(reading))
    , m_reading(reading)
    , m_character(character)
    , m_characterKey(character.isEmpty() ? 0 : character.at(0).unicode())
    , m_category(category)
{
}

bool KanjiEntry::isSearchTarget() const
{
    // This tests the same category range as the NAME_CHARACTER class in matchesCharacterClass.
    return m_category >= NAME_KANJI && m_category <= HIRAGANA;
}

const QString &KanjiEntry::getInitial() const
{
    return letterText(m_initialLetter);
}

// This applies the same letter mapping to any reading, without needing an entry.
QString KanjiEntry::initialOf(const QString &reading)
{
    return letterText(initialLetterOf(reading));
}

// ANY_KNOWN matches every entry and NO_STROKES matches none. The final return covers a value
// outside the enumerators.
bool KanjiEntry::matchesCharacterClass(const KanjiEntry &entry, CharacterClass characterClass)
{
    const int category = entry.getCategory();
    switch (characterClass) {
    case CharacterClass::NAME_CHARACTER: return category >= NAME_KANJI && category <= HIRAGANA;
    case CharacterClass::NATURAL_KANJI: return category == NATURAL_KANJI;
    case CharacterClass::SEARCH_TARGET: return entry.isSearchTarget();
    case CharacterClass::HIRAGANA: return category == HIRAGANA;
    case CharacterClass::KATAKANA: return category == KATAKANA;
    case CharacterClass::KANA: return category == KATAKANA || category == HIRAGANA;
    case CharacterClass::ANY_KNOWN: return true;
    case CharacterClass::NO_STROKES: return false;
    }
    return false;
}

// ANY_KNOWN has the empty description, as does any value outside the enumerators.
const QString &KanjiEntry::characterClassDescription(CharacterClass characterClass)
{
    static const QString none;
    static const QString nameCharacter = QStringLiteral("お子様の名付けに使用できる漢字");
    static const QString naturalKanji = QStringLiteral("お子様の名付けに使用できる漢字のうち自然な漢字");
    static const QString searchTarget = QStringLiteral("漢字辞書で検索対象として登録されている漢字");
    static const QString hiragana = QStringLiteral("ひらがな");
    static const QString katakana = QStringLiteral("カタカナ");
    static const QString kana = QStringLiteral("ひらがな、カタカナ");
    static const QString noStrokes = QStringLiteral("画数が判定できない記号もしくは画数が登録されていません");
    switch (characterClass) {
    case CharacterClass::NAME_CHARACTER: return nameCharacter;
    case CharacterClass::NATURAL_KANJI: return naturalKanji;
    case CharacterClass::SEARCH_TARGET: return searchTarget;
    case CharacterClass::HIRAGANA: return hiragana;
    case CharacterClass::KATAKANA: return katakana;
    case CharacterClass::KANA: return kana;
    case CharacterClass::ANY_KNOWN: return none;
    case CharacterClass::NO_STROKES: return noStrokes;
    }
    return none;
}
