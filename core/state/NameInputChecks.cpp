/*
 * Checks the family name, its reading and the per-position kanji against the kanji dictionary's
 * character classes, and builds a Japanese message for each failure. Every character is looked up
 * one UTF-16 unit at a time. Which positions are checked depends on the search kind and the
 * kanji-length mask. A typed name to judge also gets a gap check.
 */
#include "state/NameInputChecks.h"

#include "dictionary/KanjiDictionary.h"
#include "env/QuotedText.h"

#include <algorithm>

namespace NameInputChecks {

using NameDataChoices::SearchKind;

namespace {

bool allInClass(const KanjiDictionary &dictionary, const QString &text, CharacterClass characterClass)
{
    // An empty text passes because no unit is examined; the callers test for emptiness themselves
    // where it matters.
    for (const QChar unit : text) {
        const KanjiEntry *entry = dictionary.findByCharacter(unit.unicode());
        if (!entry || !KanjiEntry::matchesCharacterClass(*entry, characterClass))
            return false;
    }
    return true;
}

int positionsToCheck(SearchKind searchKind, int lengthMask)
{
    // Combination search checks positions only up to the longest length the mask allows. Mask
    // 0b0110 has bit 2 as its highest set bit, so positions 1 to 3 are checked. A mask with none
    // of bits 0 to 7 set checks none.
    if (searchKind != SearchKind::Combination)
        return 5;
    int highest = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (lengthMask & (1 << bit))
            highest = bit + 1;
    return std::min(highest, 5);
}

} // namespace

FamilyNameErrors checkFamilyName(const KanjiDictionary &dictionary, const QString &familyName, const QString &reading)
{
    FamilyNameErrors errors;
    if (familyName.isEmpty())
        errors.familyName = QStringLiteral("姓が入力されていません");
    else if (!allInClass(dictionary, familyName, CharacterClass::ANY_KNOWN))
        errors.familyName =
            QStringLiteral("\n姓(%1)の中に不正な文字が含まれています。半角文字が使用されていないか確認してください。")
                .arg(QuotedText::shortened(familyName));
    if (!errors.familyName.isEmpty())
        return errors;
    if (reading.isEmpty())
        errors.reading = QStringLiteral("姓の読みが入力されていません");
    else if (!allInClass(dictionary, reading, CharacterClass::HIRAGANA))
        errors.reading =
            QStringLiteral(
                "\n姓の読み(%1)の中に不正な文字が含まれています。ひらがなが入力されているか確認してください。")
                .arg(QuotedText::shortened(reading));
    return errors;
}

QString checkKanjiPositions(const KanjiDictionary &dictionary, const std::array<QString, 5> &texts,
                            CharacterClass characterClass, SearchKind searchKind, int lengthMask)
{
    QString error;
    const int checked = positionsToCheck(searchKind, lengthMask);
    // The messages of all failing positions are joined, each starting with a line break; an empty
    // position passes.
    for (int n = 1; n <= checked; ++n) {
        const QString &text = texts[std::size_t(n - 1)];
        if (text.size() > 1) {
            error += QStringLiteral("\n漢字指定%1文字目に%2文字「%3」が入力されています。\n1文字づつ入力してください。")
                         .arg(n)
                         .arg(text.size())
                         .arg(QuotedText::shortened(text));
        } else if (text.size() == 1 && !allInClass(dictionary, text, characterClass)) {
            error += QStringLiteral("\n漢字指定%1文字目の漢字「%2」は%3ではありません。")
                         .arg(n)
                         .arg(text, KanjiEntry::characterClassDescription(characterClass));
        }
    }
    // The search-kind and gap checks run only when every checked position passed.
    if (!error.isEmpty())
        return error;
    if (searchKind != SearchKind::NameDictionary && searchKind != SearchKind::Combination
        && searchKind != SearchKind::TypedName)
        return QStringLiteral("漢字入力チェックルーチンでエラーが発生しました。");
    if (searchKind == SearchKind::TypedName) {
        int firstEmpty = 6;
        // firstEmpty stays 6 when all five positions are filled. Example: 太, empty, empty, 郎 gives
        // firstEmpty 2; the loop below meets 郎 at position 4 and names position 3, the empty one
        // just before it.
        for (int n = 1; n <= 5 && firstEmpty == 6; ++n)
            if (texts[std::size_t(n - 1)].isEmpty())
                firstEmpty = n;
        if (firstEmpty == 1)
            return QStringLiteral("姓名判断対象の名前が入力されていません。");
        for (int p = firstEmpty + 1; p <= 5; ++p)
            if (!texts[std::size_t(p - 1)].isEmpty())
                return QStringLiteral("名前が完全に入力されていません。%1番目の漢字を入力してください。").arg(p - 1);
    }
    return {};
}

} // namespace NameInputChecks
