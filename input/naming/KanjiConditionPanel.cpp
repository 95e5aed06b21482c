#include "input/naming/KanjiConditionPanel.h"

#include "dictionary/KanjiDictionary.h"
#include "kanji/KanjiEntry.h"

namespace {

// The longest accepted length of a mask among its lowest eight bits, at most the number of positions.
int highestLength(int lengthMask)
{
    int longest = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (lengthMask & (1 << bit))
            longest = bit + 1;
    return std::min(longest, PositionFieldsPanel::POSITIONS);
}

} // namespace

KanjiConditionPanel::KanjiConditionPanel(QWidget *parent)
    : PositionFieldsPanel(QStringLiteral("漢字指定"), 3, parent)
{
}

bool KanjiConditionPanel::validateInput(int characterClass, NameDataChoices::SearchKind kind, int lengthMask,
                                        const KanjiDictionary &dictionary)
{
    using NameDataChoices::SearchKind;
    const int searchKindCode = int(kind);
    m_errorText.clear();
    const int checked = searchKindCode == int(SearchKind::Combination) ? highestLength(lengthMask) : POSITIONS;
    for (int n = 1; n <= checked; ++n) {
        const QString text = getText(n - 1);
        if (text.size() > 1) {
            m_errorText += QStringLiteral("\n漢字指定%1文字目に%2文字「%3」が入力されています。\n1文字づつ入力してください。")
                               .arg(n)
                               .arg(text.size())
                               .arg(text);
        } else if (text.size() == 1) {
            const KanjiEntry *entry = dictionary.findByCharacter(text.at(0).unicode());
            if (!entry || !KanjiEntry::matchesCharacterClass(*entry, characterClass))
                m_errorText += QStringLiteral("\n漢字指定%1文字目の漢字「%2」は%3ではありません。")
                                   .arg(n)
                                   .arg(text, KanjiEntry::characterClassDescription(characterClass));
        }
    }
    if (!m_errorText.isEmpty())
        return false;
    if (searchKindCode < int(SearchKind::NameDictionary) || searchKindCode > int(SearchKind::TypedName)) {
        m_errorText = QStringLiteral("漢字入力チェックルーチンでエラーが発生しました。");
        return false;
    }
    if (searchKindCode == int(SearchKind::TypedName)) {
        int firstEmpty = 1;
        while (firstEmpty <= POSITIONS && !getText(firstEmpty - 1).isEmpty())
            ++firstEmpty;
        if (firstEmpty == 1) {
            m_errorText = QStringLiteral("姓名判断対象の名前が入力されていません。");
            return false;
        }
        for (int p = firstEmpty + 1; p <= POSITIONS; ++p) {
            if (!getText(p - 1).isEmpty()) {
                m_errorText = QStringLiteral("名前が完全に入力されていません。%1番目の漢字を入力してください。").arg(p - 1);
                return false;
            }
        }
    }
    return true;
}

ReadingSpecPanel::ReadingSpecPanel(QWidget *parent)
    : PositionFieldsPanel(QStringLiteral("読み指定"), 7, parent)
{
}

bool ReadingSpecPanel::validateInput()
{
    m_errorText.clear();
    return true;
}
