#include "kanji/KanjiEntry.h"

#include <algorithm>
#include <unordered_map>

namespace {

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
            map.emplace(char16_t(u'Ａ' + (letter - 'A')), letter);
            map.emplace(char16_t(u'ａ' + (letter - 'A')), letter);
        }
        return map;
    }();
    // clang-format on
    return letters;
}

constexpr std::uint8_t NO_LETTER = 26;

// 0..25 for "A".."Z", NO_LETTER for "?".
std::uint8_t initialLetterOf(const QString &reading)
{
    if (reading.isEmpty())
        return NO_LETTER;
    const auto &letters = initialLetters();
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
    return texts[std::min(letter, NO_LETTER)];
}

} // namespace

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
    return m_category >= NAME_KANJI && m_category <= HIRAGANA;
}

const QString &KanjiEntry::getInitial() const
{
    return letterText(m_initialLetter);
}

QString KanjiEntry::initialOf(const QString &reading)
{
    return letterText(initialLetterOf(reading));
}

bool KanjiEntry::matchesCharacterClass(const KanjiEntry &entry, int characterClass)
{
    const int category = entry.getCategory();
    switch (characterClass) {
    case 2: return category >= NAME_KANJI && category <= HIRAGANA;
    case 3: return category == NATURAL_KANJI;
    case 4: return entry.isSearchTarget();
    case 5: return category == HIRAGANA;
    case 6: return category == KATAKANA;
    case 7: return category == KATAKANA || category == HIRAGANA;
    case 8: return true;
    default: return false;
    }
}

const QString &KanjiEntry::characterClassDescription(int characterClass)
{
    static const std::array<QString, 10> descriptions = {
        QString(),
        QString(),
        QStringLiteral("お子様の名付けに使用できる漢字"),
        QStringLiteral("お子様の名付けに使用できる漢字のうち自然な漢字"),
        QStringLiteral("漢字辞書で検索対象として登録されている漢字"),
        QStringLiteral("ひらがな"),
        QStringLiteral("カタカナ"),
        QStringLiteral("ひらがな、カタカナ"),
        QString(),
        QStringLiteral("画数が判定できない記号もしくは画数が登録されていません"),
    };
    static const QString none;
    return characterClass >= 0 && characterClass < int(descriptions.size()) ? descriptions[characterClass] : none;
}
