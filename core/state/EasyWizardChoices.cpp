#include "state/EasyWizardChoices.h"

#include "judgement/Sex.h"

namespace EasyWizardChoices {

namespace {

constexpr std::array<int, NAME_DATA_CHOICES> SEARCH_KIND = {0, 1, 1, 1, 1, 1, 1, 2, 2};
constexpr std::array<int, NAME_DATA_CHOICES> CHARACTER_CLASS = {2, 2, 3, 4, 5, 6, 7, 2, 8};

int clampedPosition(int position)
{
    return position >= 0 && position < NAME_DATA_CHOICES ? position : 0;
}

} // namespace

const std::array<Choice, NAME_DATA_CHOICES> &nameData()
{
    static constexpr std::array<Choice, NAME_DATA_CHOICES> choices = {{
        {u"名前データから探す", 1},
        {u"名付に使用できる全漢字を組合せて作る", 2},
        {u"上記のうち不適切な漢字を除いた組合せで作る", 3},
        {u"ユーザが指定した漢字の組合せで作る", 9},
        {u"全ひらがなから作る", 4},
        {u"全カタカナから作る", 5},
        {u"全ひらがなとカタカナで作る", 6},
        {u"名前を指定して姓名判断(名付可能文字チェック有)", 7},
        {u"名前を指定して姓名判断(名付可能文字チェック無)", 8},
    }};
    return choices;
}

const std::array<Choice, 6> &kanjiLengths()
{
    static constexpr std::array<Choice, 6> choices = {{
        {u"1文字", 1}, {u"2文字", 2}, {u"3文字", 4}, {u"4文字", 8}, {u"5文字", 16}, {u"任意の長さ(1-5文字)", 31},
    }};
    return choices;
}

const std::array<Choice, 9> &readingLengths()
{
    static constexpr std::array<Choice, 9> choices = {{
        {u"1文字", 1}, {u"2文字", 2}, {u"3文字", 3}, {u"4文字", 4}, {u"5文字", 5},
        {u"6文字", 6}, {u"7文字", 7}, {u"8文字", 8}, {u"任意の長さ", 0},
    }};
    return choices;
}

const std::array<Choice, 13> &luckCriteria()
{
    static constexpr std::array<Choice, 13> choices = {{
        {u"すべて吉以上", 0},     {u"5つは吉以上", 1},     {u"4つは吉以上", 2},     {u"3つは吉以上", 3},
        {u"2つは吉以上", 4},      {u"1つは吉以上", 5},     {u"5つは凶ではない", 6}, {u"4つは凶ではない", 7},
        {u"3つは凶ではない", 8},  {u"2つは凶ではない", 9}, {u"1つは凶ではない", 10}, {u"すべて凶ではない", 11},
        {u"何でもよい", 12},
    }};
    return choices;
}

QString maxStrokesCaption(int index)
{
    return index <= 0 ? QStringLiteral("なし") : QString::number(index);
}

const std::array<Choice, 2> &sexes()
{
    static const std::array<Choice, 2> choices = {{{u"女", Sex::FEMALE.code()}, {u"男", Sex::MALE.code()}}};
    return choices;
}

const std::array<Choice, 2> &strokeMethods()
{
    static constexpr std::array<Choice, 2> choices = {{{u"新体字", 1}, {u"本体字", 2}}};
    return choices;
}

const std::array<Choice, 2> &allReadings()
{
    static constexpr std::array<Choice, 2> choices = {{{u"する", 1}, {u"しない", 0}}};
    return choices;
}

QString initialCaption(int index)
{
    return index <= 0 || index >= INITIAL_CHOICES ? QString() : QString(QChar(u'A' + index - 1));
}

int searchKindByChoice(int position)
{
    return SEARCH_KIND[std::size_t(clampedPosition(position))];
}

int characterClassByChoice(int position)
{
    return CHARACTER_CLASS[std::size_t(clampedPosition(position))];
}

} // namespace EasyWizardChoices
